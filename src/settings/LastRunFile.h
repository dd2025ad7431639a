#pragma once

#include "settings/LineFile.h"

#include <QString>
#include <QStringList>

namespace kaede {

// "前回.txt": the options, the home address, the font size, the resume state and the pieces of
// the registration page, 30 lines. Holds the values; the window and the subsystems read and set
// them, and the file is written at exit and after a reset.
class LastRunFile {
public:
    static QString fileName() { return QStringLiteral("前回.txt"); }
    static constexpr int kLineCount = 30;
    static constexpr int kTemplatePieceCount = 8;

    struct Values {
        bool startInSongList = true;                  // 0
        bool startInAllPanes = false;                 // 1
        bool repeatOne = false;                       // 2
        bool repeatAll = true;                        // 3
        bool random = false;                          // 4
        bool playOnDrop = true;                       // 5
        bool showFolderNames = true;                  // 6
        bool resumeAtStart = true;                    // 7
        bool askResumeAtExit = false;                 // 8
        bool neverResume = false;                     // 9
        QString homeAddress;                          // 10, empty = not set
        QString fontSize = QStringLiteral("11");      // 11
        bool normalPlay = false;                      // 12
        bool resumeFlag = true;                       // 13
        int currentIndex = 0;                         // 14
        double position = 0;                          // 15
        bool startInTray = false;                     // 16
        QString secondPath;                           // 17, carried over
        double fontBarEnd = 0;                        // 18
        bool bookmarksInOrder = true;                 // 19
        QString hideScrollBars = QStringLiteral("1"); // 20
        QStringList templatePieces;                   // 21..28
        bool swapped = false;                         // 29
    };

    // `registrationPage` is the default home address; `programFolder` holds readme.htm;
    // `fontBarUnit` is the unit of the font-size bar (its default end is two units).
    LastRunFile(const QString &registrationPage, const QString &programFolder, int fontBarUnit);

    Values &values() { return m_values; }
    const Values &values() const { return m_values; }

    Values defaults() const;
    static QStringList defaultTemplatePieces(const QString &programFolder);
    void resetToDefaults() { m_values = defaults(); }

    // Applies the lines in file order onto the current values and stops at the first line that is
    // not a valid number or flag. Returns the number of lines applied.
    int apply(const LineFile &file);
    // The 30 lines; lines 14 and 15 are "0" when the resume flag is off.
    LineFile toFile() const;

private:
    Values m_values;
    QString m_registrationPage;
    QString m_programFolder;
    int m_fontBarUnit;
};

// Conversions of settings text as the files were always read: numbers may carry spaces and a
// fraction (whole numbers round), flags are "True"/"False" or a number (non-zero is true).
namespace SettingsText {
bool toNumber(const QString &text, double *value);
bool toWholeNumber(const QString &text, int *value);
bool toFlag(const QString &text, bool *value);
// A check box value: 0 clear, 1 checked, 2 (greyed) reads as checked.
bool toCheck(const QString &text, bool *value);
QString fromCheck(bool checked);
QString fromFlag(bool flag);
QString fromNumber(double value);
QString fromOptional(const QString &text);
QString toOptional(const QString &text);
} // namespace SettingsText

} // namespace kaede
