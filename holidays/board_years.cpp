/*
 * Reads anniversary dates, with or without a founding year, and puts a number of years into texts
 * as a plain figure or as an ordinal. The ordinal's ending comes from a table that pairs each
 * language code with a suffix function, and the same table answers which languages are known.
 */
#include "board_years.h"

#include <algorithm>

#include "date_rule.h"

namespace jubilaire {

namespace {

std::string english(int n) {
  // The last two digits decide first: 11, 12, 13 and 111 take "th", while 21 takes "st".
  const int tens = n % 100, units = n % 10;
  if (tens >= 11 && tens <= 13) return "th";
  return units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
}
std::string french(int n) { return n == 1 ? "er" : "e"; }
std::string dutch(int) { return "e"; }
std::string withPoint(int) { return "."; }
std::string swedish(int n) {
  const int tens = n % 100, units = n % 10;
  // 1, 2, 21 and 22 take ":a"; 11 and 12 take ":e" like the rest.
  return (units == 1 || units == 2) && tens != 11 && tens != 12 ? ":a" : ":e";
}
std::string masculineOrdinal(int) { return "º"; }

struct Language {
  std::string_view code;
  std::string (*suffix)(int number);
};

// The first entry is the fallback of ordinalIn, so English must stay in front.
constexpr Language languages[] = {
    {"en", english},   {"fr", french},           {"de", withPoint},        {"nl", dutch},
    {"sv", swedish},   {"da", withPoint},        {"nb", withPoint},        {"nn", withPoint},
    {"fi", withPoint}, {"es", masculineOrdinal}, {"it", masculineOrdinal}, {"pt", masculineOrdinal},
};

const Language* languageNamed(std::string_view code) {
  const auto found = std::ranges::find(languages, code, &Language::code);
  return found == std::end(languages) ? nullptr : found;
}

void replaceAll(std::string& text, std::string_view from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement is never searched again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

bool isPackLanguage(std::string_view language) { return languageNamed(language) != nullptr; }

std::string packLanguages() {
  std::string list;
  for (const Language& language : languages) list += (list.empty() ? "" : ", ") + std::string(language.code);
  return list;
}

std::string ordinalIn(std::string_view language, int number) {
  const Language* chosen = languageNamed(language);
  // An unknown language gets the English ending: 22 becomes "22nd", while "sv" gives "22:a".
  return std::to_string(number) + (chosen ? chosen : &languages[0])->suffix(number);
}

std::string withYears(std::string_view text, int years, std::string_view language) {
  std::string out(text);
  replaceAll(out, "{years}", std::to_string(years));
  replaceAll(out, "{nth}", ordinalIn(language, years));
  return out;
}

bool usesYears(std::string_view text) {
  return text.find("{years}") != std::string_view::npos || text.find("{nth}") != std::string_view::npos;
}

std::optional<Anniversary> datedAnniversary(int y, unsigned m, unsigned d) {
  using namespace std::chrono;
  const year_month_day date{year{y}, month{m}, day{d}};
  // Rejects days that the year does not have, such as 29 February 2023, and years outside 1 to
  // 9999.
  if (!date.ok() || y < 1 || y > 9999) return std::nullopt;
  return Anniversary{month{m} / day{d}, y};
}

std::optional<Anniversary> anniversaryOf(std::string_view text) {
  // A text that reads whole as month and day carries no year.
  if (const std::optional<std::chrono::month_day> monthDay = readMonthDay(text)) return Anniversary{*monthDay, {}};
  // The length is tested first, which keeps text[4] in bounds, and the digit test means std::stoi
  // below cannot throw. "1987-06-14" splits into 1987 and "06-14".
  const bool dated = text.size() == 10 && text[4] == '-' &&
                     std::ranges::all_of(text.substr(0, 4), [](char c) { return c >= '0' && c <= '9'; });
  const std::optional<std::chrono::month_day> monthDay = dated ? readMonthDay(text.substr(5)) : std::nullopt;
  if (!monthDay) return std::nullopt;
  // The day is checked again together with its year, since month and day alone cannot settle 29
  // February.
  return datedAnniversary(std::stoi(std::string(text.substr(0, 4))), static_cast<unsigned>(monthDay->month()),
                          static_cast<unsigned>(monthDay->day()));
}

}  // namespace jubilaire
