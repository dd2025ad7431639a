#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;

namespace kaede {

class FontSizeBarWidget;

// The colour and font block "下敷き1" of the settings pane: its title "下敷き2", the colour mode
// box "色設定チェッカ", the labels whose right click picks the window's and the song-list frame's
// colours, and the font-size bar with its title and the size chosen.
class ColourFontBlock : public QFrame {
    Q_OBJECT
public:
    // The block's size in twips, for the pane that places it.
    static QSize sizeInTwips();

    explicit ColourFontBlock(QWidget *parent = nullptr);

    QCheckBox *colourModeBox() const { return m_colourMode; }
    FontSizeBarWidget *fontBar() const { return m_bar; }
    QLabel *sizeLabel() const { return m_size; }

    // The size's caption and the bar's line, as the last-run values hold them.
    void showFontSize(const QString &size, double lineEnd);

private:
    QLabel *addLabel(const QString &name, const QString &caption, const QRect &twips);

    QCheckBox *m_colourMode = nullptr;
    FontSizeBarWidget *m_bar = nullptr;
    QLabel *m_size = nullptr;
};

} // namespace kaede
