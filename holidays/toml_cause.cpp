/*
 * Explains a line that assigns an unquoted value by looking its key up in fixed lists of date,
 * text, boolean and number keys; the key alone picks the message, and the value's own form is not
 * checked against it.
 */
#include "toml_cause.h"

#include <algorithm>
#include <span>

namespace jubilaire {

namespace {

// The keys whose values are texts; a rule or a month-day among them is a date.
constexpr std::string_view dateKeys[] = {"date", "anniversary"};
constexpr std::string_view textKeys[] = {"key",      "name",    "headline", "words",    "style", "font", "text",
                                         "location", "address", "region",   "language", "ascii", "ansi", "rip"};

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

constexpr std::string_view booleanKeys[] = {"on", "countdown"};
constexpr std::string_view numberKeys[] = {"days", "from", "until", "font-index"};

bool among(std::span<const std::string_view> keys, std::string_view key) {
  return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

std::optional<std::string> unquotedValueCause(std::string_view line, int& column) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = trimmed(line.substr(0, equals));
  const std::string_view rest = line.substr(equals + 1);
  // Without a '#' the search gives npos and the whole rest is kept; cutting at a '#' inside quotes
  // does no harm, as a quoted value is told by its first character.
  const std::string_view value = trimmed(rest.substr(0, rest.find('#')));
  if (value.empty() || value[0] == '"' || value[0] == '\'' || value[0] == '[' || value[0] == '{') return std::nullopt;
  const std::string quoted = std::string(key) + " = \"" + std::string(value) + "\"";
  std::string cause;
  if (among(dateKeys, key))
    cause = "a date must be quoted: " + quoted;
  else if (among(textKeys, key))
    cause = "a text must be quoted: " + quoted;
  else if (among(booleanKeys, key))
    cause = "'" + std::string(key) + "' must be true or false";
  else if (among(numberKeys, key))
    cause = "'" + std::string(key) + "' must be a number, written in digits";
  else
    return std::nullopt;
  // Counted from 1: in "date = 07-04" the '=' has index 5 and one blank follows it, so 5 + 1 + 1 +
  // 1 gives 8. The value is not empty here, so the search succeeds.
  column = static_cast<int>(equals + 1 + rest.find_first_not_of(" \t")) + 1;
  return cause;
}

}  // namespace jubilaire
