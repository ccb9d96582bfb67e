#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace jubilaire {

// An ISO 3166-2 code as date-holidays names regions: a country ("CA", "GB") or
// one of its parts ("CA-ON", "GB-SCT", "AU-NSW").
bool isRegionCode(std::string_view code);

// Whether a holiday of these regions is kept for the chosen region: one without
// regions is everyone's, and a country's is each of its parts'. With no region
// chosen, every holiday is kept.
bool inRegion(const std::vector<std::string>& regions, std::string_view chosen);

// Whether some region belongs to both lists, a country counting for its parts
// and a holiday without regions for every region.
bool regionsOverlap(const std::vector<std::string>& first, const std::vector<std::string>& second);

// "[CA-AB CA-BC]", as the listings show them; "" for a holiday without regions.
std::string regionsLabel(const std::vector<std::string>& regions);

}  // namespace jubilaire
