#include "plain_text.h"

namespace jubilaire {

// As Notepad and the type command expect.
const std::string_view plainTextLineEnd = "\r\n";

}  // namespace jubilaire
