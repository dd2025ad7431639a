#pragma once

#include "tray/TimerForm.h"

#include <QDialog>
#include <QRect>

class QCheckBox;
class QLabel;
class QScrollBar;

namespace kaede {

class ButtonLabel;
class PointerPlacer;

// `Form6` "タイマー設定": the minutes on a scroll bar, the action (end the program or power off)
// and the two further options; "設定する" and "やめる" act on the release of a mouse button. It
// opens at the main window's top-left corner with the pointer on "ウインドウズを終了する" and
// starts from its design values each time, the two further options from the last setting.
class TimerDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice { NoChoice, SetChosen, CancelChosen };

    TimerDialog(QWidget *mainWindow, PointerPlacer &pointer,
                const ExitTimer::Options &remembered = {});

    // Opens modally; what the user chose, and the form as it was then.
    Choice run();
    Choice choice() const { return m_choice; }
    const TimerForm &form() const { return m_form; }

private:
    void buildControls();
    void showForm();
    void choose(Choice choice);

    QWidget *m_mainWindow;
    PointerPlacer &m_pointer;
    TimerForm m_form;
    Choice m_choice = NoChoice;
    QCheckBox *m_endProgram = nullptr;
    QCheckBox *m_powerOff = nullptr;
    QCheckBox *m_finishSong = nullptr;
    QCheckBox *m_fadeOut = nullptr;
    QLabel *m_minutes = nullptr;
    QScrollBar *m_scrollBar = nullptr;
};

} // namespace kaede
