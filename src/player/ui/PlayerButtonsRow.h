#pragma once

#include <QWidget>

namespace kaede {

class ButtonLabel;

// One row of player buttons (`Picture3_0` in the song-list pane, `Picture3_1` in the browser
// pane, `Picture3_2` in the settings pane). Each label is named after its control and the row's
// index, e.g. `再生ボタン_1`. The row only builds the labels; PlayerUi connects them.
class PlayerButtonsRow : public QWidget {
    Q_OBJECT
public:
    enum Button { Play, Pause, Stop, Previous, Next, WhereNow, Up, Down, ButtonCount };
    static constexpr int kWidth = 2775; // twips
    static constexpr int kHeight = 300;

    explicit PlayerButtonsRow(int index, QWidget *parent = nullptr);

    int index() const { return m_index; }
    ButtonLabel *button(Button button) const { return m_buttons[button]; }
    static QString controlName(Button button);

Q_SIGNALS:
    // A right press on the row itself, between its labels.
    void rightPressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_index;
    ButtonLabel *m_buttons[ButtonCount] = {};
};

} // namespace kaede
