#pragma once

#include "holiday_bulletin.h"

namespace jubilaire {

// A bulletin written readably in UTF-8 (box and block characters as
// themselves) as the code page 437 bytes that the files hold.
HolidayBulletin encodedBulletin(const HolidayBulletin& readable);

// `lines` with `more` after them: a headline and the art below it, say.
std::vector<std::string> appendLines(std::vector<std::string> lines, const std::vector<std::string>& more);

}  // namespace jubilaire
