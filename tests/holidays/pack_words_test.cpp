/*
 * Text fields of a pack are put through their limits by building a small pack round one field at a
 * time. packWith writes the pack and works out the line and column of the field's value, causeOf
 * reads it and returns the error text, and the tests compare the two in full. The last test looks
 * at the finished RIP lines instead, to see how shown text is escaped.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "file_error.h"
#include "holiday_pack.h"

namespace jubilaire {
namespace {

// Stands in for the file reader, as these packs name no files; a call to it would end in an error.
std::string noFile(std::string_view path) { throw fileError(path, "No such file or directory"); }

// A text field of a pack: its table, the entry that causes name, and the other
// keys that table needs, in the order they are written.
struct Field {
  std::string table;
  std::string entry;
  std::string key;
  std::vector<std::pair<std::string, std::string>> keys;
};

// An empty value marks a key that is left out unless it is the field being tested. The order
// counts too, since it sets the line on which each key is written.
const std::vector<std::pair<std::string, std::string>> holidayKeys = {
    {"key", "day"}, {"name", "Day"}, {"date", "06-01"}, {"headline", ""}, {"words", "DAY"}, {"text", ""}};
const std::vector<std::pair<std::string, std::string>> boardKeys = {
    {"name", "Board"}, {"anniversary", "07-08"}, {"location", "Here"}, {"address", ""}};

// The limit and RIP tests pick fields by index, so a new entry belongs at the end, or those
// indexes must move with it.
const Field fields[] = {
    {"[[holiday]]", "holiday 'day'", "name", holidayKeys},
    {"[[holiday]]", "holiday 'day'", "headline", holidayKeys},
    {"[[holiday]]", "holiday 'day'", "words", holidayKeys},
    {"[[holiday]]", "holiday 'day'", "text", holidayKeys},
    {"[board]", "board", "name", boardKeys},
    {"[board]", "board", "location", boardKeys},
    {"[board]", "board", "address", boardKeys},
};

std::string inQuotes(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '\\' || c == '"' ? std::string("\\") + c : std::string(1, c);
  return quoted + "\"";
}

// The pack with the field holding `value` (a TOML string's inside, escapes as
// written) and the place of that value.
std::pair<std::string, std::string> packWith(const Field& field, const std::string& value) {
  // For "headline" the lines are the header, key, name, date and then the field, so its place is
  // p.toml:5:12: eight letters, then " = ", then the quote at column 8 + 4.
  std::string pack = field.table + "\n";
  std::string place;
  int line = 2;
  for (const auto& [key, otherwise] : field.keys) {
    if (key == field.key) {
      place = "p.toml:" + std::to_string(line) + ":" + std::to_string(key.size() + 4);
      pack += key + " = \"" + value + "\"\n";
    } else if (!otherwise.empty()) {
      pack += key + " = " + inQuotes(otherwise) + "\n";
    } else {
      continue;
    }
    ++line;
  }
  return {pack, place};
}

// An empty result means that the pack was accepted. An exception of another type passes through
// and fails the test.
std::string causeOf(const std::string& pack) {
  try {
    readHolidayPack(pack, "p.toml", noFile);
    return "";
  } catch (const PackError& error) {
    return error.what();
  }
}

// A pack's words reach bulletins and causes as text only.
TEST(PackWords, EveryTextFieldRefusesControlCharacters) {
  const std::pair<std::string, std::string> controls[] = {
      {"\\u0000", "U+0000"}, {"\\t", "U+0009"},     {"\\u001b[2J", "U+001B"}, {"\\u001a", "U+001A"},
      {"\\u007f", "U+007F"}, {"\\u0085", "U+0085"}, {"\\u009b", "U+009B"},
  };
  for (const Field& field : fields) {
    for (const auto& [written, shown] : controls) {
      SCOPED_TRACE(field.entry + " " + field.key + " " + shown);
      const auto [pack, place] = packWith(field, "A" + written + "B");
      EXPECT_EQ(causeOf(pack), place + ": " + field.entry + ": '" + field.key + "' holds the control character " +
                                   shown + "; it must be text alone");
    }
  }
}

// Each limit keeps every line the field reaches, the countdown's too, within 79
// columns; art, narrower, has a finer check of its own.
TEST(PackWords, EveryTextFieldHasALengthLimit) {
  struct Limit {
    const Field& field;
    // The greatest length accepted; one more character is refused.
    size_t longest;
    // Set where a row of letters at the limit would be too wide once drawn, so that only the
    // refusal above the limit is tested.
    bool drawnAsArt;
  };
  const Limit limits[] = {{fields[0], 64, false},
                          {fields[1], 79, false},
                          {fields[2], 79, true},
                          {fields[3], 79, false},
                          {fields[4], 49, true}};
  for (const Limit& limit : limits) {
    const Field& field = limit.field;
    SCOPED_TRACE(field.entry + " " + field.key);
    const std::string longest(limit.longest, 'a');
    if (!limit.drawnAsArt) {
      EXPECT_EQ(causeOf(packWith(field, longest).first), "");
    }
    // One letter past the limit: a holiday's name of 65 is refused with "at most 64 fit".
    const auto [tooLong, place] = packWith(field, longest + "a");
    const std::string length = std::to_string(limit.longest + 1);
    const std::string why = field.key == "text" ? "the text '" + longest + "a' is " + length + " columns wide; 79 fit"
                                                : "'" + field.key + "' is " + length + " characters long; at most " +
                                                      std::to_string(limit.longest) + " fit";
    EXPECT_EQ(causeOf(tooLong), place + ": " + field.entry + ": " + why);
  }
}

// RIPscrip's "|", "\\" and "!" in a shown field reach the RIP file escaped.
TEST(PackWords, RipMetacharactersAreTextInTheRipFile) {
  // Two layers of escapes: TOML receives A|*B\\C! and the field's value is A|*B\C!, which the RIP
  // file must hold as A\|*B\\C\!.
  const std::string written = "A|*B\\\\C!";
  const std::string escaped = "A\\|*B\\\\C\\!";
  for (const Field& field : {fields[1], fields[3], fields[5], fields[6]}) {
    SCOPED_TRACE(field.entry + " " + field.key);
    const HolidayPacks packs = readHolidayPack(packWith(field, written).first, "p.toml", noFile);
    std::string rip;
    for (const std::string& line : packs.holidays.front().bulletin(2026).lines.ripLines) rip += line;
    const size_t text = rip.find(escaped);
    ASSERT_NE(text, std::string::npos) << rip;
    // The escaped text itself contains "|*", so it is taken out before the search; a "|*" that
    // remains would be the field's text in a place where it was not escaped.
    EXPECT_EQ(rip.erase(text, escaped.size()).find("|*"), std::string::npos) << rip;
  }
}

}  // namespace
}  // namespace jubilaire
