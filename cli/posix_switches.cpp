/*
 * Passes the arguments through, so "/?" stays an ordinary word here.
 */
#include "native_switches.h"

namespace jubilaire {

std::vector<std::string> withNativeSwitches(std::vector<std::string> arguments) { return arguments; }

}  // namespace jubilaire
