/*
 * Supplies the line end that plain-text output uses on POSIX.
 */
#include "plain_text.h"

namespace jubilaire {

const std::string_view plainTextLineEnd = "\n";

}  // namespace jubilaire
