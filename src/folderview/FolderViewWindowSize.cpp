/*
 * Loads and saves the folder display settings window's height and width through WindowSizeFile in
 * the settings folder, with the struct's defaults when reading; save passes on WindowSizeFile's
 * result.
 */
#include "folderview/FolderViewWindowSize.h"

#include "folderview/FolderViewTexts.h"
#include "settings/WindowSizeFile.h"

namespace kaede {

FolderViewWindowSize FolderViewWindowSize::load(SettingsFolder &settings)
{
    const WindowSizeFile size = WindowSizeFile::load(settings, folderviewTexts::windowSizeFile(),
                                                     {kDefaultHeight, kDefaultWidth});
    return {size.height, size.width};
}

bool FolderViewWindowSize::save(SettingsFolder &settings) const
{
    return WindowSizeFile{height, width}.save(settings, folderviewTexts::windowSizeFile());
}

} // namespace kaede
