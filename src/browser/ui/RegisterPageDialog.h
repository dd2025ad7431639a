#pragma once

#include "browser/RegisterPageForm.h"
#include "platform/Services.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace kaede {

class ButtonLabel;

// "現在のページを登録": confirms the name of a new entry and where it goes. A thin window over
// RegisterPageForm; the answer is read with choice() after exec().
class RegisterPageDialog : public QDialog {
    Q_OBJECT
public:
    RegisterPageDialog(SettingsFolder &settings, const Services &services,
                       const QString &proposedName, QWidget *parent = nullptr);

    RegisterChoice choice() const { return m_choice; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void connectControls();
    void finish(const RegisterChoice &choice);

    RegisterPageForm m_form;
    Services m_services;
    RegisterChoice m_choice;
    QLineEdit *m_text = nullptr;
    QCheckBox *m_toList = nullptr;
    QCheckBox *m_toBookmarks = nullptr;
    ButtonLabel *m_paste = nullptr;
    ButtonLabel *m_cancel = nullptr;
    ButtonLabel *m_ok = nullptr;
};

} // namespace kaede
