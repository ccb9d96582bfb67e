#pragma once

#include <string>
#include <string_view>

namespace jubilaire {

// A text as a cause line shows it: control bytes, NULs and bytes that are no
// UTF-8 character escaped as C writes them ("\033", "\0"), so that nothing a
// file or a pack holds reaches a terminal raw or is cut short.
std::string shownText(std::string_view text);

}  // namespace jubilaire
