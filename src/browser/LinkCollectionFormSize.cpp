#include "browser/LinkCollectionFormSize.h"

#include "browser/LinkTexts.h"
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

LinkCollectionFormSize LinkCollectionFormSize::load(SettingsFolder &settings,
                                                    const QSize &currentTwips)
{
    LinkCollectionFormSize size{currentTwips.height(), currentTwips.width()};
    const LineFile file = settings.load(browserTexts::links::formSizeFile());
    if (file.isNew()) {
        size.save(settings);
        return size;
    }
    readSize(file.cell(0), &size.height);
    readSize(file.cell(1), &size.width);
    return size;
}

bool LinkCollectionFormSize::save(SettingsFolder &settings) const
{
    LineFile file;
    file.setContent({QString::number(height), QString::number(width)});
    return settings.save(browserTexts::links::formSizeFile(), file);
}

} // namespace kaede
