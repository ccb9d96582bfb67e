/*
 * Checks region codes and compares them, a country being two letters ("CA") and a part of it a
 * longer code ("CA-QC"). In the comparisons an empty list or choice stands for no limit, so it
 * matches everything. inRegion looks from the chosen region up to its country only, while
 * regionsOverlap accepts the country on either side.
 */
#include "regions.h"

#include <algorithm>

namespace jubilaire {

namespace {

bool capitalsOrDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string_view countryOf(std::string_view code) { return code.substr(0, 2); }

// The same region, or a country and one of its parts.
bool covers(std::string_view a, std::string_view b) {
  return a == b || (a.size() == 2 && countryOf(b) == a) || (b.size() == 2 && countryOf(a) == b);
}

}  // namespace

bool isRegionCode(std::string_view code) {
  const std::string_view country = countryOf(code);
  if (country.size() != 2 || !std::ranges::all_of(country, [](char c) { return c >= 'A' && c <= 'Z'; })) return false;
  if (code.size() == 2) return true;
  // The code has at least three characters by now, since shorter ones have returned, so substr(3)
  // and code[2] are in range; "CA-" gives an empty part and is refused.
  const std::string_view part = code.substr(3);
  return code[2] == '-' && !part.empty() && part.size() <= 3 && capitalsOrDigits(part);
}

bool inRegion(const std::vector<std::string>& regions, std::string_view chosen) {
  if (chosen.empty() || regions.empty()) return true;
  return std::ranges::any_of(regions, [&](const std::string& region) {
    // Works one way: a holiday of "CA" is kept for "CA-QC", but one of "CA-QC" is not kept for
    // "CA".
    return region == chosen || (region.size() == 2 && countryOf(chosen) == region);
  });
}

// Here "CA" and "CA-AB" overlap in either order, while "CA-AB" and "CA-ON" do not.
bool regionsOverlap(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  if (first.empty() || second.empty()) return true;
  return std::ranges::any_of(first, [&](const std::string& a) {
    return std::ranges::any_of(second, [&](const std::string& b) { return covers(a, b); });
  });
}

std::string regionsLabel(const std::vector<std::string>& regions) {
  if (regions.empty()) return "";
  std::string label = "[";
  // A size above 1 means a code already follows the bracket, so two codes give "[CA-AB CA-ON]".
  for (const std::string& region : regions) label += (label.size() > 1 ? " " : "") + region;
  return label + "]";
}

}  // namespace jubilaire
