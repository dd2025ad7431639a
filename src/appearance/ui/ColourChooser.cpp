#include "appearance/ui/ColourChooser.h"

#include <QColorDialog>

namespace kaede {

std::optional<QColor> ColourChooser::choose(QWidget *owner,
                                            ColourSetting::CustomColours &customColours)
{
    // The chooser keeps custom colours for the whole application; ours are put in each time, so
    // a cancelled chooser's edits are not kept.
    for (int i = 0; i < ColourSetting::kCustomColourCount; ++i)
        QColorDialog::setCustomColor(i, customColours[i]);
    QColorDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("ChooseColor"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    for (int i = 0; i < ColourSetting::kCustomColourCount; ++i)
        customColours[i] = QColorDialog::customColor(i);
    return dialog.selectedColor();
}

} // namespace kaede
