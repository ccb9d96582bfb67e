#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "file_system.h"
#include "holiday_table.h"

namespace jubilaire {

// A pack that cannot be used; what() is one line: the file, line and column,
// the entry and what is wrong.
struct PackError : std::runtime_error {
  PackError(std::string pack, const std::string& what) : std::runtime_error(what), file(std::move(pack)) {}
  std::string file;  // the pack
};

// Reads a file the pack names (a font, a drawn bulletin); throws FileError.
using PackFileReader = std::function<std::string(std::string_view path)>;

// What the packs add to the built-in holidays, in the order they win.
struct HolidayPacks {
  std::vector<HolidayEntry> holidays;
  // The no-holiday bulletin counts the days to the next holiday.
  bool countdown = false;
  // The board's region, as the first pack whose board names one gives it; "" for none.
  std::string region;
  // Every region the packs' holidays name, those read only as far as their dates too.
  std::set<std::string> regionsNamed;
};

// Why a region chosen for the packs looks mistaken: none of their holidays
// names it, though some name regions, with the nearest that they do name; ""
// when nothing is amiss.
std::string regionDoubt(const HolidayPacks& packs, std::string_view region);

// Which holidays a reading keeps: every one, as a check of the packs needs, or
// only those of one region, the one given or else the first board's. The
// holidays of other regions are then read only as far as their dates, and left
// out.
enum class PackScope { Every, Region };

// One pack's text, as read from `fileName`; the files it names are read by
// `readPackFile`, relative to the pack's directory. Throws PackError.
HolidayPacks readHolidayPack(std::string_view text, std::string_view fileName, const PackFileReader& readPackFile,
                             PackScope scope = PackScope::Every, std::string_view region = {});

// The packs at these paths, each read with the file rules of the settings file,
// the first file's holidays first. Throws PackError.
HolidayPacks loadHolidayPacks(Files& files, const std::vector<std::string>& paths, PackScope scope = PackScope::Every,
                              std::string_view region = {});

}  // namespace jubilaire
