#include "browser/PageSourceDialogSize.h"

#include "browser/RegistrationTexts.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace {

void readSize(const QString &text, int *value)
{
    int number = 0;
    if (SettingsText::toWholeNumber(text, &number) && number > 0)
        *value = number;
}

} // namespace

PageSourceDialogSize PageSourceDialogSize::load(SettingsFolder &settings)
{
    const LineFile file = settings.load(browserTexts::registration::pageSourceSizeFile());
    PageSourceDialogSize size;
    if (file.isNew()) {
        size.save(settings);
        return size;
    }
    readSize(file.cell(0), &size.height);
    readSize(file.cell(1), &size.width);
    return size;
}

bool PageSourceDialogSize::save(SettingsFolder &settings) const
{
    LineFile file;
    file.setContent({QString::number(height), QString::number(width)});
    return settings.save(browserTexts::registration::pageSourceSizeFile(), file);
}

} // namespace kaede
