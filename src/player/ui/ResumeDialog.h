#pragma once

#include "player/ResumeAsker.h"

#include <QDialog>
#include <QRect>

class QLabel;

namespace kaede {

class ButtonLabel;
class PointerPlacer;

// `Form2`, the question at exit: "Yes" answers on the press of the button, "No" and "cancel" on
// its release. It opens at the main window's top-left corner with the mouse pointer on "Yes";
// closing it with the window's close box answers "Yes".
class ResumeDialog : public QDialog, public ResumeAsker {
    Q_OBJECT
public:
    ResumeDialog(QWidget *mainWindow, PointerPlacer &pointer);

    ResumeAnswer askResumeAtExit() override;
    ResumeAnswer answer() const { return m_answer; }

    // Where the pointer goes, in screen pixels, from the main window's outer geometry and inner
    // size in twips: the middle of "Yes", allowing for the window's borders.
    static QPoint yesPointerTarget(const QRect &mainOuterTwips, const QSize &mainInnerTwips,
                                   int twipsPerPixel);

private:
    ButtonLabel *addAnswerLabel(const QString &name, const QString &caption, const QRect &twips,
                                qreal pressedSize, qreal releasedSize);
    void answerAndClose(ResumeAnswer answer);

    QWidget *m_mainWindow;
    PointerPlacer &m_pointer;
    ResumeAnswer m_answer = ResumeAnswer::Yes;
    QWidget *m_frame;
};

} // namespace kaede
