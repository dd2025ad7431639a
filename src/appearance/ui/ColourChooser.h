#pragma once

#include "appearance/ColourSetting.h"

#include <QColor>
#include <optional>

class QWidget;

namespace kaede {

// The desktop's colour chooser, opened modally over `owner` with the run's 16 custom colours and
// no colour chosen yet. A confirmed choice gives the colour and the custom colours as the user left
// them; a cancel gives nothing and `customColours` stays as it was.
class ColourChooser {
public:
    static std::optional<QColor> choose(QWidget *owner,
                                        ColourSetting::CustomColours &customColours);
};

} // namespace kaede
