#pragma once

#include "shell/OptionGroups.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;

namespace kaede {

class ButtonLabel;

// The settings pane "設定": its header button labels, the frame "ブラウザのパスその他" (progress
// bar, player buttons, address box, font sample, ...) and the frame "動作" with the option check
// boxes. Thin: it shows the option values and reports clicks; the rules live in OptionGroups.
class SettingsPane : public QGroupBox {
    Q_OBJECT
public:
    enum HeaderLabel {
        SwapLabel,
        ResetButton,
        ActionLabel0,
        ActionLabel1,
        SaveGeometryLabel,
        HeaderLabelCount
    };

    explicit SettingsPane(QWidget *parent = nullptr);

    ButtonLabel *headerLabel(HeaderLabel which) const { return m_header[which]; }
    QCheckBox *checkBox(OptionGroups::Box box) const { return m_boxes[box]; }
    QGroupBox *pathFrame() const { return m_pathFrame; }
    QGroupBox *optionsFrame() const { return m_optionsFrame; }
    QLabel *songSample() const { return m_songSample; }

    // Shows the values of the options (without reporting clicks).
    void showOptions(const OptionGroups &options);
    // Puts a widget of another subsystem into the frame "ブラウザのパスその他" (geometry in twips).
    void placeInPathFrame(QWidget *widget, const QRect &twips);
    // Both sub-frames at their places, visible.
    void placeSubFrames();
    // Header labels for the maximized or the normal window.
    void placeHeaderLabels(bool maximized);

Q_SIGNALS:
    void optionClicked(OptionGroups::Box box, bool nowChecked);

private:
    void buildHeader();
    void buildPathFrame();
    void buildOptionsFrame();

    ButtonLabel *m_header[HeaderLabelCount] = {};
    QCheckBox *m_boxes[OptionGroups::BoxCount] = {};
    QGroupBox *m_pathFrame = nullptr;
    QGroupBox *m_optionsFrame = nullptr;
    QLabel *m_songSample = nullptr;
};

} // namespace kaede
