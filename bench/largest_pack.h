#pragma once

#include <string>

namespace jubilaire {

// The largest sample pack in a directory and the region its holidays name most
// often, the one whose run reads the most of it; empty when there is none.
struct PackRegion {
  std::string pack;
  std::string region;
};

PackRegion largestPackRegion(const std::string& directory);

}  // namespace jubilaire
