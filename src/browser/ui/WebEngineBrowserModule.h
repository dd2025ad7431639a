#pragma once

#include "browser/WebEngineBrowserEngine.h"

#include <memory>

class QWidget;

namespace kaede {

// Loads the web engine module on first use and makes engines from it, so that the program does not
// pay for the engine before it shows a page. The engine draws with OpenGL and shares its contexts
// through one global context, which is made here too, just before the module is loaded.
class WebEngineBrowserModule {
public:
    // Null when the module cannot be loaded or the engine cannot draw; the reason is logged once.
    static std::unique_ptr<WebEngineBrowserEngine> create(QWidget *parent);

private:
    static MakeWebEngineBrowserEngine load();
};

} // namespace kaede
