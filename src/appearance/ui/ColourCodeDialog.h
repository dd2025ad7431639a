#pragma once

#include "appearance/ColourCodeForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kaede {

class ButtonLabel;

// The colour-code dialog "Form3" ("色指定"): the code box, the sample with the code the element
// showed at opening, and the labels used as buttons. It opens at the main window's top-left
// corner and puts the pointer on the code box.
class ColourCodeDialog : public QDialog {
    Q_OBJECT
public:
    ColourCodeDialog(ColorScheme &scheme, int slot, Services &services, QWidget *mainWindow);

    ColourCodeForm &form() { return m_form; }
    QLineEdit *codeBox() const { return m_code; }
    QLabel *sample() const { return m_sample; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void connectLabels();
    void showForm();
    ButtonLabel *addLabel(const QString &name, const QString &caption, const QRect &twips);

    ColourCodeForm m_form;
    Services &m_services;
    QWidget *m_mainWindow;
    QLineEdit *m_code = nullptr;
    QLabel *m_sample = nullptr;
    ButtonLabel *m_copy = nullptr;
    ButtonLabel *m_paste = nullptr;
    ButtonLabel *m_preview = nullptr;
    ButtonLabel *m_cancel = nullptr;
    ButtonLabel *m_ok = nullptr;
};

} // namespace kaede
