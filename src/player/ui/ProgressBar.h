#pragma once

#include <QWidget>

namespace kaede {

// A progress bar of the player (`Picture1` in the song-list pane, `Picture2` in the settings pane):
// a thin strip holding one line (`Line2`, `Line3`) drawn from the left edge to its end point, 30
// twips from the top. A negative end point hides the line. A left click asks to seek there; the
// position is reported in twips, as the controller computes in twips.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLineTop = 30; // twips
    static constexpr int kHeight = 150;

    ProgressBar(const QString &objectName, const QString &lineName, QWidget *parent = nullptr);

    QString lineName() const { return m_lineName; }
    double lineEnd() const { return m_lineEnd; }
    void setLineEnd(double twips);
    double widthInTwips() const;

Q_SIGNALS:
    void clicked(double xTwips);
    void rightPressed();
    void widthChanged(double twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_lineName;
    double m_lineEnd = 0;
};

} // namespace kaede
