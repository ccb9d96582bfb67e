#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace jubilaire {

// The languages a pack may be written in, as `language` names them, for the
// ordinals of the board's years: "en" (the default), "fr", "de", ...
bool isPackLanguage(std::string_view language);

// "en, fr, de, ...": every language, as causes list them.
std::string packLanguages();

// A number as an ordinal is written in the language: "31st", "31e", "1er", "31.", "31:a".
std::string ordinalIn(std::string_view language, int number);

// The text with "{years}" as the board's age in years and "{nth}" as its ordinal.
std::string withYears(std::string_view text, int years, std::string_view language);

// Whether a text uses "{years}" or "{nth}".
bool usesYears(std::string_view text);

// When a board began: its month-day, and its year when it is given.
struct Anniversary {
  std::chrono::month_day monthDay;
  std::optional<int> year;
};

// "07-08" or "1996-07-08"; nullopt for anything else, a day no year has among them.
std::optional<Anniversary> anniversaryOf(std::string_view text);

// The anniversary of a day with its year; nullopt for a day no year has.
std::optional<Anniversary> datedAnniversary(int year, unsigned month, unsigned day);

}  // namespace jubilaire
