#pragma once

#include <QWidget>

namespace kaede {

// The font-size bar "Picture4" with its indicator line "Line5", drawn from the left edge to its
// end point at 15 twips from the top, 15 twips thick, in the bar's text colour. A left press
// reports where it was, in twips.
class FontSizeBarWidget : public QWidget {
    Q_OBJECT
public:
    explicit FontSizeBarWidget(QWidget *parent = nullptr);

    double lineEnd() const { return m_lineEnd; }
    void setLineEnd(double twips);

Q_SIGNALS:
    void pressedAt(double xTwips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    double m_lineEnd = 0;
};

} // namespace kaede
