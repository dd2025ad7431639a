/*
 * Builds the settings pane's colour and font block as children at fixed twips positions, with no
 * layout, and tags each with a base slot of the colour scheme through ColourMode. Only the colour
 * mode box, the size label and the bar are kept as members. The other labels are reached only by
 * their object names. showFontSize updates the size caption and the bar's line together.
 */
#include "appearance/ui/ColourFontBlock.h"

#include "appearance/AppearanceTexts.h"
#include "appearance/FontSizeBar.h"
#include "appearance/ui/FontSizeBarWidget.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLabel>

namespace kaede {

namespace {

// Places in twips, inside the block.
const QSize kBlock(2775, 2100);
// These rectangles are relative to the block's top-left corner inside kBlock. The bar's width is
// taken from FontSizeBar, so it follows that class rather than being set here.
const QRect kTitle(0, 0, 2775, 300);
const QRect kColourModeBox(120, 420, 2535, 300);
const QRect kFormColourLabel(120, 840, 1215, 300);
const QRect kFrameColourLabel(1440, 840, 1215, 300);
const QRect kFontSizeTitle(120, 1440, 1275, 255);
const QRect kSizeLabel(1440, 1440, 375, 255);
const QRect kBar(120, 1800, FontSizeBar::kDesignWidth, 170);

// Base slots of the colour scheme.
constexpr int kFormColourSlot = 10;
constexpr int kFrameColourSlot = 12;
constexpr int kBlockSlot = 18;
constexpr int kTitleSlot = 19;
constexpr int kBarSlot = 20;
constexpr int kColourModeSlot = 76;
constexpr int kFontSizeTitleSlot = 78;
constexpr int kSizeSlot = 80;

} // namespace

// Static, so the pane can reserve the block's place before building it.
QSize ColourFontBlock::sizeInTwips()
{
    return kBlock;
}

ColourFontBlock::ColourFontBlock(QWidget *parent) : QFrame(parent)
{
    using namespace appearanceTexts;
    // Object names matter: ColourSchemeView finds the elements it colours by object name, so
    // renaming one drops its colours.
    setObjectName(QStringLiteral("下敷き1"));
    ColourMode::setBaseSlot(this, kBlockSlot);
    QLabel *title = addLabel(QStringLiteral("下敷き2"), colourFontBlock(), kTitle);
    title->setAlignment(Qt::AlignCenter);
    ColourMode::setBaseSlot(title, kTitleSlot);

    m_colourMode = new QCheckBox(appearanceTexts::colourModeBox(), this);
    m_colourMode->setObjectName(QStringLiteral("色設定チェッカ"));
    Twips::place(m_colourMode, kColourModeBox);
    ColourMode::setBaseSlot(m_colourMode, kColourModeSlot);

    ColourMode::setBaseSlot(
        addLabel(QStringLiteral("下地ラベル"), formColourLabel(), kFormColourLabel),
        kFormColourSlot);
    ColourMode::setBaseSlot(
        addLabel(QStringLiteral("フレーム下地ラベル"), frameColourLabel(), kFrameColourLabel),
        kFrameColourSlot);
    ColourMode::setBaseSlot(addLabel(QStringLiteral("Label1"), fontSizeTitle(), kFontSizeTitle),
                            kFontSizeTitleSlot);
    // Starts with no caption; showFontSize fills it in.
    m_size = addLabel(QStringLiteral("サイズラベル"), QString(), kSizeLabel);
    ColourMode::setBaseSlot(m_size, kSizeSlot);

    m_bar = new FontSizeBarWidget(this);
    Twips::place(m_bar, kBar);
    ColourMode::setBaseSlot(m_bar, kBarSlot);
    // With no layout, the block gets its size only from this call.
    resize(Twips::toPixels(kBlock.width()), Twips::toPixels(kBlock.height()));
}

QLabel *ColourFontBlock::addLabel(const QString &name, const QString &caption, const QRect &twips)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(name);
    Twips::place(label, twips);
    return label;
}

void ColourFontBlock::showFontSize(const QString &size, double lineEnd)
{
    m_size->setText(size);
    // The bar repaints only when the end actually changes.
    m_bar->setLineEnd(lineEnd);
}

} // namespace kaede
