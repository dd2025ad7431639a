#pragma once

#include <QSize>

#include <optional>

namespace kaede::BrowserPanePictureFit {

// The zoom that fits a picture into the visible area, whole and as large as it goes: a wide
// picture is fitted to the width unless it would then be too tall, a tall one to the height
// unless it would then be too wide. No zoom for a picture without size.
std::optional<double> zoomFor(const QSize &picture, const QSize &client);

} // namespace kaede::BrowserPanePictureFit
