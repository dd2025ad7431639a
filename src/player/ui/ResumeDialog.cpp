/*
 * Builds and runs the exit question that decides whether playback resumes next time. The
 * constructor lays the question and three answer labels on a frame, converting each twip rectangle
 * to pixels. askResumeAtExit places the dialog and the mouse pointer, runs the dialog modally and
 * returns the stored answer. Each answer label's signal goes through answerAndClose, which records
 * the answer before accepting, so by the time exec returns m_answer is already set.
 */
#include "player/ui/ResumeDialog.h"

#include "platform/Services.h"
#include "player/PlayerTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QFrame>
#include <QLabel>

namespace kaede {

namespace {

// Design geometry in twips.
const QRect kYesLabel(4320, 2520, 855, 255);
const QRect kNoLabel(3120, 2520, 975, 255);
const QRect kCancelLabel(1680, 2520, 975, 255);
const QRect kQuestionLabel(480, 480, 3855, 375);
const QRect kFrame(120, 120, 5655, 3015);
const QSize kDialogSize(5970, 3330);

// Starts from a copy of the label's own font, so the family and other attributes stay; only size,
// weight and slant change.
QFont answerFont(const QFont &base)
{
    QFont font = base;
    font.setPointSize(12);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace

ResumeDialog::ResumeDialog(QWidget *mainWindow, PointerPlacer &pointer)
    : QDialog(mainWindow), m_mainWindow(mainWindow), m_pointer(pointer), m_frame(new QFrame(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(playerTexts::resumeDialogTitle());
    setStyleSheet(QStringLiteral("#Form2 { background-color: #000040; } QLabel { color: white; }"));
    setFixedSize(Twips::toPixels(kDialogSize.width()), Twips::toPixels(kDialogSize.height()));

    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(Twips::toPixels(kFrame.x(), kFrame.y(), kFrame.width(), kFrame.height()));

    auto *question = new QLabel(playerTexts::resumeQuestion(), m_frame);
    question->setObjectName(QStringLiteral("Label1"));
    QFont questionFont = question->font();
    questionFont.setPointSize(12);
    question->setFont(questionFont);
    question->setGeometry(Twips::toPixels(kQuestionLabel.x(), kQuestionLabel.y(),
                                          kQuestionLabel.width(), kQuestionLabel.height()));

    // The last two arguments go to setPressSizes as the pressed and released sizes; "cancel" uses
    // the same value for both.
    ButtonLabel *cancel =
        addAnswerLabel(QStringLiteral("Label4"), playerTexts::resumeCancel(), kCancelLabel, 17, 17);
    ButtonLabel *no =
        addAnswerLabel(QStringLiteral("Label2"), playerTexts::resumeNo(), kNoLabel, 17, 12);
    ButtonLabel *yes =
        addAnswerLabel(QStringLiteral("Label3"), playerTexts::resumeYes(), kYesLabel, 17, 12);
    connect(yes, &ButtonLabel::pressed, this, [this] { answerAndClose(ResumeAnswer::Yes); });
    connect(no, &ButtonLabel::released, this, [this] { answerAndClose(ResumeAnswer::No); });
    connect(cancel, &ButtonLabel::released, this, [this] { answerAndClose(ResumeAnswer::Cancel); });
}

ButtonLabel *ResumeDialog::addAnswerLabel(const QString &name, const QString &caption,
                                          const QRect &twips, qreal pressedSize, qreal releasedSize)
{
    // The labels are children of the frame, so their twip rectangles are relative to the frame,
    // not to the dialog.
    auto *label = new ButtonLabel(caption, m_frame);
    label->setObjectName(name);
    label->setFont(answerFont(label->font()));
    label->setAlignment(Qt::AlignCenter);
    label->setPressSizes(pressedSize, releasedSize);
    label->setGeometry(Twips::toPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    return label;
}

void ResumeDialog::answerAndClose(ResumeAnswer answer)
{
    m_answer = answer;
    // accept() ends the exec() in askResumeAtExit, so m_answer has to be set first because that is
    // what the caller gets back.
    accept();
}

QPoint ResumeDialog::yesPointerTarget(const QRect &mainOuterTwips, const QSize &mainInnerTwips,
                                      int twipsPerPixel)
{
    // Uses the same kYesLabel rectangle as the layout, so the computed point follows the label if
    // its rectangle changes.
    return DialogPieces::pointerTarget(mainOuterTwips, mainInnerTwips, kYesLabel, twipsPerPixel);
}

ResumeAnswer ResumeDialog::askResumeAtExit()
{
    // Closing with the close box answers yes.
    m_answer = ResumeAnswer::Yes;
    // Without a main window the dialog opens wherever Qt places it, and the pointer stays where it
    // is.
    if (m_mainWindow) {
        DialogPieces::moveToTopLeftOf(this, m_mainWindow);
        m_pointer.moveTo(DialogPieces::pointerTarget(m_mainWindow, kYesLabel));
    }
    // exec blocks until an answer label or the close box ends the dialog; a close leaves the Yes
    // set above, because only answerAndClose writes m_answer.
    exec();
    return m_answer;
}

} // namespace kaede
