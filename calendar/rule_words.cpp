/*
 * Holds the vocabulary of the date rules and the helpers that split and recognise their words.
 * Lookups compare exactly with small-letter tables, so text goes through ruleWordsOf first. The
 * same tables, together with the joining words, make up the list from which suggestions are drawn,
 * so a word added to a table is at once both understood and suggested. monthDayHint recognises
 * other ways to write a month-day, only to advise the MM-DD form.
 */
#include "rule_words.h"

#include <algorithm>
#include <utility>

namespace jubilaire {

using namespace std::chrono;

namespace {

struct Named {
  std::string_view word;
  unsigned value;
};

// The values are those std::chrono::weekday takes, with Sunday as 0. Several spellings may share a
// value.
constexpr Named weekdayWords[] = {{"sunday", 0}, {"monday", 1},   {"tuesday", 2}, {"wednesday", 3}, {"thursday", 4},
                                  {"friday", 5}, {"saturday", 6}, {"sun", 0},     {"mon", 1},       {"tue", 2},
                                  {"tues", 2},   {"wed", 3},      {"thu", 4},     {"thur", 4},      {"thurs", 4},
                                  {"fri", 5},    {"sat", 6}};
constexpr Named monthWords[] = {{"january", 1},   {"february", 2},  {"march", 3},  {"april", 4},     {"may", 5},
                                {"june", 6},      {"july", 7},      {"august", 8}, {"september", 9}, {"october", 10},
                                {"november", 11}, {"december", 12}, {"jan", 1},    {"feb", 2},       {"mar", 3},
                                {"apr", 4},       {"jun", 6},       {"jul", 7},    {"aug", 8},       {"sep", 9},
                                {"sept", 9},      {"oct", 10},      {"nov", 11},   {"dec", 12}};
constexpr Named ordinalWords[] = {{"first", 1}, {"second", 2}, {"third", 3}, {"fourth", 4}, {"fifth", 5},
                                  {"1st", 1},   {"2nd", 2},    {"3rd", 3},   {"4th", 4},    {"5th", 5}};
// "last" stands here and not among the ordinals because it has no number; the reader tests for it
// by itself.
constexpr std::string_view joiningWords[] = {"last", "of",   "in",     "before",   "after",   "on", "or",
                                             "if",   "else", "easter", "observed", "weekend", "to", "substitute"};

std::optional<unsigned> valueOf(std::span<const Named> names, std::string_view word) {
  const auto found = std::ranges::find(names, word, &Named::word);
  return found == names.end() ? std::nullopt : std::optional(found->value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A day of the month as people write it: "4", "04", "4th", "1st".
std::optional<unsigned> dayNumber(std::string_view word) {
  // The count of leading digits; whatever follows them is the suffix, so "4th" splits into "4" and
  // "th".
  const size_t digits = static_cast<size_t>(std::ranges::find_if_not(word, isDigit) - word.begin());
  const std::string_view suffix = word.substr(digits);
  // Two digits at most also keep the std::stoi below within range. Whether the month has such a
  // day is left to writtenAs.
  if (digits == 0 || digits > 2 ||
      !(suffix.empty() || suffix == "st" || suffix == "nd" || suffix == "rd" || suffix == "th"))
    return std::nullopt;
  return static_cast<unsigned>(std::stoi(std::string(word.substr(0, digits))));
}

// "write it as 07-04" for a month-day written another way, or why it is none.
std::string writtenAs(unsigned m, unsigned d) {
  const month_day monthDay = month{m} / day{d};
  // Each number is padded by hand to two digits, 7 to "07". This holds only below 100, which
  // monthDayHint and dayNumber ensure by taking two digits at most.
  const std::string text =
      std::string(1, char('0' + m / 10)) + char('0' + m % 10) + "-" + char('0' + d / 10) + char('0' + d % 10);
  // month_day knows no year, so 02-29 counts as a day, while 2-30 gives "'02-30' is a day no year
  // has".
  return monthDay.ok() ? "write it as " + text : "'" + text + "' is a day no year has";
}

}  // namespace

std::optional<weekday> weekdayNamed(std::string_view word) {
  const std::optional<unsigned> value = valueOf(weekdayWords, word);
  return value ? std::optional(weekday{*value}) : std::nullopt;
}

std::optional<unsigned> monthNamed(std::string_view word) { return valueOf(monthWords, word); }

std::optional<unsigned> ordinalNamed(std::string_view word) { return valueOf(ordinalWords, word); }

// Every word the rules are written in, for suggestions.
const std::vector<std::string_view>& ruleWords() {
  // Built once, on the first call. The views point into the constant tables above, so they stay
  // valid for the whole run.
  static const std::vector<std::string_view> words = [] {
    std::vector<std::string_view> all(std::begin(joiningWords), std::end(joiningWords));
    for (const std::span<const Named> names : {std::span<const Named>(weekdayWords), std::span<const Named>(monthWords),
                                               std::span<const Named>(ordinalWords)})
      for (const Named& name : names) all.push_back(name.word);
    return all;
  }();
  return words;
}

bool isRuleWord(std::string_view word) { return std::ranges::find(ruleWords(), word) != ruleWords().end(); }

bool allDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

std::vector<std::string> ruleWordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\t') {
      // std::exchange hands the word over and leaves it empty for the next one. The test for empty
      // keeps leading or repeated blanks from producing empty words.
      if (!word.empty()) words.push_back(std::exchange(word, {}));
    } else {
      // Only A to Z are changed; other bytes pass through as they are, whatever the locale.
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  // The last word has no blank after it to end it, so it is added here.
  if (!word.empty()) words.push_back(word);
  return words;
}

std::optional<std::string> monthDayHint(std::span<const std::string> words) {
  if (words.size() == 1) {
    const std::string& word = words[0];
    const size_t hyphen = word.find('-');
    // The hyphen's place is tested before the substr calls use it. Each side may have one or two
    // digits, which keeps std::stoul from throwing and meets the limit of writtenAs.
    if (hyphen == std::string::npos || hyphen > 2 || !allDigits(word.substr(0, hyphen)) ||
        !allDigits(word.substr(hyphen + 1)) || word.size() - hyphen - 1 > 2)
      return std::nullopt;
    return writtenAs(std::stoul(word.substr(0, hyphen)), std::stoul(word.substr(hyphen + 1)));
  }
  if (words.size() != 2) return std::nullopt;
  // Both orders are tried: "july 4" matches as the first pair, "4th july" as the second.
  for (const auto& [monthWord, dayWord] : {std::pair{words[0], words[1]}, std::pair{words[1], words[0]}}) {
    const std::optional<unsigned> m = valueOf(monthWords, monthWord);
    const std::optional<unsigned> d = dayNumber(dayWord);
    if (m && d) return writtenAs(*m, *d);
  }
  return std::nullopt;
}

}  // namespace jubilaire
