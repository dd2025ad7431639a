#pragma once

#include <QLabel>

namespace kaede {

// A label used as a button: a left press grows the caption's font to the pressed size, a left
// release restores the released size and then reports `released`. Right presses and double clicks
// are reported as they come; what they do belongs to the owner.
class ButtonLabel : public QLabel {
    Q_OBJECT
public:
    explicit ButtonLabel(const QString &text = {}, QWidget *parent = nullptr);

    // Font sizes in points; 0 leaves the font alone for that edge.
    void setPressSizes(qreal pressed, qreal released);
    qreal pressedSize() const { return m_pressedSize; }
    qreal releasedSize() const { return m_releasedSize; }
    void setPointSize(qreal size);

Q_SIGNALS:
    void pressed();
    void released();
    void rightPressed();
    void rightReleased();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    qreal m_pressedSize = 0;
    qreal m_releasedSize = 0;
};

} // namespace kaede
