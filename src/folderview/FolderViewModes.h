#pragma once

#include <QString>
#include <QStringList>

// The view modes of the folder view, by the names the rules store and the numbers the view takes.
namespace kaede::FolderViewModes {

enum Mode {
    NoMode = 0,
    Icons = 2,
    List = 3,
    Details = 4,
    Thumbnails = 5,
    Tiles = 6,
};

// The names in the order every mode picker lists them.
QStringList pickerNames();
// The picker's default, and what it is reset to after a wrong entry: "詳細".
constexpr int kDefaultPickerIndex = 4;

// NoMode for a text that is none of the five names.
Mode numberOf(const QString &name);
bool isModeName(const QString &name);

} // namespace kaede::FolderViewModes
