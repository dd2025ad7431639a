#pragma once

namespace kaede {

// The sites a keyword can be searched on, in the order of the search window's option buttons and
// of the Enter-key site lines of "オプ.txt".
enum class WebSearchSite { Google = 0, Niconico = 1, Youtube = 2 };

inline constexpr int kWebSearchSiteCount = 3;

} // namespace kaede
