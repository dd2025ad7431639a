#pragma once

#include "browser/PageSourceForm.h"
#include "platform/Services.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace kaede {

class BrowserComponent;
class ButtonLabel;
struct PageSourceDialogSize;

// "ブラウザのリスト集のソース設定": the header and footer HTML of the registration page, its
// scroll bar, the players switch, and a preview browser to try the result in.
class PageSourceDialog : public QDialog {
    Q_OBJECT
public:
    using BrowserFactory = std::function<std::unique_ptr<BrowserComponent>(QWidget *parent)>;

    // `size` is the remembered window size ("B設定.txt"); `makeBrowser` makes the preview
    // browser (none when it is empty).
    PageSourceDialog(LastRunFile &lastRun, EmbedSettings &embed, RegistrationList &list,
                     SettingsFolder &settings, PageSourceDialogSize &size, const Services &services,
                     const BrowserFactory &makeBrowser, QWidget *parent = nullptr);
    ~PageSourceDialog() override;

    PageSourceForm &form() { return m_form; }
    BrowserComponent *preview() const { return m_preview.get(); }

Q_SIGNALS:
    void navigateRequested(const QString &address);
    // The folder display settings window, opened modally by whoever owns it.
    void folderViewSettingsRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(const BrowserFactory &makeBrowser);
    void buildBoxes();
    void buildLabels();
    void connectControls();
    void connectBoxes();
    void connectPreview();
    void showBoxes();
    // What the window takes each time it comes to the front: the players switch and its size.
    void activate();
    void accept() override;
    void openPlayerSettings();
    void openFolderViewSettings();
    void resetSize();
    void rememberSize();

    PageSourceForm m_form;
    SettingsFolder &m_settings;
    EmbedSettings &m_embed;
    RegistrationList &m_list;
    PageSourceDialogSize &m_size;
    Services m_services;
    std::unique_ptr<BrowserComponent> m_preview;
    QWidget *m_previewWidget = nullptr;
    QList<QLineEdit *> m_boxes;
    QLabel *m_listMark = nullptr;
    QCheckBox *m_hideScrollBars = nullptr;
    QCheckBox *m_playersOn = nullptr;
    ButtonLabel *m_tryIt = nullptr;
    ButtonLabel *m_ok = nullptr;
    ButtonLabel *m_cancel = nullptr;
    ButtonLabel *m_defaults = nullptr;
    ButtonLabel *m_playerDetails = nullptr;
    ButtonLabel *m_folderView = nullptr;
    QMenu *m_sizeMenu = nullptr;
};

} // namespace kaede
