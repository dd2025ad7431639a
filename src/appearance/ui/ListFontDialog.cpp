/*
 * A modal list font dialog whose horizontal scroll bar, from ListFontSize::kSmallest to kLargest,
 * resizes the sample as it moves. OK writes the bar's value to the widgets "List1", "List2" and
 * "Text1" of the target window, found by object name. The target is held in a QPointer, so if that
 * window is gone by OK nothing is applied. The start comes from the target's "List1" font.
 */
#include "appearance/ui/ListFontDialog.h"

#include "appearance/AppearanceTexts.h"
#include "appearance/ListFontSize.h"
#include "widgets/DialogPieces.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace kaede {

namespace {

// Design geometry in twips.
const QSize kClientSize(4680, 3195);
const QRect kSample(120, 240, 4095, 1695);
const QRect kBar(120, 2040, 4095, 255);
const QRect kCancel(2040, 2640, 975, 255);
const QRect kOk(3240, 2640, 975, 255);

void setPointSize(QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

} // namespace

ListFontDialog::ListFontDialog(QWidget *target) : QDialog(target), m_target(target)
{
    using namespace appearanceTexts;
    setObjectName(QStringLiteral("Fリストフォント"));
    setWindowTitle(listFontCaption());
    setModal(true);
    setFixedSize(Twips::toPixels(kClientSize.width()), Twips::toPixels(kClientSize.height()));

    m_sample = new QLabel(listFontSample(), this);
    m_sample->setObjectName(QStringLiteral("Label1"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setAutoFillBackground(true);
    QPalette white = m_sample->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    m_sample->setPalette(white);
    Twips::place(m_sample, kSample);

    m_bar = new QScrollBar(Qt::Horizontal, this);
    m_bar->setObjectName(QStringLiteral("HScroll1"));
    m_bar->setRange(ListFontSize::kSmallest, ListFontSize::kLargest);
    // Set before the connections below, so this first value does not touch the sample.
    m_bar->setValue(ListFontSize::kSmallest);
    Twips::place(m_bar, kBar);

    m_cancel = new QPushButton(listFontCancel(), this);
    m_cancel->setObjectName(QStringLiteral("Command1"));
    Twips::place(m_cancel, kCancel);
    m_ok = new QPushButton(listFontOk(), this);
    m_ok->setObjectName(QStringLiteral("Command2"));
    Twips::place(m_ok, kOk);

    connect(m_bar, &QScrollBar::valueChanged, this,
            [this](int size) { setPointSize(m_sample, size); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The size is applied before accept closes the dialog.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        applyToTarget();
        accept();
    });

    // With no target, or no "List1" in it, the start is the smallest size.
    const auto *list = target ? target->findChild<QWidget *>(QStringLiteral("List1")) : nullptr;
    const double listSize = list ? list->font().pointSizeF() : ListFontSize::kSmallest;
    QFont sampleFont = m_sample->font();
    // pointSizeF gives -1 for a font sized in pixels; such a size, or any size of zero or less,
    // falls back to the smallest.
    sampleFont.setPointSizeF(listSize > 0 ? listSize : ListFontSize::kSmallest);
    m_sample->setFont(sampleFont);
    // Blocking the signal keeps the sample at the list's exact size, for example 10.5 points,
    // rather than the bar's whole-number value.
    const QSignalBlocker quiet(m_bar);
    m_bar->setValue(ListFontSize::startValue(listSize));
}

QWidget *ListFontDialog::targetOf(QWidget *songCollectionWindow, QWidget *bookmarkWindow)
{
    // The song-list window wins only while it is visible; otherwise the bookmark window is
    // returned, even when it is null.
    if (songCollectionWindow && songCollectionWindow->isVisible())
        return songCollectionWindow;
    return bookmarkWindow;
}

void ListFontDialog::applyToTarget()
{
    if (!m_target)
        return;
    for (const QString &name :
         {QStringLiteral("List1"), QStringLiteral("List2"), QStringLiteral("Text1")}) {
        // Any of the three widgets the target lacks is skipped.
        if (auto *widget = m_target->findChild<QWidget *>(name))
            setPointSize(widget, m_bar->value());
    }
}

void ListFontDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    DialogPieces::moveToTopLeftOf(this, m_target);
}

} // namespace kaede
