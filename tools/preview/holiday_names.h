#pragma once

#include <string_view>

#include "calendar.h"

namespace jubilaire {

// How the preview names a holiday; "no holiday" for Holiday::None.
std::string_view holidayName(Holiday holiday);

}  // namespace jubilaire
