#pragma once

#include "browser/LinkListSaveForm.h"

#include <QDialog>

class QLineEdit;

namespace kaede {

class ButtonLabel;

// "リンク集の保存": the name and the comment of a new bookmark list made of the links of the
// link collection window. A thin window over LinkListSaveForm; it stays open after a beep or a
// message and closes once the list is stored.
class LinkListSaveDialog : public QDialog {
    Q_OBJECT
public:
    LinkListSaveDialog(BookmarkListSink &sink, Services &services,
                       QList<LinkCollection::Link> links, QWidget *parent = nullptr);

    LinkListSaveForm &form() { return m_form; }

private:
    void build();
    void connectControls();

    LinkListSaveForm m_form;
    QList<LinkCollection::Link> m_links;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_comment = nullptr;
    ButtonLabel *m_ok = nullptr;
    ButtonLabel *m_cancel = nullptr;
};

} // namespace kaede
