/*
 * Edits the header and footer HTML boxes of the registration page and the scroll bar and players
 * switches, with an optional preview browser. Every edit goes straight into PageSourceForm; OK
 * makes the form accept, remembers the window size in the shared PageSourceDialogSize and asks for
 * the list's page to be shown. The controls are sized and placed from twips each time the window
 * is resized, so activate() and resetSize() lay the window out again simply by resizing it. The
 * player settings and folder view windows are opened from here, and the switches and size are read
 * again once they close.
 */
#include "browser/ui/PageSourceDialog.h"

#include "browser/BrowserComponent.h"
#include "browser/PageSourceDialogSize.h"
#include "browser/PageSourceFormLayout.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/EmbedSettingsDialog.h"
#include "settings/LastRunFile.h"
#include "widgets/ButtonLabel.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace kaede {

namespace ptexts = browserTexts::registration::pageSource;
using namespace DialogPieces;

namespace {
// Every label built in buildLabels() takes these two sizes.
constexpr qreal kPressedSize = 15;
constexpr qreal kReleasedSize = 11;
} // namespace

PageSourceDialog::PageSourceDialog(LastRunFile &lastRun, EmbedSettings &embed,
                                   RegistrationList &list, SettingsFolder &settings,
                                   PageSourceDialogSize &size, const Services &services,
                                   const BrowserFactory &makeBrowser, QWidget *parent)
    : QDialog(parent), m_form(lastRun, embed, list, settings), m_settings(settings), m_embed(embed),
      m_list(list), m_size(size), m_services(services)
{
    // The order matters: boxes and the scroll bar switch get their starting values before their
    // handlers are connected, so filling them in writes nothing back to the form; the preview's
    // first page is requested only after connectPreview(), so that first load already gets the
    // scroll bar setting.
    build(makeBrowser);
    showBoxes();
    m_hideScrollBars->setChecked(m_form.hideScrollBars());
    connectControls();
    connectBoxes();
    connectPreview();
    if (m_preview)
        m_preview->navigate(lastRun.values().homeAddress);
}

PageSourceDialog::~PageSourceDialog() = default;

void PageSourceDialog::build(const BrowserFactory &makeBrowser)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(ptexts::caption());
    setModal(true);
    // An empty factory means no preview; a plain widget takes its place, so the layout code never
    // deals with a null widget.
    if (makeBrowser)
        m_preview = makeBrowser(this);
    m_previewWidget = m_preview ? m_preview->widget() : new QWidget(this);
    m_previewWidget->setParent(this);
    m_previewWidget->setObjectName(QStringLiteral("IE2"));
    buildBoxes();
    buildLabels();
}

void PageSourceDialog::buildBoxes()
{
    // Box i shows and edits the form's box i, for every index up to kBoxCount.
    for (int i = 0; i < PageSourceForm::kBoxCount; ++i) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        m_boxes.append(box);
    }
    m_listMark = new QLabel(ptexts::generatedList(), this);
    m_listMark->setObjectName(QStringLiteral("Label1"));
    m_hideScrollBars = new QCheckBox(ptexts::hideScrollBars(), this);
    m_hideScrollBars->setObjectName(QStringLiteral("Check1"));
    m_playersOn = new QCheckBox(ptexts::playersOn(), this);
    m_playersOn->setObjectName(QStringLiteral("Check2"));
}

void PageSourceDialog::buildLabels()
{
    m_tryIt =
        buttonLabel(QStringLiteral("Label2"), ptexts::tryIt(), kPressedSize, kReleasedSize, this);
    m_ok = buttonLabel(QStringLiteral("Label3"), browserTexts::registration::ok(), kPressedSize,
                       kReleasedSize, this);
    m_cancel = buttonLabel(QStringLiteral("Label4"), browserTexts::registration::cancel(),
                           kPressedSize, kReleasedSize, this);
    m_defaults = buttonLabel(QStringLiteral("Label5"), browserTexts::registration::defaults(),
                             kPressedSize, kReleasedSize, this);
    m_playerDetails = buttonLabel(QStringLiteral("Label6"), ptexts::playerDetails(), kPressedSize,
                                  kReleasedSize, this);
    m_folderView = buttonLabel(QStringLiteral("Label7"), ptexts::folderViewSettings(), kPressedSize,
                               kReleasedSize, this);
    // The size menu opens when the defaults label is released with the right button.
    m_sizeMenu = new QMenu(this);
    m_sizeMenu->setObjectName(QStringLiteral("初期"));
    QAction *reset = m_sizeMenu->addAction(ptexts::resetSize());
    reset->setObjectName(QStringLiteral("このフォームのサイズの初期化"));
    connect(reset, &QAction::triggered, this, &PageSourceDialog::resetSize);
}

void PageSourceDialog::showBoxes()
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes.at(i)->setText(m_form.box(i));
}

void PageSourceDialog::connectBoxes()
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        QLineEdit *box = m_boxes.at(i);
        // When the form stores a different text from the one typed, the box is rewritten; the
        // repeated textChanged then finds both equal and stops.
        connect(box, &QLineEdit::textChanged, this, [this, i, box](const QString &text) {
            m_form.setBox(i, text);
            if (box->text() != m_form.box(i))
                box->setText(m_form.box(i));
        });
    }
}

void PageSourceDialog::connectControls()
{
    connect(m_hideScrollBars, &QCheckBox::toggled, this,
            [this](bool hide) { m_form.setHideScrollBars(hide); });
    // clicked, unlike toggled, does not fire on setChecked, so activate() refreshing this switch
    // does not write back into the form.
    connect(m_playersOn, &QCheckBox::clicked, this, [this](bool on) { m_form.setPlayersOn(on); });
    connect(m_tryIt, &ButtonLabel::released, this, [this] {
        // The preview is reloaded only when writing the preview file succeeded and a preview
        // exists.
        if (m_form.writePreview() && m_preview)
            m_preview->navigate(m_form.previewPath());
    });
    connect(m_ok, &ButtonLabel::released, this, &PageSourceDialog::accept);
    connect(m_cancel, &ButtonLabel::released, this, &QDialog::reject);
    // Each box refilled by showBoxes() fires textChanged, which stores the same reset text in the
    // form again.
    connect(m_defaults, &ButtonLabel::released, this, [this] {
        m_form.resetBoxes();
        showBoxes();
    });
    connect(m_defaults, &ButtonLabel::rightReleased, this,
            [this] { m_sizeMenu->popup(QCursor::pos()); });
    // Any button opens these windows; only the left one had grown the caption.
    connect(m_playerDetails, &ButtonLabel::released, this, &PageSourceDialog::openPlayerSettings);
    connect(m_playerDetails, &ButtonLabel::rightReleased, this,
            &PageSourceDialog::openPlayerSettings);
    connect(m_folderView, &ButtonLabel::released, this, &PageSourceDialog::openFolderViewSettings);
    connect(m_folderView, &ButtonLabel::rightReleased, this,
            &PageSourceDialog::openFolderViewSettings);
}

// Every load in the preview gets the scroll bar the box asks for.
void PageSourceDialog::connectPreview()
{
    if (!m_preview)
        return;
    // The style follows the switch as it stands when a page finishes loading, so ticking the box
    // changes the preview only at its next load.
    connect(m_preview.get(), &BrowserComponent::documentComplete, this, [this] {
        const QString overflow =
            m_hideScrollBars->isChecked() ? QStringLiteral("hidden") : QStringLiteral("visible");
        m_preview->setBodyStyle(overflow, QString(), QString());
    });
}

void PageSourceDialog::activate()
{
    m_playersOn->setChecked(m_form.playersOn());
    // Resizing triggers resizeEvent(), which places every control for the remembered size.
    resize(Twips::toPixels(m_size.width), Twips::toPixels(m_size.height));
}

void PageSourceDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base class has shown the window, so the remembered size is applied every time
    // it appears.
    activate();
}

void PageSourceDialog::rememberSize()
{
    m_size.width = Twips::fromPixels(width());
    m_size.height = Twips::fromPixels(height());
}

void PageSourceDialog::accept()
{
    m_form.accept();
    // A minimized or maximized size is not remembered; the previously stored size is saved
    // instead.
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    if (normal)
        rememberSize();
    QDialog::accept();
    // The request goes out after QDialog::accept(); the page address is taken from the list after
    // the form has accepted.
    Q_EMIT navigateRequested(m_list.pagePath());
    m_size.save(m_settings);
}

void PageSourceDialog::resetSize()
{
    // A default-constructed size replaces the remembered one and is saved at once, not only on OK.
    m_size = PageSourceDialogSize();
    resize(Twips::toPixels(m_size.width), Twips::toPixels(m_size.height));
    m_size.save(m_settings);
}

void PageSourceDialog::openPlayerSettings()
{
    EmbedSettingsDialog dialog(m_embed, m_settings, m_services, this);
    moveToTopLeftOf(&dialog, this);
    dialog.exec();
    // Whatever the player settings window changed is picked up again, together with the size.
    activate();
}

void PageSourceDialog::openFolderViewSettings()
{
    Q_EMIT folderViewSettingsRequested();
    // activate() runs once every receiver of the signal has returned.
    activate();
}

void PageSourceDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The places are worked out from the current size in twips, so each control follows the window
    // as it grows or shrinks.
    const PageSourceFormLayout::Places places =
        PageSourceFormLayout::places(Twips::fromPixels(width()), Twips::fromPixels(height()));
    Twips::place(m_previewWidget, places.preview);
    Twips::place(m_hideScrollBars, places.hideScrollBars);
    Twips::place(m_tryIt, places.tryIt);
    Twips::place(m_playersOn, places.playersOn);
    Twips::place(m_folderView, places.folderView);
    Twips::place(m_playerDetails, places.playerDetails);
    Twips::place(m_ok, places.ok);
    Twips::place(m_cancel, places.cancel);
    Twips::place(m_defaults, places.defaults);
    // The index stops at the shorter list, so a layout with fewer places leaves the extra boxes
    // where they were.
    for (int i = 0; i < m_boxes.size() && i < places.boxes.size(); ++i)
        Twips::place(m_boxes.at(i), places.boxes.at(i));
    Twips::place(m_listMark, places.listMark);
}

} // namespace kaede
