#pragma once

#include <set>
#include <string>
#include <string_view>

namespace jubilaire {

// A pack's TOML, as asciiToml makes it, with each [[holiday]] table that its
// own plain `regions = ["..."]` line gives to other regions than `region`
// blanked out, line for line, so that toml++ need not read it and every place
// after it stays where it was. The regions of the tables blanked go into
// `named`. A table whose regions are written any other way is kept.
std::string withoutOtherRegions(std::string_view toml, std::string_view region, std::set<std::string>& named);

}  // namespace jubilaire
