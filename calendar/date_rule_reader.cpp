/*
 * Reads the text of a date rule into a DateRule, or explains why it can't. readDateRule splits the
 * text into words, and ruleOf takes the move off the end, parts a choice at "if" and "else", and
 * leaves each day to dayRule, which picks a reader by the first word. The readers work on views of
 * the same word list and report through `why`. Only when this fails does suggestion replace
 * unknown words and run ruleOf again on each attempt, until one reads.
 */
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "date_rule.h"
#include "nearest_name.h"
#include "rule_words.h"

namespace jubilaire {

using namespace std::chrono;

namespace {

using Words = std::span<const std::string>;

const std::string generalHint = "expected MM-DD, 'first monday of september', 'monday before 05-25' or 'easter - 2'";

std::string joined(Words words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

std::optional<month_day> monthDayWord(const std::string& word, std::string& why) {
  const std::optional<month_day> monthDay = readMonthDay(word);
  if (monthDay) return monthDay;
  // A text with the right shape needs no advice on how to write it, so "02-30" is told that the
  // day doesn't exist, while "7-4" gets the hint to write 07-04.
  if (word.size() == 5 && word[2] == '-' && allDigits(word.substr(0, 2)) && allDigits(word.substr(3)))
    why = "'" + word + "' is a day no year has";
  else
    why = monthDayHint(Words(&word, 1)).value_or("write the day as MM-DD, such as 05-25");
  return std::nullopt;
}

// "easter", "easter+39", "easter - 2": the words after "easter" joined.
std::optional<DayRule> easterRule(Words words, std::string& why) {
  // dayRule has made sure the first word starts with the six letters of "easter". Joining the rest
  // makes "easter - 2" and "easter-2" the same offset, "-2".
  std::string offset = words[0].substr(6);
  for (const std::string& word : words.subspan(1)) offset += word;
  DayRule rule{.kind = DayRule::Kind::Easter};
  // This must come before the substr(1) below, which throws on an empty string.
  if (offset.empty()) return rule;
  const std::string_view digits = std::string_view(offset).substr(1);
  // The limit of three digits is tested before std::stoi runs, so a long number can't overflow it.
  // A word such as "eastern" leaves "n" as its offset and fails on the missing sign.
  if ((offset[0] != '+' && offset[0] != '-') || !allDigits(digits) || digits.size() > 3 ||
      std::stoi(offset.substr(1)) > 366) {
    why = "'" + offset + "' is not an offset of 0 to 366 days such as + 1 or - 2";
    return std::nullopt;
  }
  // std::stoi reads the sign along with the digits: "+39" gives 39 and "-2" gives -2.
  rule.easterOffset = std::stoi(offset);
  return rule;
}

// "third monday of february", "last friday in may", "fourth sunday before 12-25".
std::optional<DayRule> nthWeekdayRule(Words words, std::string& why) {
  const bool last = words[0] == "last";
  // dayRule sends only ordinals and "last" here, so the optional holds a value whenever it is
  // dereferenced. For "last" the 1 is a filler, as dayIn finds a LastWeekday without it.
  const unsigned nth = last ? 1 : *ordinalNamed(words[0]);
  const std::optional<weekday> w = words.size() > 1 ? weekdayNamed(words[1]) : std::nullopt;
  // A join that isn't empty also proves that there are four words, which makes words[3] valid
  // wherever join has matched.
  const std::string join = words.size() == 4 ? words[2] : "";
  if (w && !last && (join == "before" || join == "after")) {
    const std::optional<month_day> anchor = monthDayWord(words[3], why);
    if (!anchor) return std::nullopt;
    return DayRule{.kind = join == "before" ? DayRule::Kind::NthWeekdayBefore : DayRule::Kind::NthWeekdayAfter,
                   .monthDay = *anchor,
                   .weekday = *w,
                   .nth = nth};
  }
  const std::optional<unsigned> m = words.size() == 4 ? monthNamed(words[3]) : std::nullopt;
  // The last weekday before a day is simply the nearest one, so the advice for "last friday before
  // 12-25" is "friday before 12-25".
  if (w && last && (join == "before" || join == "after")) {
    why = "write it as '" + words[1] + " " + join + " " + words[3] + "'";
    return std::nullopt;
  }
  if (!w || (join != "of" && join != "in") || !m) {
    // "4th july" lands here because "4th" is an ordinal; the month-day hint serves it better than
    // advice about weekdays.
    if (const std::optional<std::string> hint = monthDayHint(words)) {
      why = *hint;
      return std::nullopt;
    }
    // The advice keeps the words that were understood and fills the gaps with samples: "first
    // monday september" is answered with "first monday of september".
    const std::string weekdayWord = w ? words[1] : "monday";
    const std::string monthWord = monthNamed(words.back()) ? words.back() : "september";
    why = "write it as '" + words[0] + " " + weekdayWord + " of " + monthWord + "'";
    return std::nullopt;
  }
  return DayRule{.kind = last ? DayRule::Kind::LastWeekday : DayRule::Kind::NthWeekday,
                 .month = month{*m},
                 .weekday = *w,
                 .nth = nth};
}

// "monday before 05-25", "monday on or after 05-25".
std::optional<DayRule> weekdayNearRule(Words words, std::string& why) {
  // The dereference relies on dayRule, which calls this only when the first word names a weekday.
  const weekday w = *weekdayNamed(words[0]);
  const bool onOr = words.size() == 5 && words[1] == "on" && words[2] == "or";
  // Three words have the side in second place, five with "on or" have it in fourth. Any other form
  // leaves it empty and so ends in the advice below.
  const std::string& side = words.size() == 3 ? words[1] : onOr ? words[3] : "";
  if (side != "before" && side != "after") {
    why = "write it as '" + words[0] + " before 05-25', '" + words[0] + " after 05-25' or '" + words[0] +
          " on or after 05-25'";
    return std::nullopt;
  }
  const std::optional<month_day> anchor = monthDayWord(words.back(), why);
  if (!anchor) return std::nullopt;
  using Kind = DayRule::Kind;
  const Kind kind = onOr ? (side == "before" ? Kind::WeekdayOnOrBefore : Kind::WeekdayOnOrAfter)
                         : (side == "before" ? Kind::NthWeekdayBefore : Kind::NthWeekdayAfter);
  // nth keeps its default of 1, so dayIn adds no weeks and takes the nearest such weekday.
  return DayRule{.kind = kind, .monthDay = *anchor, .weekday = w};
}

// Chooses the reader by the first word alone. The readers for ordinals and weekdays dereference
// their lookup of that word, so the tests here are their precondition.
std::optional<DayRule> dayRule(Words words, std::string& why) {
  if (words.empty()) {
    why = "a day is missing";
    return std::nullopt;
  }
  const std::string& first = words[0];
  if (first.starts_with("easter")) return easterRule(words, why);
  if (ordinalNamed(first) || first == "last") return nthWeekdayRule(words, why);
  if (weekdayNamed(first)) return weekdayNearRule(words, why);
  if (words.size() == 1) {
    if (const std::optional<month_day> monthDay = monthDayWord(first, why)) return DayRule{.monthDay = *monthDay};
    // Keeps the reason monthDayWord has just given for a word shaped like MM-DD; otherwise the
    // line below would overwrite it with a more general one.
    if (first.size() == 5 && first[2] == '-') return std::nullopt;
  }
  why = monthDayHint(words).value_or(generalHint);
  return std::nullopt;
}

// A move and the words that write it. The span owns nothing, so the words stand in arrays of their
// own below, which last as long as the program.
struct MoveWords {
  std::span<const std::string_view> words;
  DateRule::Move move;
};

constexpr std::string_view observedWords[] = {"observed"};
constexpr std::string_view mondayWords[] = {"weekend", "to", "monday"};
constexpr std::string_view substituteWords[] = {"substitute"};
constexpr MoveWords moves[] = {{observedWords, DateRule::Move::Observed},
                               {mondayWords, DateRule::Move::WeekendToMonday},
                               {substituteWords, DateRule::Move::Substitute}};

// The move the rule ends with, taken off its words.
DateRule::Move takeMove(Words& words) {
  // Only the end of the words is compared, and only the view is shortened; the strings stay as
  // they are, so readDateRule can still pass the full list to suggestion.
  for (const MoveWords& move : moves) {
    if (words.size() >= move.words.size() && std::ranges::equal(words.last(move.words.size()), move.words)) {
      words = words.first(words.size() - move.words.size());
      return move.move;
    }
  }
  return DateRule::Move::None;
}

// The rule the words write, without suggestions.
std::optional<DateRule> ruleOf(Words words, std::string& why) {
  DateRule rule{.move = takeMove(words)};
  // The second call looks for another move before the one just taken: "12-25 observed substitute"
  // loses "substitute" first, then "observed", and is refused.
  if (rule.move != DateRule::Move::None && takeMove(words) != DateRule::Move::None) {
    why = "give one move only: observed, weekend to monday or substitute";
    return std::nullopt;
  }
  const auto choice = std::ranges::find(words, "if");
  if (choice == words.end()) {
    const std::optional<DayRule> day = dayRule(words, why);
    if (!day) return std::nullopt;
    rule.day = *day;
    return rule;
  }
  const size_t at = static_cast<size_t>(choice - words.begin());
  const std::optional<weekday> w = at + 1 < words.size() ? weekdayNamed(words[at + 1]) : std::nullopt;
  // Each index is tested before its word is read, so a rule that breaks off after "if" gets the
  // advice too. Nothing after "else" passes this test and is reported by dayRule as a missing day.
  if (!w || at + 2 >= words.size() || words[at + 2] != "else") {
    why = "write a choice as 'DAY if WEEKDAY else DAY', such as '02-01 if friday else first monday of february'";
    return std::nullopt;
  }
  // In "02-01 if friday else first monday of february" the "if" is at 1, so the first day is word
  // 0 and the second starts at word 4.
  const std::optional<DayRule> day = dayRule(words.first(at), why);
  // The second day is read only if the first was, so that `why` keeps the reason for the first
  // failure.
  const std::optional<DayRule> otherwise = day ? dayRule(words.subspan(at + 3), why) : std::nullopt;
  if (!otherwise) return std::nullopt;
  rule.day = *day;
  rule.onWeekday = *w;
  rule.otherwise = *otherwise;
  return rule;
}

bool hasLetter(std::string_view word) {
  return std::ranges::any_of(word, [](char c) { return c >= 'a' && c <= 'z'; });
}

// Words without letters, such as "05-25" or "-", are never taken for misspellings, and neither is
// "easter-2", whose offset is written on to the name.
bool isUnknown(std::string_view word) { return hasLetter(word) && !isRuleWord(word) && !word.starts_with("easter"); }

// The words with each unknown one from `from` on put right, trying for each the
// rules' nearest few words, nearest first, until the whole rule reads.
bool putRight(std::vector<std::string>& words, size_t from) {
  // Bounds the search: with the three unknown words that suggestion allows, at most 4 * 4 * 4 = 64
  // whole rules are read.
  constexpr size_t nearestTried = 4;
  const auto unknown = std::find_if(words.begin() + static_cast<std::ptrdiff_t>(from), words.end(), isUnknown);
  std::string ignored;
  // With no unknown word left, the rule as a whole decides whether the replacements fit together.
  // The reason for a failed attempt is dropped.
  if (unknown == words.end()) return ruleOf(words, ignored).has_value();
  const std::string written = *unknown;
  const size_t at = static_cast<size_t>(unknown - words.begin());
  std::vector<std::string_view> candidates = ruleWords();
  for (size_t tried = 0; tried < nearestTried; ++tried) {
    const std::string_view nearest = nearestName(written, candidates);
    if (nearest.empty()) break;
    words[at] = std::string(nearest);
    if (putRight(words, at + 1)) return true;
    // Taking the failed word out of the list makes the next round find the next nearest.
    std::erase(candidates, nearest);
  }
  // The written word must come back before returning: an earlier word's next attempt would
  // otherwise find a known word here and not try this one's candidates again.
  words[at] = written;
  return false;
}

// The rule with its unknown words put right, where a few will do.
std::optional<std::string> suggestion(std::vector<std::string> words) {
  constexpr std::ptrdiff_t mostUnknown = 3;
  // Collected before putRight runs, because that overwrites the unknown words in this list.
  std::string unknown;
  for (const std::string& word : words)
    if (isUnknown(word)) unknown += (unknown.empty() ? "'" : ", '") + word + "'";
  const std::ptrdiff_t count = std::ranges::count_if(words, isUnknown);
  // With no unknown word the fault lies in the rule's form, and the reason ruleOf gave is left to
  // stand.
  if (count == 0 || count > mostUnknown || !putRight(words, 0)) return std::nullopt;
  return std::string(count == 1 ? "unknown word " : "unknown words ") + unknown + " (did you mean '" + joined(words) +
         "'?)";
}

}  // namespace

std::optional<month_day> readMonthDay(std::string_view text) {
  if (text.size() != 5 || text[2] != '-' || !allDigits(text.substr(0, 2)) || !allDigits(text.substr(3)))
    return std::nullopt;
  // Both parts are two digits by now, so std::stoul can't throw; values such as 00 or 99 are
  // caught by ok() below.
  const month_day monthDay =
      month(std::stoul(std::string(text.substr(0, 2)))) / day(std::stoul(std::string(text.substr(3))));
  return monthDay.ok() ? std::optional(monthDay) : std::nullopt;
}

std::optional<DateRule> readDateRule(std::string_view text, std::string& why) {
  const std::vector<std::string> words = ruleWordsOf(text);
  if (words.empty()) {
    why = "the date rule is empty";
    return std::nullopt;
  }
  std::optional<DateRule> rule = ruleOf(words, why);
  if (!rule)
    if (const std::optional<std::string> better = suggestion(words)) why = *better;
  return rule;
}

}  // namespace jubilaire
