#include "player/ui/PlayerButtonsRow.h"

#include "player/PlayerTexts.h"
#include "widgets/ButtonLabel.h"
#include "widgets/Twips.h"

#include <QMouseEvent>

namespace kaede {

namespace {

struct ButtonLook {
    QString caption;
    qreal pressedSize;
    qreal releasedSize;
    int left;  // twips
    int width; // twips
};

ButtonLook lookOf(PlayerButtonsRow::Button button, int rowIndex)
{
    using B = PlayerButtonsRow;
    switch (button) {
    // "<<" and ">>" get room on both sides, so that they do not run together into "<<>>"; the
    // narrow "||" gives up some of its own for them.
    case B::Play:
        return {playerTexts::playButton(), 19, 11, 30, 300};
    case B::Pause:
        return {playerTexts::pauseButton(), 19, 11, 330, 270};
    case B::Stop:
        return {playerTexts::stopButton(), 16, 11, 600, 300};
    case B::Previous:
        return {playerTexts::previousButton(), 16, 11, 930, 450};
    case B::Next:
        return {playerTexts::nextButton(), 16, 11, 1380, 450};
    case B::WhereNow:
        return {playerTexts::whereNowButton(), 18, 14, 1830, 300};
    case B::Up:
        return {playerTexts::upButton(), 19, 12, 2130, 300};
    case B::Down:
    case B::ButtonCount:
        break;
    }
    // The two upper rows carry a line break after the arrow: it pushes the arrow to the top of
    // the tall label.
    const QString down = rowIndex < 2 ? playerTexts::downButton() + QStringLiteral("\r\n")
                                      : playerTexts::downButton();
    return {down, 19, 12, 2430, 300};
}

} // namespace

QString PlayerButtonsRow::controlName(Button button)
{
    static const char16_t *const names[ButtonCount] = {
        u"再生ボタン", u"一時停止ボタン", u"停止ボタン", u"前曲ボタン",
        u"次曲ボタン", u"今どこボタン",   u"上へボタン", u"下へボタン"};
    return QString::fromUtf16(names[button]);
}

PlayerButtonsRow::PlayerButtonsRow(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setObjectName(QStringLiteral("Picture3_%1").arg(index));
    resize(Twips::toPixels(kWidth), Twips::toPixels(kHeight));
    for (int b = 0; b < ButtonCount; ++b) {
        const ButtonLook look = lookOf(Button(b), index);
        auto *label = new ButtonLabel(look.caption, this);
        label->setObjectName(QStringLiteral("%1_%2").arg(controlName(Button(b))).arg(index));
        label->setPressSizes(look.pressedSize, look.releasedSize);
        label->setPointSize(look.releasedSize);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(Twips::toPixels(look.left, 0, look.width, kHeight));
        m_buttons[b] = label;
    }
}

void PlayerButtonsRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        Q_EMIT rightPressed();
    QWidget::mousePressEvent(event);
}

} // namespace kaede
