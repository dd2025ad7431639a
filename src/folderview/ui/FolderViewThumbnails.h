#pragma once

#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>

namespace kaede {

// Lets the folder view show pictures as small previews in its thumbnail mode. Previews are made
// when a row is first drawn and kept for the run of the view; the file-system model underneath
// keeps its own icons for every other mode.
class FolderViewThumbnails : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setEdge(int pixels) { m_edge = pixels; }

    QVariant data(const QModelIndex &index, int role) const override;

private:
    QIcon previewOf(const QString &path) const;

    bool m_enabled = false;
    int m_edge = 96;
    mutable QHash<QString, QIcon> m_previews;
};

} // namespace kaede
