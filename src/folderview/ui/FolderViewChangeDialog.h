#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace kaede {

class FolderViewTableEditor;

// "表示方法の変更": the mode of one rule, picked from the list. A name that is not in the list
// changes nothing; the dialog closes after OK in every case.
class FolderViewChangeDialog : public QDialog {
    Q_OBJECT
public:
    FolderViewChangeDialog(FolderViewTableEditor &editor, int row, QWidget *mainWindow,
                           QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirm();

    FolderViewTableEditor &m_editor;
    int m_row;
    QWidget *m_mainWindow;
    QLabel *m_key = nullptr;
    QComboBox *m_mode = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace kaede
