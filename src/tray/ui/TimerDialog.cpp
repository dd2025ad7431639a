/*
 * Builds the timer dialog "Form6" from twip geometry and keeps a TimerForm as its only state.
 * After each check box click or scroll, the form's rule is applied first and then showForm
 * rewrites every control from the form, so the rules between boxes show at once. run places the
 * dialog and the pointer by the visible main window, runs it modally and returns which button
 * label was released, or NoChoice.
 */
#include "tray/ui/TimerDialog.h"

#include "platform/Services.h"
#include "tray/TrayTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

namespace kaede {

namespace {

// Design geometry in twips. The two further options sit between the scroll bar and the buttons,
// which move down by the room they take.
constexpr int kExtraRoom = 720;
// With the extra room, the height is 3090 + 720 = 3810 twips.
const QSize kDialogSize(4680, 3090 + kExtraRoom);
const QRect kTitle(120, 120, 1575, 255);
const QRect kEndProgram(1800, 600, 2295, 255);
const QRect kPowerOff(1800, 960, 2295, 255);
const QRect kMinutes(3120, 1560, 375, 255);
const QRect kMinutesAfter(3480, 1560, 615, 255);
const QRect kScrollBar(600, 1920, 3495, 255);
const QRect kFinishSong(600, 2400, 3495, 255);
const QRect kFadeOut(600, 2760, 3495, 255);
// The buttons sit at y 3360, below the fade-out box, which ends at 2760 + 255 = 3015.
const QRect kCancel(1680, 2640 + kExtraRoom, 975, 255);
const QRect kSet(3120, 2640 + kExtraRoom, 975, 255);

QCheckBox *checkBox(const QString &name, const QString &caption, const QRect &twips,
                    QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    Twips::place(box, twips);
    return box;
}

} // namespace

TimerDialog::TimerDialog(QWidget *mainWindow, PointerPlacer &pointer,
                         const ExitTimer::Options &remembered)
    : QDialog(mainWindow), m_mainWindow(mainWindow), m_pointer(pointer), m_form(remembered)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(trayTexts::dialogTitle());
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#Form6 { background: black; }"
                                 "#Form6 QLabel { color: white; }"
                                 // The box draws its tick in the text colour: on a dark box.
                                 "#Form6 QCheckBox { color: white; background: #333333; }"
                                 "#Form6 #Label1 { background: #808080; color: white; }"));
    // Fixed size in pixels, converted from the twip design size.
    setFixedSize(Twips::toPixels(kDialogSize.width()), Twips::toPixels(kDialogSize.height()));
    buildControls();
    // Shows the form's starting state: 20 minutes, "プログラムを終了する" ticked, and the remembered
    // options.
    showForm();
}

void TimerDialog::buildControls()
{
    auto *title = new QLabel(trayTexts::dialogTitle(), this);
    title->setObjectName(QStringLiteral("Label1"));
    Twips::place(title, kTitle);

    m_endProgram =
        checkBox(QStringLiteral("Check1"), trayTexts::endProgramOption(), kEndProgram, this);
    m_powerOff = checkBox(QStringLiteral("Check2"), trayTexts::powerOffOption(), kPowerOff, this);
    m_finishSong =
        checkBox(QStringLiteral("Check3"), trayTexts::finishSongOption(), kFinishSong, this);
    m_fadeOut = checkBox(QStringLiteral("Check4"), trayTexts::fadeOutOption(), kFadeOut, this);
    // The member pointer picks the form's rule for each box. Example: unticking Check1 calls
    // clickEndProgram(false), m_endProgram becomes false, and showForm ticks Check2.
    const auto click = [this](QCheckBox *box, void (TimerForm::*rule)(bool)) {
        connect(box, &QCheckBox::clicked, this, [this, rule](bool checked) {
            (m_form.*rule)(checked);
            showForm();
        });
    };
    click(m_endProgram, &TimerForm::clickEndProgram);
    click(m_powerOff, &TimerForm::clickPowerOff);
    click(m_finishSong, &TimerForm::clickFinishSong);
    // Ticking this box unticks Check3 through clickFadeOut, and Check3 likewise unticks this box.
    click(m_fadeOut, &TimerForm::clickFadeOut);

    m_minutes = new QLabel(this);
    m_minutes->setObjectName(QStringLiteral("Label2"));
    m_minutes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Twips::place(m_minutes, kMinutes);
    auto *after = new QLabel(trayTexts::minutesAfter(), this);
    after->setObjectName(QStringLiteral("Label3"));
    Twips::place(after, kMinutesAfter);

    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    m_scrollBar->setObjectName(QStringLiteral("HS1"));
    m_scrollBar->setRange(ExitTimer::kMinMinutes, ExitTimer::kMaxMinutes);
    // Clicking the bar beside the handle moves 10 minutes.
    m_scrollBar->setPageStep(10);
    Twips::place(m_scrollBar, kScrollBar);
    // The value goes through setMinutes, which clamps to 1 to 360, before the label is updated.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_form.setMinutes(value);
        showForm();
    });

    ButtonLabel *cancel =
        DialogPieces::buttonLabel(QStringLiteral("Label4"), trayTexts::cancelButton(), 0, 0, this);
    cancel->setToolTip(trayTexts::cancelButtonTip());
    Twips::place(cancel, kCancel);
    ButtonLabel *set =
        DialogPieces::buttonLabel(QStringLiteral("Label5"), trayTexts::setButton(), 0, 0, this);
    Twips::place(set, kSet);
    for (ButtonLabel *label : {cancel, set})
        label->setStyleSheet(QStringLiteral("background: #404040; color: white;"));
    // Either mouse button's release acts.
    connect(cancel, &ButtonLabel::released, this, [this] { choose(CancelChosen); });
    connect(cancel, &ButtonLabel::rightReleased, this, [this] { choose(CancelChosen); });
    connect(set, &ButtonLabel::released, this, [this] { choose(SetChosen); });
    connect(set, &ButtonLabel::rightReleased, this, [this] { choose(SetChosen); });
}

void TimerDialog::showForm()
{
    m_endProgram->setChecked(m_form.endsProgram());
    m_powerOff->setChecked(m_form.powersOff());
    m_finishSong->setChecked(m_form.options().finishSong);
    m_fadeOut->setChecked(m_form.options().fadeOut);
    m_minutes->setText(QString::number(m_form.minutes()));
    // Blocked so that setValue does not emit valueChanged back into the scroll bar's handler.
    const QSignalBlocker quiet(m_scrollBar);
    m_scrollBar->setValue(m_form.minutes());
}

void TimerDialog::choose(Choice choice)
{
    m_choice = choice;
    // accept ends exec, and run then returns the stored choice.
    accept();
}

TimerDialog::Choice TimerDialog::run()
{
    // Reset so that closing the window without either label returns NoChoice.
    m_choice = NoChoice;
    // Only when the main window is visible; from the tray, the dialog keeps its default place and
    // the pointer is not moved.
    if (m_mainWindow && m_mainWindow->isVisible()) {
        DialogPieces::moveToTopLeftOf(this, m_mainWindow);
        // The pointer goes to the point DialogPieces derives from the main window and the
        // power-off box's rectangle.
        m_pointer.moveTo(DialogPieces::pointerTarget(m_mainWindow, kPowerOff));
    }
    exec();
    return m_choice;
}

} // namespace kaede
