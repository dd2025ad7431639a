#pragma once

// A settings folder, the last-run values, the video settings and a registration list wired the
// way the program wires them, in a temporary folder; shared by the registration tests.

#include "browser/PlayerEmbedSettings.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationPrompt.h"
#include "browser/RegistrationTexts.h"
#include "browser/SiteAddresses.h"
#include "platform/TextCodec.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>

#include <memory>

namespace kaede::test {

// Answers the register dialog from a queue of choices and records the proposed names.
class ScriptedRegistrationPrompt final : public RegistrationPrompt {
public:
    RegisterChoice askToRegister(const QString &proposedName) override
    {
        proposedNames.append(proposedName);
        return choices.isEmpty() ? RegisterChoice() : choices.takeFirst();
    }
    static RegisterChoice confirmed(const QString &name, bool toList = true,
                                    bool toBookmarks = false)
    {
        return {false, toList, toBookmarks, name};
    }
    QList<RegisterChoice> choices;
    QStringList proposedNames;
};

// Video sites on the local machine, so nothing reaches the network.
inline SiteAddresses localSites()
{
    SiteAddresses sites;
    sites.youtube = "http://127.0.0.1:8001/yt/";
    sites.niconico = "http://127.0.0.1:8001/nico/";
    sites.niconicoEmbed = "http://127.0.0.1:8001/ext/";
    return sites;
}

struct RegistrationBed {
    QTemporaryDir dir;
    QString programFolder = dir.path();
    FakeServices fakes;
    // Failed writes are reported to the same prompter as the list's own messages.
    SettingsFolder settings{QDir(dir.path()).filePath(SettingsFolder::folderName()), dir.path(),
                            &fakes.prompter};
    LastRunFile lastRun{settings.filePath(browserTexts::registration::pageFile()), dir.path(), 148};
    EmbedSettings embed;
    SiteAddresses sites = localSites();
    std::unique_ptr<RegistrationList> list = makeList();

    std::unique_ptr<RegistrationList> makeList()
    {
        return std::make_unique<RegistrationList>(settings, lastRun.values(), embed, sites,
                                                  fakes.services);
    }
    // A restart: a new list reads what the files hold.
    std::unique_ptr<RegistrationList> reloaded()
    {
        auto fresh = makeList();
        fresh->load();
        return fresh;
    }
    QByteArray fileBytes(const QString &name) const { return readBytes(settings.filePath(name)); }
    QString fileText(const QString &name) const { return TextCodec::decode(fileBytes(name)); }
    QByteArray pageBytes() const { return fileBytes(browserTexts::registration::pageFile()); }
};

inline QList<RegistrationEntry> numberedEntries(int count)
{
    QList<RegistrationEntry> entries;
    for (int i = 0; i < count; ++i)
        entries.append({QString("/sites/%1").arg(i), QString("site %1").arg(i)});
    return entries;
}

} // namespace kaede::test
