#pragma once

#include "bulletin_description.h"
#include "holiday_bulletin.h"

namespace jubilaire {

// A bulletin's files drawn from its description, as the code page 437 bytes
// that they hold. Throws std::invalid_argument naming a malformed description.
HolidayBulletin renderedBulletin(const BulletinDescription& description);

}  // namespace jubilaire
