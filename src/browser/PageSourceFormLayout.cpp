#include "browser/PageSourceFormLayout.h"

namespace kaede {

namespace {

constexpr int kMargin = 120;
constexpr int kBoxHeight = 300;
constexpr int kBoxStep = 360;
constexpr int kTryItWidth = 1300;
// OK, キャンセル and 初期設定 share one width, so each sits a fixed gap left of the one before.
constexpr int kButtonWidth = 1200;
constexpr int kDetailsWidth = 2700;
constexpr int kFolderViewWidth = 1900;
constexpr int kCheckHeight = 300;
constexpr int kLabelHeight = kCheckHeight + 60;

int atLeastNothing(int size)
{
    return size < 0 ? 0 : size;
}

} // namespace

PageSourceFormLayout::Places PageSourceFormLayout::places(int fw, int fh)
{
    Places p;
    const int previewWidth = atLeastNothing(fw - 3915);
    const int previewHeight = atLeastNothing(fh - 1920);
    p.preview = QRect(kMargin, kMargin, previewWidth, previewHeight);

    const int checkTop = kMargin + previewHeight + 100;
    const int tryItLeft = previewWidth - kTryItWidth + 100;
    p.hideScrollBars =
        QRect(kMargin, checkTop, atLeastNothing(tryItLeft - 100 - kMargin), kCheckHeight);
    p.tryIt = QRect(tryItLeft, checkTop, kTryItWidth, kLabelHeight);
    // The players' box has a long caption: the folder view label keeps to the right edge, under
    // the boxes, and leaves it the width of the window.
    const int playersTop = checkTop + kCheckHeight + 100;
    const int folderViewLeft = fw - kFolderViewWidth - 300;
    p.playersOn =
        QRect(kMargin, playersTop, atLeastNothing(folderViewLeft - 100 - kMargin), kCheckHeight);
    p.folderView = QRect(folderViewLeft, playersTop, kFolderViewWidth, kLabelHeight);

    const int buttonsTop = playersTop + kCheckHeight + 100;
    const int okLeft = fw - kButtonWidth - 300;
    const int cancelLeft = okLeft - kButtonWidth - 300;
    const int defaultsLeft = cancelLeft - kButtonWidth - 200;
    p.playerDetails = QRect(kMargin, buttonsTop, kDetailsWidth, kLabelHeight);
    p.ok = QRect(okLeft, buttonsTop, kButtonWidth, kLabelHeight);
    p.cancel = QRect(cancelLeft, buttonsTop, kButtonWidth, kLabelHeight);
    p.defaults = QRect(defaultsLeft, buttonsTop, kButtonWidth, kLabelHeight);

    const int boxLeft = kMargin + previewWidth + 200;
    const int boxWidth = atLeastNothing(fw - boxLeft - 300);
    for (int i = 0; i < kBoxCount; ++i) {
        // The generated list sits between the header boxes (0-3) and the footer boxes (4-7).
        const int row = i < 4 ? i : i + 1;
        p.boxes.append(QRect(boxLeft, kMargin + row * kBoxStep, boxWidth, kBoxHeight));
    }
    p.listMark =
        QRect(boxLeft + 200, kMargin + 4 * kBoxStep, atLeastNothing(boxWidth - 200), kBoxHeight);
    return p;
}

} // namespace kaede
