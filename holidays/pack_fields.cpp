/*
 * Turns a pack's TOML into checked C++ values and throws a PackError at the first fault. parsed()
 * must run first: it turns the text into ASCII, blanks out other regions' holidays and gives the
 * result to toml++. The conversion stays in ascii_, through which place() maps every position
 * toml++ reports back to the pack as written. The field readers then look a key up in a table: a
 * missing optional key gives an empty result or the caller's default, while a value of the wrong
 * kind or size ends in fail().
 */
#include "pack_fields.h"

#include <algorithm>
#include <variant>

#include "colors.h"
#include "countdown.h"
#include "holiday_pack.h"
#include "nearest_name.h"
#include "pack_text.h"
#include "region_tables.h"
#include "toml_cause.h"
#include "utf8_cells.h"

namespace jubilaire {

namespace {

// The messages in textLine and textLines spell this number out as "four" and must change with it.
constexpr size_t mostTextLines = 4;
constexpr std::string_view anniversaryOf = "Anniversary of ";

// The longest text a field may hold, in characters, so that every line it
// reaches fits 79 columns: a holiday's name follows "366 days until " in the
// countdown, and the board's name follows "Anniversary of " there. Art and the
// address line have finer checks of their own.
struct TextLimit {
  std::string_view entry;  // how the entry's name begins
  std::string_view key;
  size_t longest;
};
// "Anniversary of " has 15 characters, so a board's name may be 15 shorter than a holiday's.
constexpr TextLimit textLimits[] = {
    {"holiday", "name", longestCountdownName}, {"holiday", "headline", widestTextLine},
    {"holiday", "words", widestTextLine},      {"board", "name", longestCountdownName - anniversaryOf.size()},
    {"board", "headline", widestTextLine},     {"board", "words", widestTextLine},
};

// The entry is matched by its beginning, so a name that goes on after "holiday" still finds that
// entry's limits, while the key must match whole. nullopt means that this table sets no limit.
std::optional<size_t> longestText(std::string_view entry, std::string_view key) {
  for (const TextLimit& limit : textLimits)
    if (entry.starts_with(limit.entry) && key == limit.key) return limit.longest;
  return std::nullopt;
}

// The text's line of that number, counted from 1.
std::string_view lineOf(std::string_view text, int number) {
  for (int line = 1; line < number && !text.empty(); ++line) {
    const size_t end = text.find('\n');
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

}  // namespace

PackFields::PackFields(std::string_view fileName) : fileName_(fileName) {}

// Throws PackError from each of its steps, so callers need not know toml++'s own exception. The
// table returned belongs to the caller, but places in it can be mapped only while this object
// still holds the same conversion.
toml::table PackFields::parsed(std::string_view text, std::string_view region, std::set<std::string>& named) {
  std::variant<AsciiToml, AsciiTomlFault> converted = asciiToml(text);
  if (const AsciiTomlFault* fault = std::get_if<AsciiTomlFault>(&converted))
    throw PackError(fileName_, place(fault->place) + ": " + fault->what);
  // Stored before anything is parsed, because the catch block below already needs its map of
  // places.
  ascii_ = std::get<AsciiToml>(std::move(converted));
  // Blanking keeps the number of lines, so originalPlace still fits the shorter text. An empty
  // region leaves every holiday in.
  if (!region.empty()) ascii_.toml = withoutOtherRegions(ascii_.toml, region, named);
  try {
    return toml::parse(ascii_.toml, fileName_);
  } catch (const toml::parse_error& error) {
    // toml++ counts in the ASCII text, whose columns can differ from those the pack's author sees.
    const TextPlace where = ascii_.originalPlace(
        {static_cast<int>(error.source().begin.line), static_cast<int>(error.source().begin.column)});
    int column = where.column;
    // The search runs on the original text, since `where` is already a place in it; toml++'s
    // description serves when no cause is found.
    if (const std::optional<std::string> cause = unquotedValueCause(lineOf(text, where.line), column))
      throw PackError(fileName_, place(TextPlace{where.line, column}) + ": " + *cause);
    throw PackError(fileName_, place(where) + ": " + std::string(error.description()));
  }
}

std::string PackFields::place(TextPlace where) const {
  return fileName_ + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
}

// For places that come from toml++. A TextPlace passed to the other overload must already be one
// in the pack's own text, or it would be reported unmapped.
std::string PackFields::place(const toml::source_region& where) const {
  return place(ascii_.originalPlace({static_cast<int>(where.begin.line), static_cast<int>(where.begin.column)}));
}

// It never returns, so callers may use a value straight after the check that calls this.
void PackFields::fail(const toml::node& where, std::string_view entry, const std::string& what) const {
  throw PackError(fileName_, place(where.source()) + ": " + std::string(entry) + ": " + what);
}

// The reference points into the node, so it lasts only as long as the table that holds it.
const toml::table& PackFields::tableAt(const toml::node& node, std::string_view name) const {
  const toml::table* table = node.as_table();
  if (!table) fail(node, name, "'" + std::string(name) + "' must be a table");
  return *table;
}

void PackFields::checkKeys(const toml::table& table, std::string_view entry,
                           std::span<const std::string_view> known) const {
  for (const auto& [key, value] : table) {
    if (std::ranges::find(known, key.str()) != known.end()) continue;
    const std::string_view nearest = nearestName(key.str(), known);
    // The place is that of the key, not of its value, so this throws by itself instead of going
    // through fail(), which takes a node.
    throw PackError(fileName_, place(key.source()) + ": " + std::string(entry) + ": unknown key '" +
                                   std::string(key.str()) + "'" +
                                   (nearest.empty() ? "" : " (did you mean '" + std::string(nearest) + "'?)"));
  }
}

// A text; one that a bulletin shows must have its characters in code page 437.
std::optional<std::string> PackFields::text(const toml::table& table, std::string_view key, std::string_view entry,
                                            bool shown) const {
  const toml::node* node = table.get(key);
  if (!node) return std::nullopt;
  // value_exact converts nothing, so a number is refused here, not turned into text.
  const std::optional<std::string> value = node->value_exact<std::string>();
  if (!value) fail(*node, entry, "'" + std::string(key) + "' must be a text in quotes");
  // This comes before the code page test, whose message repeats the value: a line break in it
  // would otherwise split the one-line error.
  if (const std::string control = controlCharacterIn(*value); !control.empty())
    fail(*node, entry, "'" + std::string(key) + "' holds the control character " + control + "; it must be text alone");
  // Counted with cellCount, not size(), because an "é" takes two bytes in UTF-8 but one place on
  // the screen.
  if (const std::optional<size_t> longest = longestText(entry, key); longest && cellCount(*value) > *longest)
    fail(*node, entry,
         "'" + std::string(key) + "' is " + std::to_string(cellCount(*value)) + " characters long; at most " +
             std::to_string(*longest) + " fit");
  if (shown && !showsInCp437(*value))
    fail(*node, entry, "'" + *value + "' has a character that code page 437 cannot show");
  return value;
}

// Adds to the checks of text() that the key is there and not empty. A missing key has no node to
// point at, so its error gives the place of the whole table.
std::string PackFields::requiredText(const toml::table& table, std::string_view key, std::string_view entry,
                                     bool shown) const {
  const std::optional<std::string> value = text(table, key, entry, shown);
  if (!value) fail(table, entry, "'" + std::string(key) + "' is missing");
  if (value->empty()) fail(*table.get(key), entry, "'" + std::string(key) + "' is empty");
  return *value;
}

std::optional<int> PackFields::integer(const toml::table& table, std::string_view key, std::string_view entry,
                                       int least, int most) const {
  const toml::node* node = table.get(key);
  if (!node) return std::nullopt;
  const std::optional<int64_t> value = node->value_exact<int64_t>();
  // Compared as 64 bits before the cast below, so 5000000000 is refused, not cut down to some
  // other int. Both bounds are allowed values.
  if (!value || *value < least || *value > most)
    fail(*node, entry,
         "'" + std::string(key) + "' must be a number from " + std::to_string(least) + " to " + std::to_string(most));
  return static_cast<int>(*value);
}

std::optional<bool> PackFields::boolean(const toml::table& table, std::string_view key, std::string_view entry) const {
  const toml::node* node = table.get(key);
  if (!node) return std::nullopt;
  const std::optional<bool> value = node->value_exact<bool>();
  if (!value) fail(*node, entry, "'" + std::string(key) + "' must be true or false");
  return value;
}

// A number out of range, such as -1, falls through to the name test, fails that as well and
// reaches the one message that covers every fault.
int PackFields::colour(const toml::node& node, std::string_view entry, std::string_view key) const {
  if (const auto number = node.value_exact<int64_t>(); number && *number >= 0 && *number <= white)
    return static_cast<int>(*number);
  if (const auto name = node.value_exact<std::string>())
    if (const std::optional<int> named = colourNamed(*name)) return *named;
  fail(node, entry, "'" + std::string(key) + "' must be a colour from 0 to 15 or its name, such as \"light-cyan\"");
}

// `otherwise` stands in only for a missing key; a colour that is there but wrong still throws.
int PackFields::colour(const toml::table& table, std::string_view key, std::string_view entry, int otherwise) const {
  const toml::node* node = table.get(key);
  return node ? colour(*node, entry, key) : otherwise;
}

// A single colour counts as a list of one, so 12 and [12] both give {12}. A missing key and an
// empty list both give an empty vector.
std::vector<int> PackFields::colours(const toml::table& table, std::string_view key, std::string_view entry) const {
  const toml::node* node = table.get(key);
  if (!node) return {};
  const toml::array* list = node->as_array();
  if (!list) return {colour(*node, entry, key)};
  std::vector<int> chosen;
  for (const toml::node& item : *list) chosen.push_back(colour(item, entry, key));
  return chosen;
}

// Takes a node, not a key, because a line may be an item of a list. It makes the same checks as
// text(), with the width last.
std::string PackFields::textLine(const toml::node& node, std::string_view entry) const {
  const std::optional<std::string> line = node.value_exact<std::string>();
  if (!line) fail(node, entry, "'text' must be a text or a list of up to four texts");
  if (const std::string control = controlCharacterIn(*line); !control.empty())
    fail(node, entry, "'text' holds the control character " + control + "; it must be text alone");
  if (!showsInCp437(*line)) fail(node, entry, "'" + *line + "' has a character that code page 437 cannot show");
  checkWidth(node, entry, "text", *line);
  return *line;
}

// The message repeats the whole line, so textLine rules out control characters before it calls
// this.
void PackFields::checkWidth(const toml::node& node, std::string_view entry, std::string_view what,
                            const std::string& line) const {
  if (cellCount(line) > widestTextLine)
    fail(node, entry,
         "the " + std::string(what) + " '" + line + "' is " + std::to_string(cellCount(line)) + " columns wide; " +
             std::to_string(widestTextLine) + " fit");
}

std::vector<std::string> PackFields::textLines(const toml::table& table, std::string_view entry) const {
  const toml::node* node = table.get("text");
  if (!node) return {};
  const toml::array* list = node->as_array();
  if (!list) return {textLine(*node, entry)};
  // The count is checked before any item is read, so a list of five is reported as too long even
  // if its first line is faulty too.
  if (list->size() > mostTextLines) fail(*node, entry, "'text' has more than four lines");
  std::vector<std::string> lines;
  for (const toml::node& item : *list) lines.push_back(textLine(item, entry));
  return lines;
}

}  // namespace jubilaire
