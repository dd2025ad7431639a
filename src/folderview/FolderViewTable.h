#pragma once

#include "folderview/FolderViewModes.h"
#include "folderview/ViewRule.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace kaede {

class SettingsFolder;

// The folder display rules ("フォ設定.txt"), kept for the whole run and written after every change.
// Extension rules pick the mode by the folder's focused item; a rule for the folder itself wins.
class FolderViewTable : public QObject {
    Q_OBJECT
public:
    // The file keeps this many rules; the table holds no more, so that what the user sees is
    // what the next start reads.
    static constexpr int kCapacity = 1001;

    explicit FolderViewTable(SettingsFolder &settings, QObject *parent = nullptr);

    static QList<ViewRule> defaultRules();
    // The rule's line in the file: its key and mode between the three markers.
    static QString recordLine(const ViewRule &rule);
    // The rules of the lines up to the first empty line or the first line that lacks a marker or
    // has them out of order.
    static QList<ViewRule> parse(const QStringList &lines);

    // Start-up: reads the file; a new or empty file gets the default rules, written at once.
    void load();

    const QList<ViewRule> &rules() const { return m_rules; }
    int count() const { return static_cast<int>(m_rules.size()); }
    // Replaces the rules (the first kCapacity of them) and writes the file.
    void setRules(const QList<ViewRule> &rules);
    void resetToDefaults() { setRules(defaultRules()); }

    // The mode for a folder whose focused item is `focusedItemPath` (a full path); NoMode when
    // the folder is empty or no rule applies.
    FolderViewModes::Mode modeFor(const QString &focusedItemPath) const;

Q_SIGNALS:
    void changed();

private:
    void save();

    SettingsFolder &m_settings;
    QList<ViewRule> m_rules;
};

} // namespace kaede
