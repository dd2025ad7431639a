#pragma once

#include <QStringList>

class QMimeData;

namespace kaede::DroppedPaths {

// The full paths of the local files and folders a drop carries, in drop order; empty for a drop of
// text or of web addresses, which the player ignores.
QStringList fromMimeData(const QMimeData *mime);
bool carriesFiles(const QMimeData *mime);

} // namespace kaede::DroppedPaths
