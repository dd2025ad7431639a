// Saving the registration list with 101 entries: the names file, the addresses file and the
// regenerated page, as every change of the list does. The reference, measured in the same run,
// is a plain write of the very same bytes to three files (no page building, no safe replace).
//
//   bench_registration [runs]     (default 300; prints the medians in milliseconds and the ratio)

#include "SilentServices.h"
#include "browser/PlayerEmbedSettings.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationPage.h"
#include "browser/RegistrationTexts.h"
#include "browser/SiteAddresses.h"
#include "platform/TextCodec.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kaede;
namespace rtexts = kaede::browserTexts::registration;

namespace {

// A list as users keep it: sites, folders, pictures and some videos, with Japanese names.
QList<RegistrationEntry> typicalEntries(const SiteAddresses &sites)
{
    // Cycles four kinds of address by i % 4, so the 101 entries hold 26 web pages (i = 0, 4, …
    // 100) and 25 each of folders, YouTube and niconico addresses.
    QList<RegistrationEntry> entries;
    for (int i = 0; i < 101; ++i) {
        QString address;
        switch (i % 4) {
        case 0:
            address = QStringLiteral("https://example.org/page/%1.html").arg(i);
            break;
        case 1:
            address = QStringLiteral("/home/user/音楽/フォルダ%1").arg(i);
            break;
        case 2:
            address = sites.youtube + QStringLiteral("watch?v=video%1&feature=share").arg(i);
            break;
        default:
            address = sites.niconico + QStringLiteral("watch/sm%1").arg(i);
        }
        // Every name carries "<b>", so each page is built from names holding angle brackets as
        // well as Japanese text.
        entries.append({address, QStringLiteral("登録したサイトの名前 %1 <b>").arg(i)});
    }
    return entries;
}

// Takes the vector by value, so sorting leaves the caller's samples in run order; for an even
// count it returns the upper middle, e.g. 300 runs give index 150. It is never empty here because
// runs is at least 5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The reference write only truncates and writes in place, with no temporary file or rename; a file
// that fails to open is skipped without notice.
void plainWrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A count below 5, or an argument that is not a number (toInt gives 0), becomes 5.
    const int runs = argc > 1 ? std::max(5, QString::fromLocal8Bit(argv[1]).toInt()) : 300;

    QTemporaryDir dir;
    bench::SilentServices silent;
    Services &services = silent.services;
    SettingsFolder settings(QDir(dir.path()).filePath(SettingsFolder::folderName()), dir.path(),
                            &silent.prompter);
    LastRunFile lastRun(settings.filePath(rtexts::pageFile()), dir.path(), 148);
    EmbedSettings embed;
    const SiteAddresses sites;
    // The list files and the page are read back from the settings folder right after the entries
    // are set, so the reference writes exactly what a save produced.
    RegistrationList list(settings, lastRun.values(), embed, sites, services);
    list.setEntries(typicalEntries(sites));

    const QString names = settings.filePath(rtexts::namesFile());
    const QString addresses = settings.filePath(rtexts::addressesFile());
    const QString page = settings.filePath(rtexts::pageFile());
    auto bytesOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray nameBytes = bytesOf(names);
    const QByteArray addressBytes = bytesOf(addresses);
    const QByteArray pageBytes = bytesOf(page);
    const QString referenceFolder = QDir(dir.path()).filePath(QStringLiteral("reference"));
    QDir().mkpath(referenceFolder);

    std::vector<double> saves, references, builds;
    QElapsedTimer timer;
    // Each run times the save, then the plain write, then the page build, so all three see the
    // same list and the same disk state.
    for (int run = 0; run < runs; ++run) {
        timer.start();
        list.save();
        saves.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        plainWrite(referenceFolder + QStringLiteral("/names"), nameBytes);
        plainWrite(referenceFolder + QStringLiteral("/addresses"), addressBytes);
        plainWrite(referenceFolder + QStringLiteral("/page"), pageBytes);
        references.push_back(timer.nsecsElapsed() / 1e6);

        // The share of the page text and its encoding, without any file.
        timer.start();
        // The sources are gathered inside the timed span, so copying the entries counts toward the
        // build figure.
        const RegistrationPage::Sources sources{list.entries(), lastRun.values().templatePieces,
                                                embed.values(), sites};
        const QByteArray built = TextCodec::encode(RegistrationPage::pageText(sources));
        builds.push_back(timer.nsecsElapsed() / 1e6);
        // If the freshly built page differs in size from the saved one, the benchmark exits with 1
        // and prints nothing, since the build figure would not describe the saved page.
        if (built.size() != pageBytes.size())
            return 1;
    }

    const double save = median(saves);
    const double reference = median(references);
    std::printf("entries %d, page %lld bytes, %d runs\n", list.count(),
                static_cast<long long>(pageBytes.size()), runs);
    std::printf("save (2 list files + page, atomic): median %.3f ms\n", save);
    std::printf("reference (plain write of the same bytes): median %.3f ms\n", reference);
    std::printf("of which building and encoding the page text: median %.3f ms\n", median(builds));
    // The 5 ms target is checked against the median save alone; the ratio to the plain write is
    // only printed.
    std::printf("ratio %.2f; target median <= 5 ms: %s\n", save / reference,
                save <= 5.0 ? "met" : "missed");
    return 0;
}
