/*
 * Reads and writes a collection window's height, width, font size and splitter position in a
 * four-line settings file. It also computes every control's rectangle in twips from a window size
 * and a splitter position. load keeps what it read in m_values and save replaces it, so values()
 * reflects the last read or write. place works from clampedSplitter's result, so the rectangles
 * follow the clamped position whatever is stored.
 */
#include "collections/CollectionWindowLayout.h"

#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

#include <algorithm>
#include <cmath>

namespace kaede {

namespace {

constexpr int kListsTop = 480;
constexpr int kListsBelow = 2235;
constexpr int kMinListHeight = 600;
constexpr int kLeft = 100;
constexpr int kSplitterWidth = 100;
constexpr int kMinListWidth = 600;
constexpr int kArrowWidth = 300;
constexpr int kArrowHeight = 375;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = 420;

// Parses a decimal, rounds it and caps it at 1e6. Text that is not a number, is not finite or
// rounds below `lowest` gives `fallback`: "1499.6" with lowest 1500 rounds to 1500 and is kept,
// and "abc" falls back.
int wholeNumber(const QString &text, int fallback, int lowest)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::lround(value) < lowest)
        return fallback;
    return static_cast<int>(std::lround(std::min(value, 1e6)));
}

QString singlePrecision(double value)
{
    // Going through float gives single-precision text, so 4680 is written as "4680".
    return QString::number(static_cast<float>(value));
}

} // namespace

CollectionWindowLayout::CollectionWindowLayout(SettingsFolder &settings, const QString &fileName)
    : m_settings(settings), m_fileName(fileName)
{
}

const CollectionWindowLayout::Values &CollectionWindowLayout::load()
{
    const LineFile file = m_settings.load(m_fileName);
    const Values defaults;
    if (file.cell(0).isEmpty() || file.cell(3).isEmpty()) {
        m_values = defaults;
        save(m_values);
        return m_values;
    }
    m_values.height = wholeNumber(file.cell(0), defaults.height, 1500);
    m_values.width = wholeNumber(file.cell(1), defaults.width, 3000);
    // Read with fallback 0 so the range check below decides: a size outside 1 to 72 falls back to
    // the default 11, and "9.75" is read back rounded to 10.
    const int fontSize = wholeNumber(file.cell(2), 0, 1);
    m_values.fontSize = fontSize > 0 && fontSize <= 72 ? fontSize : defaults.fontSize;
    m_values.splitterLeft = wholeNumber(file.cell(3), defaults.splitterLeft, 0);
    return m_values;
}

bool CollectionWindowLayout::save(const Values &values)
{
    m_values = values;
    LineFile file;
    file.setContent({singlePrecision(values.height), singlePrecision(values.width),
                     singlePrecision(values.fontSize), singlePrecision(values.splitterLeft)});
    return m_settings.save(m_fileName, file);
}

int CollectionWindowLayout::splitterAfterResize(int width)
{
    // Width 10845: 10845 × 0.45 = 4880.25 rounds to 4880, and adding 100 and 100 gives 5080.
    const int namesWidth = static_cast<int>(std::lround(width * 0.45));
    return kLeft + namesWidth + kSplitterWidth;
}

int CollectionWindowLayout::clampedSplitter(int width, int splitterLeft)
{
    const int lowest = kLeft + kMinListWidth;
    // The highest place leaves 1100 twips right of the splitter, but never drops below the lowest:
    // width 10845 allows 700 to 9745, while width 1500 pins the splitter at 700.
    const int highest = std::max(lowest, width - 500 - kMinListWidth);
    return std::clamp(splitterLeft, lowest, highest);
}

CollectionWindowLayout::Places CollectionWindowLayout::place(int width, int height,
                                                             int splitterLeft)
{
    Places p;
    const int splitter = clampedSplitter(width, splitterLeft);
    // Everything below the lists takes 2235 twips: height 7875 gives lists 5640 high, and the
    // lists never shrink under 600.
    const int listHeight = std::max(kMinListHeight, height - kListsBelow);

    p.searchBox = QRect(kLeft, 60, 3000, 345);
    p.searchLabel = QRect(3200, 60, 600, 345);
    p.switchLabel = QRect(3960, 60, 1300, 345);
    p.newListLabel = QRect(5400, 60, 1100, 345);

    // The names box runs from 100 to 20 short of the splitter, and the song list starts 120 right
    // of it while keeping at least 600 of width.
    p.names = QRect(kLeft, kListsTop, splitter - 120, listHeight);
    p.splitter = QRect(splitter, kListsTop, kSplitterWidth, listHeight);
    p.songs = QRect(splitter + 120, kListsTop, std::max(kMinListWidth, width - splitter - 500),
                    listHeight);

    // The lists end at 480 plus listHeight, so the arrows stand 160 below them.
    const int arrowsTop = listHeight + 640;
    const int arrowLefts[4] = {kLeft, kLeft + 330, p.songs.left(), p.songs.left() + 330};
    for (int i = 0; i < 4; ++i)
        p.arrows[i] = QRect(arrowLefts[i], arrowsTop, kArrowWidth, kArrowHeight);
    p.namesCount = QRect(arrowLefts[1] + 500, arrowsTop, 1500, kArrowHeight);
    p.songsCount = QRect(arrowLefts[3] + 500, arrowsTop, 1500, kArrowHeight);

    p.comment = QRect(kLeft, listHeight + 1080, std::max(1000, width - 3000), 480);
    // The buttons are placed from the right edge: width 10845 puts Cancel at 8105 and OK at 9285.
    p.cancel = QRect(width - 2740, listHeight + 1200, kButtonWidth, kButtonHeight);
    p.ok = QRect(width - 2740 + 1180, listHeight + 1200, kButtonWidth, kButtonHeight);
    return p;
}

} // namespace kaede
