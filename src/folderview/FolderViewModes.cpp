/*
 * Maps the folder view's mode names to the mode numbers the view takes. pickerNames fixes the
 * names and their order, and numberOf looks a name up by its position in that list.
 */
#include "folderview/FolderViewModes.h"

#include "folderview/FolderViewTexts.h"

namespace kaede::FolderViewModes {

namespace texts = folderviewTexts;

QStringList pickerNames()
{
    return {texts::thumbnails(), texts::tiles(), texts::icons(), texts::list(), texts::details()};
}

Mode numberOf(const QString &name)
{
    static constexpr Mode inPickerOrder[] = {Thumbnails, Tiles, Icons, List, Details};
    const qsizetype at = pickerNames().indexOf(name);
    // The name's place in pickerNames picks the same place in inPickerOrder, so both lists must
    // keep one order; for example place 3 gives List, and an unknown name gives NoMode.
    return at < 0 ? NoMode : inPickerOrder[at];
}

bool isModeName(const QString &name)
{
    return numberOf(name) != NoMode;
}

} // namespace kaede::FolderViewModes
