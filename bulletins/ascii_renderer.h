#pragma once

#include "bulletin_description.h"

#include <string>
#include <vector>

namespace jubilaire {

// The plain text lines of a bulletin, in readable UTF-8: each row's pieces at
// their columns, blanks between them and none at the end.
std::vector<std::string> asciiLines(const BulletinDescription& description);

}  // namespace jubilaire
