/*
 * Pure arithmetic over two sizes; the pane controller passes the picture's laid-out size and the
 * page's visible size.
 */
#include "browser/BrowserPanePictureFit.h"

namespace kaede::BrowserPanePictureFit {

std::optional<double> zoomFor(const QSize &picture, const QSize &client)
{
    const double w = picture.width();
    const double h = picture.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    const double cw = client.width();
    const double ch = client.height();
    if (w >= h) {
        const double zoom = cw / w;
        // Picture 400x200 in client 300x100: the width zoom 0.75 gives height 150 > 100, so the
        // zoom is 100/200 = 0.5.
        return h * zoom > ch ? ch / h : zoom;
    }
    const double zoom = ch / h;
    return w * zoom > cw ? cw / w : zoom;
}

} // namespace kaede::BrowserPanePictureFit
