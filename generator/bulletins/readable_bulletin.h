#pragma once

#include "holiday_bulletin.h"

namespace jubilaire {

// A bulletin written readably in UTF-8 (box and block characters as
// themselves) as the code page 437 bytes that the files hold.
HolidayBulletin encodedBulletin(const HolidayBulletin& readable);

}  // namespace jubilaire
