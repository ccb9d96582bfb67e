// Any bytes as a holiday pack: reading it either gives holidays whose dates and
// bulletins can be asked for, with the pack's words in them as text only, or
// one PackError; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bulletin_text_checks.h"
#include "countdown.h"
#include "file_error.h"
#include "holiday_calendar.h"
#include "holiday_pack.h"

namespace {

// The files a pack names are not there: a named file is a bad pack.
std::string noFile(std::string_view path) { throw jubilaire::fileError(path, "No such file or directory"); }

// Read for every region, and for one, as jubl-preview --check and JUBL --region read it.
void readAndDraw(std::string_view bytes, jubilaire::PackScope scope) {
  try {
    const jubilaire::HolidayPacks packs = jubilaire::readHolidayPack(bytes, "fuzz.toml", noFile, scope, "CA-ON");
    const jubilaire::HolidayCalendar calendar(jubilaire::Calendar::Rules, packs.holidays,
                                              scope == jubilaire::PackScope::Region ? "CA-ON" : "");
    for (const jubilaire::HolidayEntry& holiday : calendar.holidays()) {
      for (const int year : {1, 2026, 9999})
        if (calendar.firstDayIn(holiday, year)) holiday.bulletin(year);
    }
    for (const jubilaire::HolidayEntry& holiday : packs.holidays)
      if (holiday.on) jubilaire::checkBulletinText(holiday.bulletin(2026).lines);
    calendar.findHoliday("12-31-9999");
    jubilaire::checkPlainLine(jubilaire::countdownLine(calendar, "12-31-2026"));
  } catch (const jubilaire::PackError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readAndDraw(bytes, jubilaire::PackScope::Every);
  readAndDraw(bytes, jubilaire::PackScope::Region);
  return 0;
}
