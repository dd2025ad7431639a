/*
 * Loads and saves the link collection window's size through WindowSizeFile under the link texts'
 * file name. Height is passed before width in both directions, and only toSize swaps back to width
 * first.
 */
#include "browser/LinkCollectionFormSize.h"

#include "browser/LinkTexts.h"
#include "settings/WindowSizeFile.h"

namespace kaede {

LinkCollectionFormSize LinkCollectionFormSize::load(SettingsFolder &settings,
                                                    const QSize &currentTwips)
{
    const WindowSizeFile size = WindowSizeFile::load(settings, browserTexts::links::formSizeFile(),
                                                     {currentTwips.height(), currentTwips.width()});
    return {size.height, size.width};
}

bool LinkCollectionFormSize::save(SettingsFolder &settings) const
{
    return WindowSizeFile{height, width}.save(settings, browserTexts::links::formSizeFile());
}

} // namespace kaede
