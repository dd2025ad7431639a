#pragma once

#include "browser/EmbedSettingsForm.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace kaede {

struct Services;

// "ニコニコYoutubeリンク詳細設定": which players and frames the registration page shows for video
// entries, and their sizes. A thin window over EmbedSettingsForm.
class EmbedSettingsDialog : public QDialog {
    Q_OBJECT
public:
    EmbedSettingsDialog(EmbedSettings &settings, SettingsFolder &folder, const Services &services,
                        QWidget *parent = nullptr);

private:
    void build();
    void connectControls();
    void showValues();
    static void tick(QButtonGroup *group, int id);

    EmbedSettingsForm m_form;
    QButtonGroup *m_niconico = nullptr;
    QButtonGroup *m_youtube = nullptr;
    QLineEdit *m_youtubeWidth = nullptr;
    QLineEdit *m_youtubeHeight = nullptr;
    QLineEdit *m_niconicoWidth = nullptr;
    QLineEdit *m_niconicoHeight = nullptr;
    QPushButton *m_defaults = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace kaede
