#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace kaede {

// One running Kaede per settings folder. The lock lives in the temporary folder, keyed on the
// settings folder's path, so a second start can tell without touching the settings folder.
class SingleInstance {
public:
    explicit SingleInstance(const QString &settingsFolder);
    bool isFirst() const { return m_first; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_first = false;
};

} // namespace kaede
