#pragma once

#include <functional>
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
};

// One pack's text, as read from `fileName`; the files it names are read by
// `readPackFile`, relative to the pack's directory. With a region chosen, here
// or by the pack's board, the holidays of other regions come without their
// bulletins, unchecked: only a calendar of that region may take them. Throws
// PackError.
HolidayPacks readHolidayPack(std::string_view text, std::string_view fileName, const PackFileReader& readPackFile,
                             std::string_view region = {});

// The packs at these paths, each read with the file rules of the settings file,
// the first file's holidays first, for the region given or else the first
// board's. Throws PackError.
HolidayPacks loadHolidayPacks(Files& files, const std::vector<std::string>& paths, std::string_view region = {});

}  // namespace jubilaire
