#include "holiday_pack.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <set>

#include "colors.h"
#include "figlet_font.h"
#include "file_error.h"
#include "file_system.h"
#include "pack_bulletin.h"
#include "pack_fields.h"
#include "pack_files.h"
#include "pack_text.h"
#include "thedraw_font.h"

namespace jubilaire {

namespace {

constexpr std::string_view packKeys[] = {"board", "days-without-a-holiday", "holiday"};
constexpr std::string_view boardKeys[] = {"name", "anniversary", "location", "address", "style"};
constexpr std::string_view countdownKeys[] = {"countdown"};
constexpr std::string_view holidayKeys[] = {
    "key",   "name", "date",       "days",    "from",           "until",           "on",          "headline", "words",
    "style", "font", "font-index", "colours", "letter-colours", "headline-colour", "text-colour", "text",     "files"};
constexpr std::string_view fileKeys[] = {"ascii", "ansi", "rip"};
bool isKey(std::string_view key) {
  return !key.empty() &&
         std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

bool isTheDrawFont(std::string_view name) {
  const std::string_view extension = name.substr(name.size() < 4 ? 0 : name.size() - 4);
  return extension == ".tdf" || extension == ".TDF" || extension == ".Tdf";
}

// Art that was checked when its pack was read, drawn only on its day.
struct CheckedArt {
  PackArt art;
  std::shared_ptr<const LetterStyle> font;  // a font file's style, which art.style names
};

HolidayBulletin drawnOnItsDay(const CheckedArt& art) {
  try {
    return packBulletin(art.art);
  } catch (const ArtError& error) {
    throw PackError(art.art.name + ": " + error.what());
  }
}

// Reads one pack; the first fault ends the reading with the place it was found.
class PackReader {
 public:
  PackReader(std::string_view fileName, const PackFileReader& readPackFile)
      : fields_(fileName), fileName_(fileName), readPackFile_(readPackFile) {}

  HolidayPacks read(std::string_view text) {
    const toml::table pack = fields_.parsed(text);
    fields_.checkKeys(pack, "the pack", packKeys);
    HolidayPacks packs;
    if (const toml::node* board = pack.get("board")) add(packs, boardHoliday(fields_.tableAt(*board, "board")), *board);
    if (const toml::node* countdown = pack.get("days-without-a-holiday")) {
      const toml::table& settings = fields_.tableAt(*countdown, "days-without-a-holiday");
      fields_.checkKeys(settings, "days-without-a-holiday", countdownKeys);
      packs.countdown = fields_.boolean(settings, "countdown", "days-without-a-holiday").value_or(false);
    }
    if (const toml::node* holidays = pack.get("holiday")) {
      const toml::array* list = holidays->as_array();
      if (!list) fields_.fail(*holidays, "the pack", "'holiday' must be a list of tables, each written [[holiday]]");
      for (const toml::node& holiday : *list) add(packs, packHoliday(fields_.tableAt(holiday, "holiday")), holiday);
    }
    return packs;
  }

 private:
  void add(HolidayPacks& packs, HolidayEntry holiday, const toml::node& at) {
    if (!keys_.insert(holiday.key).second)
      fields_.fail(at, "holiday '" + holiday.key + "'", "the key '" + holiday.key + "' is taken by an entry above");
    packs.holidays.push_back(std::move(holiday));
  }

  // A file of the pack's own; a font by its bare name may be the system's.
  std::string fileBytes(const toml::node& at, std::string_view entry, const std::string& name,
                        bool font = false) const {
    if (const std::string fault = packFileNameFault(name); !fault.empty()) fields_.fail(at, entry, fault);
    const std::vector<std::string> paths = packFilePaths(fileName_, name, font);
    std::string missing;
    for (const std::string& path : paths) {
      try {
        return readPackFile_(path);
      } catch (const FileError& error) {
        if (error.error != ENOENT) fields_.fail(at, entry, error.what());
        if (missing.empty()) missing = error.what();
      } catch (const std::runtime_error& error) {
        fields_.fail(at, entry, error.what());
      }
    }
    fields_.fail(at, entry, font ? missingFontCause(name) : missing);
  }

  DateRule dateRule(const toml::table& table, std::string_view entry) const {
    const std::string written = fields_.requiredText(table, "date", entry);
    std::string why;
    const std::optional<DateRule> rule = readDateRule(written, why);
    if (!rule) fields_.fail(*table.get("date"), entry, "date '" + written + "': " + why);
    return *rule;
  }

  // The style by its name, or a font file the sysop has, kept in `font`.
  const LetterStyle* style(const toml::table& table, std::string_view entry, std::string_view otherwise,
                           std::shared_ptr<const LetterStyle>& font) const {
    if (const toml::node* file = table.get("font")) {
      const std::string name = fields_.requiredText(table, "font", entry, false);
      const std::string bytes = fileBytes(*file, entry, name, true);
      const int index = fields_.integer(table, "font-index", entry, 0, 255).value_or(0);
      try {
        font =
            std::make_shared<const LetterStyle>(isTheDrawFont(name) ? theDrawStyle(bytes, index) : figletStyle(bytes));
      } catch (const ArtError& error) {
        fields_.fail(*file, entry, "font '" + name + "': " + error.what());
      }
      return font.get();
    }
    const std::string name = fields_.text(table, "style", entry).value_or(std::string(otherwise));
    if (name == "auto") return nullptr;
    if (const LetterStyle* builtIn = builtInStyleNamed(name)) return builtIn;
    fields_.fail(*table.get("style"), entry, "unknown style '" + name + "' (heavy, four-row, three-row or auto)");
  }

  // A fault of the art is the words' fault where the words are written.
  CheckedArt checked(const toml::table& table, std::string_view entry, CheckedArt art) const {
    try {
      checkPackArt(art.art);
    } catch (const ArtError& error) {
      const toml::node* words = table.get("words");
      fields_.fail(words ? *words : table, entry, error.what());
    }
    return art;
  }

  CheckedArt letterArt(const toml::table& table, std::string_view entry, const std::string& name) const {
    std::shared_ptr<const LetterStyle> font;
    const LetterStyle* chosen = style(table, entry, "auto", font);
    return checked(table, entry,
                   {{.name = name,
                     .headline = fields_.text(table, "headline", entry).value_or(""),
                     .words = fields_.text(table, "words", entry, false).value_or(capitals(name)),
                     .style = chosen,
                     .rowColours = fields_.colours(table, "colours", entry),
                     .letterColours = fields_.colours(table, "letter-colours", entry),
                     .headlineColour = fields_.colour(table, "headline-colour", entry, white),
                     .textColour = fields_.colour(table, "text-colour", entry, lightGrey),
                     .textLines = fields_.textLines(table, entry)},
                    font});
  }

  // One set of drawn files; a format it does not name is drawn from the art.
  DayBulletin drawnSet(const toml::node& node, std::string_view entry) const {
    const toml::table& files = fields_.tableAt(node, "files");
    fields_.checkKeys(files, entry, fileKeys);
    if (files.empty()) fields_.fail(node, entry, "a set of files names none of ascii, ansi and rip");
    DayBulletin set;
    for (const auto& [key, format] :
         {std::pair{"ascii", &set.asciiFile}, {"ansi", &set.ansiFile}, {"rip", &set.ripFile}})
      if (const std::optional<std::string> name = fields_.text(files, key, entry, false))
        *format = fileBytes(*files.get(key), entry, *name);
    return set;
  }

  std::vector<DayBulletin> drawnSets(const toml::table& table, std::string_view entry) const {
    const toml::node* node = table.get("files");
    if (!node) return {};
    std::vector<DayBulletin> sets;
    if (const toml::array* list = node->as_array()) {
      for (const toml::node& item : *list) sets.push_back(drawnSet(item, entry));
      if (sets.empty()) fields_.fail(*node, entry, "'files' is an empty list");
    } else {
      sets.push_back(drawnSet(*node, entry));
    }
    return sets;
  }

  // The sets of drawn files taken in turn year by year, or the letter art alone.
  std::function<DayBulletin(int)> bulletins(const toml::table& table, std::string_view entry,
                                            const std::string& name) const {
    std::vector<DayBulletin> sets = drawnSets(table, entry);
    const bool whole = !sets.empty() && std::ranges::all_of(sets, [](const DayBulletin& set) {
      return set.asciiFile && set.ansiFile && set.ripFile;
    });
    if (sets.empty()) sets.emplace_back();
    std::optional<CheckedArt> art;
    if (!whole) art = letterArt(table, entry, name);
    return [sets, art](int year) {
      const int count = static_cast<int>(sets.size());
      DayBulletin set = sets[static_cast<size_t>(((year % count) + count) % count)];
      if (art) set.lines = drawnOnItsDay(*art);
      return set;
    };
  }

  HolidayEntry packHoliday(const toml::table& table) const {
    const std::string key = fields_.requiredText(table, "key", "holiday");
    if (!isKey(key))
      fields_.fail(*table.get("key"), "holiday", "key '" + key + "' may hold only small letters, digits and -");
    const std::string entry = "holiday '" + key + "'";
    fields_.checkKeys(table, entry, holidayKeys);
    if (!fields_.boolean(table, "on", entry).value_or(true)) return {.key = key, .on = false};
    HolidayEntry holiday{
        .key = key, .name = fields_.requiredText(table, "name", entry), .rule = dateRule(table, entry)};
    holiday.days = fields_.integer(table, "days", entry, 1, 31).value_or(1);
    holiday.fromYear = fields_.integer(table, "from", entry, 1, 9999).value_or(holiday.fromYear);
    holiday.untilYear = fields_.integer(table, "until", entry, holiday.fromYear, 9999).value_or(holiday.untilYear);
    holiday.bulletin = bulletins(table, entry, holiday.name);
    return holiday;
  }

  // "07-08", or a date whose month and day are the anniversary's.
  DateRule anniversary(const toml::table& board) const {
    const toml::node* node = board.get("anniversary");
    if (!node) fields_.fail(board, "board", "'anniversary' is missing");
    if (const std::optional<toml::date> date = node->value_exact<toml::date>()) {
      const auto monthDay = std::chrono::month{date->month} / std::chrono::day{date->day};
      if (monthDay.ok()) return {.monthDay = monthDay};
    }
    const std::optional<std::chrono::month_day> monthDay = readMonthDay(node->value_or(std::string()));
    if (!monthDay) fields_.fail(*node, "board", "'anniversary' must be a month-day such as \"07-08\"");
    return {.monthDay = *monthDay};
  }

  // The board's anniversary, drawn as the built-in one is: its name in the
  // heavy style, white in a blue outline, with the headline and the address
  // line in cyan.
  HolidayEntry boardHoliday(const toml::table& board) const {
    fields_.checkKeys(board, "board", boardKeys);
    const std::string name = fields_.requiredText(board, "name", "board");
    const DateRule rule = anniversary(board);
    const std::string location = fields_.requiredText(board, "location", "board");
    const std::optional<std::string> address = fields_.text(board, "address", "board");
    const std::string line = location + (address ? ": " + *address : "");
    if (charactersIn(line) > widestTextLine)
      fields_.fail(
          board, "board",
          "the address line '" + line + "' is " + std::to_string(charactersIn(line)) + " columns wide; 79 fit");
    std::shared_ptr<const LetterStyle> font;
    const LetterStyle* chosen = style(board, "board", "heavy", font);
    const CheckedArt art = checked(board, "board",
                                   {{.name = name,
                                     .headline = "Anniversary of...",
                                     .words = capitals(name),
                                     .style = chosen,
                                     .rowColours = {white},
                                     .letterColours = {},
                                     .headlineColour = cyan,
                                     .textColour = cyan,
                                     .textLines = {line},
                                     .outlineColour = blue},
                                    font});
    return {.key = "anniversary", .name = "Anniversary of " + name, .rule = rule, .bulletin = [art](int) {
              return DayBulletin{.lines = drawnOnItsDay(art)};
            }};
  }

  PackFields fields_;
  std::string fileName_;
  const PackFileReader& readPackFile_;
  std::set<std::string> keys_;
};

}  // namespace

HolidayPacks readHolidayPack(std::string_view text, std::string_view fileName, const PackFileReader& readPackFile) {
  return PackReader(fileName, readPackFile).read(text);
}

HolidayPacks loadHolidayPacks(Files& files, const std::vector<std::string>& paths) {
  HolidayPacks all;
  for (const std::string& path : paths) {
    const PackFileReader readPackFile = [&files, &path](std::string_view file) {
      return readOwnFileBeneath(files, file, packFileDirectory(path, file));
    };
    std::string text;
    try {
      text = readOwnFile(files, path);
    } catch (const FileError& error) {
      throw PackError(error.what());
    }
    HolidayPacks pack = readHolidayPack(text, path, readPackFile);
    std::ranges::move(pack.holidays, std::back_inserter(all.holidays));
    all.countdown = all.countdown || pack.countdown;
  }
  return all;
}

}  // namespace jubilaire
