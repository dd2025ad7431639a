#pragma once

#include "folderview/FolderViewTexts.h"
#include "settings/SearchHistory.h"

namespace kaede {

// The search texts of the folder display settings ("FHS履歴のリスト.txt"), kept by the rules every
// search box of the program follows.
class FolderSearchHistory : public SearchHistory {
public:
    explicit FolderSearchHistory(SettingsFolder &settings)
        : SearchHistory(settings, folderviewTexts::searchHistoryFile())
    {
    }
};

} // namespace kaede
