/*
 * Reads and writes the page source window's size through WindowSizeFile, height before width,
 * falling back to 5415 by 8730 twips.
 */
#include "browser/PageSourceDialogSize.h"

#include "browser/RegistrationTexts.h"
#include "settings/WindowSizeFile.h"

namespace kaede {

PageSourceDialogSize PageSourceDialogSize::load(SettingsFolder &settings)
{
    const WindowSizeFile size =
        WindowSizeFile::load(settings, browserTexts::registration::pageSourceSizeFile(),
                             {kDefaultHeight, kDefaultWidth});
    return {size.height, size.width};
}

bool PageSourceDialogSize::save(SettingsFolder &settings) const
{
    // Returns the write's own result, so false means the file was not saved.
    return WindowSizeFile{height, width}.save(settings,
                                              browserTexts::registration::pageSourceSizeFile());
}

} // namespace kaede
