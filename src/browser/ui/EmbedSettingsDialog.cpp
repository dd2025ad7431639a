/*
 * A modal window over EmbedSettingsForm. build places every control in twips, and showValues
 * copies the form's values into them. connectControls then writes each change straight back into
 * the form's values. Defaults resets the form and shows it again. OK closes the window only when
 * the form accepts, and Cancel rejects without asking the form.
 */
#include "browser/ui/EmbedSettingsDialog.h"

#include "browser/RegistrationTexts.h"
#include "platform/Services.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kaede {

namespace rtexts = browserTexts::registration;
namespace etexts = browserTexts::registration::embedSettings;
using namespace DialogPieces;

namespace {

// Twips. The frames are wide enough for the longest option's caption beside the size boxes.
constexpr int kWindowWidth = 6300;
// Each frame is 300 twips narrower than the window: 6300 - 300 = 5700.
constexpr int kFrameWidth = kWindowWidth - 300;
constexpr int kOptionWidth = 4380;
// Options start at 120 and are 4380 wide, ending at 4500, so the size boxes start 60 twips to
// their right.
constexpr int kSizeBoxLeft = 4560;

QLineEdit *sizeBox(const QString &objectName, QWidget *parent, int top)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    // Each size box is 900 by 300 twips.
    placeTwips(box, kSizeBoxLeft, top, 900, 300);
    return box;
}

QButtonGroup *optionGroup(const QString &namePrefix, const QStringList &captions, QWidget *frame)
{
    auto *group = new QButtonGroup(frame);
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions.at(i), frame);
        option->setObjectName(namePrefix + QString::number(i));
        // Options stack 330 twips apart inside their frame: option 0 at top 300, option 1 at 630
        // and option 2 at 960.
        placeTwips(option, 120, 300 + i * 330, kOptionWidth, 300);
        // The id is the caption's index, so button(id) with an EmbedSettings value finds the
        // option at that position in the caption list.
        group->addButton(option, i);
    }
    return group;
}

} // namespace

EmbedSettingsDialog::EmbedSettingsDialog(EmbedSettings &settings, SettingsFolder &folder,
                                         const Services &services, QWidget *parent)
    : QDialog(parent), m_form(settings, folder, services.prompter)
{
    build();
    showValues();
    connectControls();
}

void EmbedSettingsDialog::build()
{
    setObjectName(QStringLiteral("Fユニコ設定"));
    setWindowTitle(etexts::caption());
    setModal(true);
    // A fixed size of 6300 by 4500 twips, matching the frame and button positions below.
    setFixedSize(Twips::toPixels(kWindowWidth), Twips::toPixels(4500));

    auto *niconicoFrame = new QGroupBox(etexts::niconicoFrame(), this);
    placeTwips(niconicoFrame, 120, 120, kFrameWidth, 2000);
    m_niconico = optionGroup(QStringLiteral("Op1_"), etexts::niconicoOptions(), niconicoFrame);
    m_niconicoWidth = sizeBox(QStringLiteral("Text3"), niconicoFrame, 300);
    m_niconicoHeight = sizeBox(QStringLiteral("Text4"), niconicoFrame, 660);
    // The "everything" option and the frame size are kept in the file but not offered.
    m_niconico->button(EmbedSettings::NiconicoEverything)->hide();
    m_niconicoWidth->hide();
    m_niconicoHeight->hide();
    // The options shown close up where the hidden one was.
    m_niconico->button(EmbedSettings::NiconicoLinkOnly)
        ->move(m_niconico->button(EmbedSettings::NiconicoEverything)->pos());

    auto *youtubeFrame = new QGroupBox(etexts::youtubeFrame(), this);
    placeTwips(youtubeFrame, 120, 2220, kFrameWidth, 1300);
    m_youtube = optionGroup(QStringLiteral("Op2_"), etexts::youtubeOptions(), youtubeFrame);
    m_youtubeWidth = sizeBox(QStringLiteral("Text1"), youtubeFrame, 300);
    m_youtubeHeight = sizeBox(QStringLiteral("Text2"), youtubeFrame, 660);

    m_defaults = new QPushButton(rtexts::defaults(), this);
    m_defaults->setObjectName(QStringLiteral("初期設定ボタン"));
    placeTwips(m_defaults, 120, 3700, 1500, 450);
    m_ok = new QPushButton(rtexts::ok(), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    placeTwips(m_ok, 3060, 3700, 1400, 450);
    m_cancel = new QPushButton(rtexts::cancel(), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    placeTwips(m_cancel, 4620, 3700, 1400, 450);
    // Enter in a size box means OK, never the defaults.
    m_defaults->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    m_ok->setDefault(true);
}

void EmbedSettingsDialog::tick(QButtonGroup *group, int id)
{
    // An option group may have no option ticked at all; clearing needs exclusivity off.
    group->setExclusive(false);
    // An id that no button has leaves every option unticked.
    for (QAbstractButton *button : group->buttons())
        button->setChecked(group->id(button) == id);
    // Turning exclusivity back on ticks nothing by itself.
    group->setExclusive(true);
}

void EmbedSettingsDialog::showValues()
{
    const EmbedSettings::Values &v = m_form.values();
    tick(m_niconico, v.niconicoView);
    tick(m_youtube, v.youtubeView);
    m_youtubeWidth->setText(v.youtubeWidth);
    m_youtubeHeight->setText(v.youtubeHeight);
    m_niconicoWidth->setText(v.niconicoWidth);
    m_niconicoHeight->setText(v.niconicoHeight);
}

void EmbedSettingsDialog::connectControls()
{
    // The lambdas below hold references into m_form. The form is a member of this dialog and the
    // dialog is each connection's context, so the references live exactly as long as the
    // connections.
    EmbedSettings::Values &v = m_form.values();
    // idToggled fires for the option that unticks as well as the one that ticks, and only the
    // ticked id is stored.
    connect(m_niconico, &QButtonGroup::idToggled, this, [&v](int id, bool on) {
        if (on)
            v.niconicoView = id;
    });
    connect(m_youtube, &QButtonGroup::idToggled, this, [&v](int id, bool on) {
        if (on)
            v.youtubeView = id;
    });
    // Pairs each box with the field its text is written to.
    const std::pair<QLineEdit *, QString *> boxes[] = {{m_youtubeWidth, &v.youtubeWidth},
                                                       {m_youtubeHeight, &v.youtubeHeight},
                                                       {m_niconicoWidth, &v.niconicoWidth},
                                                       {m_niconicoHeight, &v.niconicoHeight}};
    for (const auto &[box, value] : boxes)
        connect(box, &QLineEdit::textChanged, this, [value](const QString &t) { *value = t; });
    connect(m_defaults, &QPushButton::clicked, this, [this] {
        m_form.resetToDefaults();
        // Refilling the controls fires the handlers above, but they only write back the values
        // just shown.
        showValues();
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // When the form refuses, the window stays open with what was typed.
        if (m_form.accept())
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace kaede
