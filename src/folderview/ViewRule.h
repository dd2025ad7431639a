#pragma once

#include <QString>

namespace kaede {

// One folder display rule: a folder path (a key with a "/") or an extension with its dot (a key
// that begins with "."), and the name of the view mode it asks for.
struct ViewRule {
    QString key;
    QString mode;
    bool operator==(const ViewRule &) const = default;
};

} // namespace kaede
