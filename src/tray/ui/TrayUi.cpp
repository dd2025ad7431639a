/*
 * Connects the exit timer to its widgets: the countdown label, the label's right-click menu with
 * its one item, and the timer dialog. The menu item only schedules the dialog. The dialog then
 * runs modally, starting from the options saved in the settings folder. Choosing "set" saves the
 * options and starts the timer; choosing "cancel" cancels the timer. Closing the dialog any other
 * way leaves the timer and the file untouched.
 */
#include "tray/ui/TrayUi.h"

#include "tray/ExitTimer.h"
#include "tray/TimerOptionsFile.h"
#include "tray/TrayTexts.h"
#include "tray/ui/TimerDialog.h"
#include "tray/ui/TrayIcon.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>

namespace kaede {

namespace {

// The label's colour slots: background, then text.
constexpr int kTimerLabelSlot = 90;

} // namespace

TrayUi::TrayUi(Tray &tray, ExitTimer &timer, SettingsFolder &settings, PointerPlacer &pointer,
               QWidget *mainWindow)
    : QObject(mainWindow), m_timer(timer), m_settings(settings), m_pointer(pointer),
      m_mainWindow(mainWindow), m_icon(new TrayIcon(tray, this)),
      m_timerMenu(new QMenu(trayTexts::timerMenuCaption(), mainWindow))
{
    m_timerMenu->setObjectName(QStringLiteral("タイマ"));
    QAction *set =
        m_timerMenu->addAction(trayTexts::setTimerItem(), this, &TrayUi::openTimerDialogLater);
    set->setObjectName(QStringLiteral("タイマーを設定する"));
}

ButtonLabel *TrayUi::createTimerLabel(QWidget *parent)
{
    // The label is made only once. A later call returns the first label and ignores `parent`.
    if (m_timerLabel)
        return m_timerLabel;
    m_timerLabel = new ButtonLabel(m_timer.caption(), parent);
    m_timerLabel->setObjectName(QStringLiteral("タイマーラベル"));
    m_timerLabel->setAlignment(Qt::AlignCenter);
    // Slot 90 colours the label's background and slot 91 its text.
    ColourMode::setBaseSlot(m_timerLabel, kTimerLabelSlot);
    connect(&m_timer, &ExitTimer::captionChanged, m_timerLabel, &QLabel::setText);
    // In colour mode the right button belongs to the colours and never reaches the label.
    connect(m_timerLabel, &ButtonLabel::rightReleased, m_timerMenu,
            [this] { m_timerMenu->popup(QCursor::pos()); });
    return m_timerLabel;
}

void TrayUi::openTimerDialogLater()
{
    // A zero-delay single shot runs after the menu's own event handling has returned. The dialog's
    // modal loop therefore does not start inside the menu's.
    QTimer::singleShot(0, this, &TrayUi::openTimerDialog);
}

void TrayUi::openTimerDialog()
{
    // A request that arrives while the modal loop below runs is dropped, so only one timer dialog
    // exists at a time.
    if (m_dialogOpen)
        return;
    m_dialogOpen = true;
    TimerDialog dialog(m_mainWindow, m_pointer, TimerOptionsFile::load(m_settings));
    const TimerDialog::Choice choice = dialog.run();
    // The flag is cleared as soon as `run` returns. The form can still be read from `dialog` until
    // this method ends.
    m_dialogOpen = false;
    const TimerForm &form = dialog.form();
    if (choice == TimerDialog::SetChosen) {
        // Only the options are saved. Minutes and action are passed to the timer, not stored.
        TimerOptionsFile::save(m_settings, form.options());
        m_timer.start(form.minutes(), form.action(), form.options());
    } else if (choice == TimerDialog::CancelChosen) {
        // NoChoice falls through both branches and changes nothing.
        m_timer.cancel();
    }
}

} // namespace kaede
