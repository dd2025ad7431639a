#pragma once

#include <QList>
#include <QString>

namespace kaede {

// One entry of the browser's registration list: where it points and the name it shows.
struct RegistrationEntry {
    QString address;
    QString name;
    bool operator==(const RegistrationEntry &) const = default;
};

} // namespace kaede
