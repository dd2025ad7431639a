/*
 * Keeps one window's height and width as a two-line settings file; load starts from the caller's
 * defaults and writes them back at once when the file is new.
 */
#include "settings/WindowSizeFile.h"

#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace {

constexpr int kLargestSize = 10'000'000;

void readSize(const QString &text, int *value)
{
    int number = 0;
    // Both bounds are excluded: 0 and 10,000,000 keep the default, while 1 and 9,999,999 are
    // taken.
    if (SettingsText::toWholeNumber(text, &number) && number > 0 && number < kLargestSize)
        *value = number;
}

} // namespace

WindowSizeFile WindowSizeFile::load(SettingsFolder &settings, const QString &fileName,
                                    WindowSizeFile defaults)
{
    const LineFile file = settings.load(fileName);
    WindowSizeFile size = defaults;
    if (file.isNew()) {
        size.save(settings, fileName);
        return size;
    }
    readSize(file.cell(0), &size.height);
    readSize(file.cell(1), &size.width);
    return size;
}

bool WindowSizeFile::save(SettingsFolder &settings, const QString &fileName) const
{
    LineFile file;
    file.setContent({QString::number(height), QString::number(width)});
    return settings.save(fileName, file);
}

} // namespace kaede
