/*
 * Builds the settings pane: a row of header labels, a frame holding a sample label and any widget
 * placed into it, and an options frame of check boxes, some inside a caption-less resume frame.
 * All places are given in twips. A click on a box is passed on as optionClicked with that box, and
 * showOptions writes the checked states back from OptionGroups, so the pane keeps no option state
 * of its own. The window calls placeSubFrames and placeHeaderLabels again whenever its layout
 * changes.
 */
#include "shell/ui/SettingsPane.h"

#include "shell/PaneLayout.h"
#include "shell/ShellTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QCheckBox>

namespace kaede {

namespace {

// All header labels share this top and height; placeHeaderLabels changes only their left edge.
constexpr int kHeaderTop = 360;
constexpr int kHeaderHeight = 255;
// The frames reach nearly to the pane's edge, so that every option's caption fits whole.
constexpr int kSubFrameWidth = 5535;
// Both frames share kSubFrameWidth. The path frame ends at 720 + 3120 = 3840, and the options
// frame starts 120 twips below it, at 3960.
constexpr int kPathFrameHeight = 3120;
constexpr int kOptionsFrameHeight = 3015;

struct CheckBoxPlace {
    OptionGroups::Box box;
    int left;
    int top;
    bool inResumeFrame;
    int colourSlot;
};

// Places inside the frame "動作" (the resume group inside its caption-less frame), and the base
// slot of each box in the colour scheme.
constexpr CheckBoxPlace kCheckBoxPlaces[] = {
    {OptionGroups::StartInAllPanes, 240, 240, false, 54},
    {OptionGroups::StartInSongList, 240, 600, false, 52},
    {OptionGroups::StartInTray, 240, 960, false, 56},
    {OptionGroups::NormalPlay, 240, 1320, false, 58},
    {OptionGroups::RepeatOne, 240, 1680, false, 60},
    {OptionGroups::RepeatAll, 240, 2040, false, 62},
    {OptionGroups::Random, 240, 2400, false, 64},
    {OptionGroups::ResumeAtStart, 120, 240, true, 66},
    {OptionGroups::AskResumeAtExit, 120, 600, true, 68},
    {OptionGroups::NeverResume, 120, 1200, true, 70},
    {OptionGroups::PlayOnDrop, 2520, 1800, false, 72},
    {OptionGroups::ShowFolderNames, 2520, 2160, false, 74},
    {OptionGroups::BookmarksInOrder, 2520, 2520, false, 88},
};

// Base slots of the other elements of the pane.
constexpr int kOptionsFrameSlot = 14;
constexpr int kPathFrameSlot = 15;
constexpr int kSongSampleSlot = 16;
constexpr int kResumeFrameSlot = 51;

} // namespace

// Caption 2 comes from the same pane caption list the window uses. The sub-frames and header
// labels get their normal-window places at once.
SettingsPane::SettingsPane(QWidget *parent) : QGroupBox(shellTexts::paneCaptions().at(2), parent)
{
    setObjectName(QStringLiteral("Frame1_2"));
    buildHeader();
    buildPathFrame();
    buildOptionsFrame();
    placeSubFrames();
    placeHeaderLabels(false);
}

void SettingsPane::buildHeader()
{
    struct HeaderLook {
        const char16_t *name;
        QString caption;
        QString tip;
        int width;
        int colourSlot;
    };
    // The array is indexed by HeaderLabel, so its rows must follow that enum's order; widths are
    // in twips.
    const HeaderLook looks[HeaderLabelCount] = {
        {u"フォルダリストラベル", shellTexts::swapLabelCaption(), shellTexts::swapLabelTip(), 2220,
         4},
        {u"初期化ボタン", shellTexts::resetButtonCaption(), shellTexts::resetButtonTip(), 855, 8},
        {u"動作ラベル_0", shellTexts::actionLabelCaption(), {}, 615, 0},
        {u"動作ラベル_1", shellTexts::otherLabelCaption(), {}, 735, 2},
        {u"位置保存ラベル", shellTexts::saveGeometryCaption(), shellTexts::saveGeometryTip(), 975,
         6},
    };
    for (int i = 0; i < HeaderLabelCount; ++i) {
        auto *label = new ButtonLabel(looks[i].caption, this);
        label->setObjectName(QString::fromUtf16(looks[i].name));
        label->setToolTip(looks[i].tip);
        label->setPointSize(11.25);
        label->setPressSizes(16, 11);
        // Every label starts at left 0; placeHeaderLabels then moves each one across and sets
        // whether it is visible.
        Twips::place(label, 0, kHeaderTop, looks[i].width, kHeaderHeight);
        ColourMode::setBaseSlot(label, looks[i].colourSlot);
        m_header[i] = label;
    }
    // The swap label grows less on press than the other labels.
    m_header[SwapLabel]->setPressSizes(14, 11);
}

void SettingsPane::buildPathFrame()
{
    m_pathFrame = new QGroupBox(shellTexts::browserPathFrameCaption(), this);
    m_pathFrame->setObjectName(QStringLiteral("Frame3_1"));
    m_songSample = new QLabel(shellTexts::songSampleText(), m_pathFrame);
    m_songSample->setTextFormat(Qt::PlainText); // a folder and a file name, never markup
    m_songSample->setObjectName(QStringLiteral("色フォントラベル"));
    m_songSample->setWordWrap(true);
    ColourMode::setBaseSlot(m_pathFrame, kPathFrameSlot);
    ColourMode::setBaseSlot(m_songSample, kSongSampleSlot);
    Twips::place(m_songSample, 240, 300, 2280, 1300);
}

void SettingsPane::buildOptionsFrame()
{
    m_optionsFrame = new QGroupBox(shellTexts::optionsFrameCaption(), this);
    m_optionsFrame->setObjectName(QStringLiteral("Frame3_0"));
    auto *resumeFrame = new QGroupBox(m_optionsFrame);
    resumeFrame->setObjectName(QStringLiteral("Frame2"));
    // The resume frame's left edge at 2250 twips sits just right of the left-column boxes, which
    // end at 240 + 1995 = 2235.
    Twips::place(resumeFrame, 2250, 120, 3255, 1560);
    ColourMode::setBaseSlot(m_optionsFrame, kOptionsFrameSlot);
    ColourMode::setBaseSlot(resumeFrame, kResumeFrameSlot);

    for (const CheckBoxPlace &place : kCheckBoxPlaces) {
        QWidget *frame = place.inResumeFrame ? static_cast<QWidget *>(resumeFrame) : m_optionsFrame;
        auto *box = new QCheckBox(OptionGroups::caption(place.box), frame);
        box->setObjectName(OptionGroups::controlName(place.box));
        ColourMode::setBaseSlot(box, place.colourSlot);
        // The left column stops short of the resume frame; the others run to their frame's edge.
        const int width = place.inResumeFrame ? 3075 : (place.left < 2400 ? 1995 : 2955);
        Twips::place(box, place.left, place.top, width, 300);
        const OptionGroups::Box which = place.box;
        connect(box, &QCheckBox::clicked, this,
                [this, which](bool checked) { Q_EMIT optionClicked(which, checked); });
        // Boxes are stored by their box value, not by table order, so showOptions can index them
        // by box.
        m_boxes[place.box] = box;
    }
}

void SettingsPane::showOptions(const OptionGroups &options)
{
    // m_boxes is read for every index below BoxCount, so each of those boxes needs an entry in
    // kCheckBoxPlaces.
    for (int i = 0; i < OptionGroups::BoxCount; ++i) {
        const auto box = static_cast<OptionGroups::Box>(i);
        m_boxes[i]->setChecked(options.isChecked(box));
    }
}

void SettingsPane::placeInPathFrame(QWidget *widget, const QRect &twips)
{
    // The widget leaves its old parent and joins the path frame, and its rectangle is taken in
    // that frame's twips.
    widget->setParent(m_pathFrame);
    Twips::place(widget, twips);
    widget->show();
}

void SettingsPane::placeSubFrames()
{
    Twips::place(m_pathFrame, 360, 720, kSubFrameWidth, kPathFrameHeight);
    Twips::place(m_optionsFrame, 360, 3960, kSubFrameWidth, kOptionsFrameHeight);
    m_pathFrame->show();
    m_optionsFrame->show();
}

void SettingsPane::placeHeaderLabels(bool maximized)
{
    // Keeps this class's label count equal to PaneLayout's, because i is cast to
    // PaneLayout::HeaderLabel.
    static_assert(HeaderLabelCount == PaneLayout::kHeaderLabelCount);
    for (int i = 0; i < HeaderLabelCount; ++i) {
        const PaneLayout::HeaderPlace place =
            PaneLayout::headerLabel(PaneLayout::HeaderLabel(i), maximized);
        const QRect pixels = m_header[i]->geometry();
        // Only the left edge comes from PaneLayout; the top stays where buildHeader put it.
        m_header[i]->move(Twips::toPixels(place.left), pixels.top());
        m_header[i]->setVisible(place.visible);
    }
}

} // namespace kaede
