/*
 * Builds a fixed-size modal dialog that shows one rule's key and lets the user pick or type its
 * mode. The mode list and the rule's current values are read each time the dialog is shown, not at
 * construction, and the dialog moves to the main window's top-left corner at that moment. OK
 * passes the row and the typed name to the editor and then accepts; Cancel rejects without
 * touching the table.
 */
#include "folderview/ui/FolderViewChangeDialog.h"

#include "folderview/FolderViewModes.h"
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTableEditor.h"
#include "folderview/FolderViewTexts.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kaede {

namespace texts = folderviewTexts;
using DialogPieces::placeTwips;

FolderViewChangeDialog::FolderViewChangeDialog(FolderViewTableEditor &editor, int row,
                                               QWidget *mainWindow, QWidget *parent)
    : QDialog(parent), m_editor(editor), m_row(row), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Fフォルダ表示変更"));
    setWindowTitle(texts::changeCaption());
    setModal(true);
    setFixedSize(Twips::toPixels(4725), Twips::toPixels(2100));
    // Its own colours, whatever the window under it has.
    setStyleSheet(QStringLiteral("QLabel { color: black; background: transparent; }"
                                 "QComboBox, QLineEdit { background: white; color: black; }"));

    m_key = new QLabel(this);
    m_key->setObjectName(QStringLiteral("Label1"));
    // Keys are typed by the user: "<b>" in one is text, not markup.
    m_key->setTextFormat(Qt::PlainText);
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("Combo1"));
    // Editable so that a name can be typed, while NoInsert keeps typed names out of the list
    // itself.
    m_mode->setEditable(true);
    m_mode->setInsertPolicy(QComboBox::NoInsert);
    m_cancel = new QPushButton(texts::cancel(), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    m_ok = new QPushButton(texts::ok(), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setDefault(true);
    placeTwips(m_key, 240, 360, 1575, 255);
    // Wider than drawn, so that the longest mode name shows whole.
    placeTwips(m_mode, 2040, 360, 1575, 300);
    placeTwips(m_cancel, 1920, 1440, 1095, 375);
    placeTwips(m_ok, 3240, 1440, 1095, 375);

    connect(m_ok, &QPushButton::clicked, this, &FolderViewChangeDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FolderViewChangeDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    DialogPieces::moveToTopLeftOf(this, m_mainWindow);
    // Cleared first so that showing the dialog again does not append a second copy of the names.
    m_mode->clear();
    m_mode->addItems(FolderViewModes::pickerNames());
    const QList<ViewRule> &rules = m_editor.rules();
    // An out-of-range row, such as -1 when the list has no current row, shows an empty default
    // rule instead of reading past the list.
    const ViewRule rule = m_row >= 0 && m_row < rules.size() ? rules.at(m_row) : ViewRule{};
    // Set after addItems, which makes the first name current, so the rule's own mode wins even
    // when it is not one of the listed names.
    m_mode->setEditText(rule.mode);
    // A long folder path keeps its start and its end in sight.
    m_key->setText(m_key->fontMetrics().elidedText(rule.key, Qt::ElideMiddle, m_key->width()));
    m_key->setToolTip(QStringLiteral("<p>%1</p>").arg(rule.key.toHtmlEscaped()));
}

void FolderViewChangeDialog::confirm()
{
    const QString mode = m_mode->currentText();
    // A non-empty name the editor refuses puts the picker back on the default entry; an empty name
    // is left as typed.
    if (!m_editor.changeMode(m_row, mode) && !mode.isEmpty())
        m_mode->setCurrentIndex(FolderViewModes::kDefaultPickerIndex);
    accept();
}

} // namespace kaede
