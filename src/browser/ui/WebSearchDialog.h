#pragma once

#include "browser/WebSearchForm.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QComboBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace kaede {

class ButtonLabel;

// "ウエブ検索": the keyword box with the history as its list, the three sites, the proposal
// choice, paste and clear, and a menu that deletes history. A thin window over WebSearchForm;
// the search to run is read with request() after exec().
class WebSearchDialog : public QDialog {
    Q_OBJECT
public:
    WebSearchDialog(SettingsFolder &settings, SearchOptions &options, Services &services,
                    WebSearchForm::Sources sources,
                    std::optional<SearchOptions::Proposal> once = std::nullopt,
                    QWidget *parent = nullptr);

    std::optional<WebSearchForm::Request> request() const { return m_request; }
    WebSearchForm &form() { return m_form; }
    QMenu *menu() const { return m_menu; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenu();
    void connectControls();
    void showForm();
    void showText();
    void finish(const std::optional<WebSearchForm::Request> &request);

    WebSearchForm m_form;
    std::optional<WebSearchForm::Request> m_request;
    QComboBox *m_keyword = nullptr;
    QComboBox *m_proposal = nullptr;
    QButtonGroup *m_sites = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_cancel = nullptr;
    ButtonLabel *m_paste = nullptr;
    ButtonLabel *m_clear = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace kaede
