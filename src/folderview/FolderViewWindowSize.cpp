#include "folderview/FolderViewWindowSize.h"

#include "folderview/FolderViewTexts.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

#include <cmath>

namespace kaede {

namespace {

// Written as a decimal number that may carry a fraction, read back as a whole one.
void readSize(const QString &text, int *value)
{
    double number = 0;
    if (SettingsText::toNumber(text, &number) && number >= 1 && number < 1e7)
        *value = static_cast<int>(std::lround(number));
}

} // namespace

FolderViewWindowSize FolderViewWindowSize::load(SettingsFolder &settings)
{
    const LineFile file = settings.load(folderviewTexts::windowSizeFile());
    FolderViewWindowSize size;
    if (file.isNew()) {
        size.save(settings);
        return size;
    }
    readSize(file.cell(0), &size.height);
    readSize(file.cell(1), &size.width);
    return size;
}

bool FolderViewWindowSize::save(SettingsFolder &settings) const
{
    LineFile file;
    file.setContent({QString::number(height), QString::number(width)});
    return settings.save(folderviewTexts::windowSizeFile(), file);
}

} // namespace kaede
