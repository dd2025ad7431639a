/*
 * Each option box is a bool field of the last-run values, reached through value(). click() stores
 * the box's new state and then, if the box belongs to one of three exclusive groups, clears the
 * group's other boxes when the box was checked, or checks the group's fallback when no box is left
 * checked. Captions and control names come from one table indexed by Box.
 */
#include "shell/OptionGroups.h"

#include <array>
#include <span>

namespace kaede {

namespace {

using Box = OptionGroups::Box;

struct Group {
    std::span<const Box> boxes;
    Box fallback;
};

// Only these three groups are exclusive; PlayOnDrop, ShowFolderNames and BookmarksInOrder belong
// to none, so groupOf returns null for them and click() stores their state alone.
constexpr std::array kStartView{OptionGroups::StartInAllPanes, OptionGroups::StartInSongList,
                                OptionGroups::StartInTray};
constexpr std::array kPlayMode{OptionGroups::NormalPlay, OptionGroups::RepeatOne,
                               OptionGroups::RepeatAll, OptionGroups::Random};
constexpr std::array kResume{OptionGroups::ResumeAtStart, OptionGroups::AskResumeAtExit,
                             OptionGroups::NeverResume};

const Group kGroups[] = {
    {kStartView, OptionGroups::StartInSongList},
    {kPlayMode, OptionGroups::NormalPlay},
    {kResume, OptionGroups::ResumeAtStart},
};

const Group *groupOf(Box box)
{
    for (const Group &group : kGroups) {
        for (Box member : group.boxes) {
            if (member == box)
                return &group;
        }
    }
    return nullptr;
}

struct BoxText {
    const char16_t *control;
    const char16_t *caption;
};

// Indexed by Box, so rows must stay in enum order; each row holds the control name, then the
// caption.
constexpr BoxText kTexts[OptionGroups::BoxCount] = {
    {u"フォルダから起動チェッカ", u"全部表示で起動"},
    {u"リストから起動チェッカ", u"曲リストから起動"},
    {u"システムトレイから起動チェッカ", u"システムトレイから"},
    {u"通常再生チェッカ", u"通常再生"},
    {u"曲リピートチェッカ", u"曲リピート"},
    {u"全曲リピートチェッカ", u"全曲リピート"},
    {u"ランダムチェッカ", u"ランダム"},
    {u"起動時レジュームするチェッカ", u"起動時レジュームする"},
    {u"レジ確認チェッカ", u"終了時レジュームするか確認する"},
    {u"レジュームしないチェッカ", u"レジュームしない"},
    {u"ドロップ時演奏開始チェッカ", u"ドロップ時演奏を開始する"},
    {u"フォルダ名表示チェッカ", u"曲リストにフォルダ名をつける"},
    {u"フォルダは追加順チェッカ", u"ブックマークは追加順に表示"},
};

} // namespace

bool &OptionGroups::value(Box box)
{
    LastRunFile::Values &v = m_values;
    // The pointers follow enum order, so box must be below BoxCount, and a new Box needs its field
    // added here at the same position.
    bool *fields[BoxCount] = {
        &v.startInAllPanes,  &v.startInSongList, &v.startInTray, &v.normalPlay,
        &v.repeatOne,        &v.repeatAll,       &v.random,      &v.resumeAtStart,
        &v.askResumeAtExit,  &v.neverResume,     &v.playOnDrop,  &v.showFolderNames,
        &v.bookmarksInOrder,
    };
    return *fields[box];
}

bool OptionGroups::isChecked(Box box) const
{
    return value(box);
}

void OptionGroups::setChecked(Box box, bool checked)
{
    value(box) = checked;
}

bool OptionGroups::click(Box box, bool nowChecked)
{
    // While starting, even the box's own state is not stored, and false tells the caller the click
    // was ignored.
    if (m_starting)
        return false;
    value(box) = nowChecked;
    const Group *group = groupOf(box);
    if (!group)
        return true;
    // Checking RepeatAll while NormalPlay is set clears NormalPlay. Unchecking Random when it was
    // the only box set leaves none, so the check below sets NormalPlay again.
    if (nowChecked) {
        for (Box other : group->boxes) {
            if (other != box)
                value(other) = false;
        }
    }
    bool anyChecked = false;
    for (Box member : group->boxes)
        anyChecked = anyChecked || value(member);
    if (!anyChecked)
        value(group->fallback) = true;
    return true;
}

QString OptionGroups::caption(Box box)
{
    return QString::fromUtf16(kTexts[box].caption);
}

QString OptionGroups::controlName(Box box)
{
    return QString::fromUtf16(kTexts[box].control);
}

} // namespace kaede
