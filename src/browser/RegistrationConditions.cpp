/*
 * Keeps the register dialog's two ticks in a settings line file. load reads cell 0 and cell 1 into
 * the fields, keeping a field's default when its cell does not read as a check, and writes the
 * defaults straight back when the file is new. save writes both cells in that same order.
 */
#include "browser/RegistrationConditions.h"

#include "browser/RegistrationTexts.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

namespace kaede {

namespace {

void readCheck(const QString &text, bool *value)
{
    bool checked = false;
    if (SettingsText::toCheck(text, &checked))
        *value = checked;
}

} // namespace

RegistrationConditions RegistrationConditions::load(SettingsFolder &settings)
{
    const LineFile file = settings.load(browserTexts::registration::conditionsFile());
    RegistrationConditions conditions;
    if (file.isNew()) {
        conditions.save(settings);
        return conditions;
    }
    readCheck(file.cell(0), &conditions.toRegistrationList);
    readCheck(file.cell(1), &conditions.toBookmarks);
    return conditions;
}

bool RegistrationConditions::save(SettingsFolder &settings) const
{
    LineFile file;
    file.setContent(
        {SettingsText::fromCheck(toRegistrationList), SettingsText::fromCheck(toBookmarks)});
    return settings.save(browserTexts::registration::conditionsFile(), file);
}

} // namespace kaede
