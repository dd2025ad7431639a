#pragma once

#include "browser/WebEngineBrowserEngine.h"

#include <memory>

class QWidget;

namespace kaede {

// Loads the web engine module on first use and makes engines from it. The engine draws with
// OpenGL and shares its contexts through one global context; that context is made here, just
// before the module is loaded, instead of at program start where it would cost memory for nothing
// while no page is shown.
class WebEngineBrowserModule {
public:
    // Null when the module cannot be loaded or the engine cannot draw; the reason is logged once.
    static std::unique_ptr<WebEngineBrowserEngine> create(QWidget *parent);

private:
    static MakeWebEngineBrowserEngine load();
};

} // namespace kaede
