#pragma once

#include "resources/maker_texts.h"

// The web view has no home or search page of its own; these stand in for them.
namespace browser {

// "Home" goes to the maker's site, the address the window opens with.
inline constexpr const char *kHomePage = maker::kUrl;
// "Search" goes to the search engine most of this program's users know.
inline constexpr char kSearchPage[] = "https://www.baidu.com/";

}  // namespace browser
