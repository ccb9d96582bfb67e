#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// The words date rules are written in, in small letters: weekdays and months
// whole and short ("fri", "feb", "sept"), ordinals as words and as "1st" to
// "5th", and the words that join them.
std::optional<std::chrono::weekday> weekdayNamed(std::string_view word);
std::optional<unsigned> monthNamed(std::string_view word);    // 1 to 12
std::optional<unsigned> ordinalNamed(std::string_view word);  // 1 to 5; "last" is none of them
const std::vector<std::string_view>& ruleWords();
bool isRuleWord(std::string_view word);

// A rule's words in small letters, as blanks part them.
std::vector<std::string> ruleWordsOf(std::string_view text);

bool allDigits(std::string_view text);

// For a month-day written as people write it, "7-4", "july 4", "4th july":
// "write it as 07-04", or that no year has it; nullopt for other words.
std::optional<std::string> monthDayHint(std::span<const std::string> words);

}  // namespace jubilaire
