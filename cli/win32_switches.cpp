/*
 * Rewrites words that are exactly "/?", searching the whole list when it holds no "--".
 */
#include <algorithm>

#include "native_switches.h"

namespace jubilaire {

std::vector<std::string> withNativeSwitches(std::vector<std::string> arguments) {
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  std::replace(arguments.begin(), end, std::string("/?"), std::string("--help"));
  return arguments;
}

}  // namespace jubilaire
