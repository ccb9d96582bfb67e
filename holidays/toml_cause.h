#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// What a pack's line that toml++ cannot read means to the one who wrote it,
// where toml++'s own words would mislead: a date or a text written without
// quotes, as in `date = 07-04`. nullopt where toml++'s words stand; otherwise
// `column` becomes the column of the value.
std::optional<std::string> unquotedValueCause(std::string_view line, int& column);

}  // namespace jubilaire
