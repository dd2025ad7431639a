#pragma once

#include <QDialog>

class QLineEdit;

namespace kaede {

class ButtonLabel;
class RegistrationListEditor;
struct Services;

// "名前の変更": renames one entry of the registration list. It starts with the line the editing
// window shows for that entry (a name, or the address while full paths are shown); OK stores the
// text as the entry's name, saved at once.
class RenameEntryDialog : public QDialog {
    Q_OBJECT
public:
    RenameEntryDialog(RegistrationListEditor &editor, int index, const QString &line,
                      const Services &services, QWidget *parent = nullptr);

private:
    void build(const QString &line);

    RegistrationListEditor &m_editor;
    int m_index;
    const Services &m_services;
    QLineEdit *m_text = nullptr;
    ButtonLabel *m_paste = nullptr;
    ButtonLabel *m_cancel = nullptr;
    ButtonLabel *m_ok = nullptr;
};

} // namespace kaede
