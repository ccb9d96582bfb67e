/*
 * Turns the TOML text of holiday packs into the holiday entries a HolidayCalendar is built from.
 * Loading goes through the paths in order and gives each pack's text to a reader of its own, which
 * takes the board first, then the countdown setting, then the holidays, and files each entry under
 * its key and regions. Letter art is checked while the pack is read but drawn only when an entry's
 * bulletin function is called with a year, so those functions own copies of all they need. Faults
 * found in reading go through fields_.fail, which does not return.
 */
#include "holiday_pack.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "anniversary_look.h"
#include "board_years.h"
#include "built_in_styles.h"
#include "bulletin_formats.h"
#include "colors.h"
#include "figlet_font.h"
#include "file_error.h"
#include "file_system.h"
#include "nearest_name.h"
#include "pack_bulletin.h"
#include "pack_fields.h"
#include "pack_files.h"
#include "pack_text.h"
#include "regions.h"
#include "thedraw_font.h"
#include "utf8_cells.h"

namespace jubilaire {

namespace {

// The lists that checkKeys holds each table against; a key that a reader below starts to use must
// be added to its list as well.
constexpr std::string_view packKeys[] = {"board", "days-without-a-holiday", "holiday", "language"};
constexpr std::string_view boardKeys[] = {"name",       "anniversary", "location", "address", "style", "font",
                                          "font-index", "headline",    "words",    "text",    "region"};
constexpr std::string_view countdownKeys[] = {"countdown"};
constexpr std::string_view holidayKeys[] = {
    "key",    "name", "date",       "days",    "from",           "until",           "on",          "headline", "words",
    "style",  "font", "font-index", "colours", "letter-colours", "headline-colour", "text-colour", "text",     "files",
    "regions"};

// The keys of a set of drawn files, one per format.
constexpr std::array<std::string_view, bulletinFormats.size()> fileKeys = [] {
  // Built from bulletinFormats at compile time, so the keys accepted under 'files' follow the
  // format table in number and order.
  std::array<std::string_view, bulletinFormats.size()> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = bulletinFormats[i].packKey;
  return keys;
}();

// "ascii, ansi and rip"
std::string listOfFileKeys() {
  std::string list;
  // The first key gets nothing before it, the last " and ", those between a comma; a single key
  // would stand alone.
  for (std::size_t i = 0; i < fileKeys.size(); ++i)
    list += (i == 0 ? "" : i + 1 == fileKeys.size() ? " and " : ", ") + std::string(fileKeys[i]);
  return list;
}

bool isKey(std::string_view key) {
  // all_of is true for an empty range, so the empty key has to be refused on its own.
  return !key.empty() &&
         std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

bool isTheDrawFont(std::string_view name) {
  // A name shorter than four characters is taken whole, since size() - 4 would wrap around and
  // substr would throw. "big.tdf" has seven characters, so the extension starts at 3.
  const std::string_view extension = name.substr(name.size() < 4 ? 0 : name.size() - 4);
  return extension == ".tdf" || extension == ".TDF" || extension == ".Tdf";
}

// Art that was checked when its pack was read, drawn only on its day.
struct CheckedArt {
  // When a font file is used, art.style points at the object that `font` owns, so the two must be
  // copied and kept together. With a built-in or automatic style `font` stays null.
  PackArt art;
  std::shared_ptr<const LetterStyle> font;  // a font file's style, which art.style names
  std::string pack;                         // the pack's file, for causes
};

// The board's texts with its age in them.
PackArt inYear(PackArt art, int years, std::string_view language) {
  // Works on its own copy, so the caller's art keeps "{years}" and "{nth}" and can be filled in
  // again for another year.
  art.headline = withYears(art.headline, years, language);
  art.words = withYears(art.words, years, language);
  for (std::string& line : art.textLines) line = withYears(line, years, language);
  return art;
}

// The node of a text, or of each text of a list.
std::vector<const toml::node*> textNodes(const toml::table& table, std::string_view key) {
  // The nodes belong to the table and are valid only as long as it is. A missing key gives an
  // empty list, a single text a list of one.
  const toml::node* node = table.get(key);
  const toml::array* list = node ? node->as_array() : nullptr;
  if (!list) return node ? std::vector{node} : std::vector<const toml::node*>{};
  std::vector<const toml::node*> nodes;
  for (const toml::node& item : *list) nodes.push_back(&item);
  return nodes;
}

HolidayBulletin drawnOnItsDay(const CheckedArt& art) {
  // By now the TOML nodes are gone, so a fault can no longer be tied to a place in the text; the
  // pack's file and the art's name are put in front of the cause instead.
  try {
    return packBulletin(art.art);
  } catch (const ArtError& error) {
    throw PackError(art.pack, art.pack + ": " + art.art.name + ": " + error.what());
  }
}

// Reads one pack; the first fault ends the reading with the place it was found.
class PackReader {
 public:
  // The function for reading files is held by reference and must outlive the reader. A region
  // given with another scope is dropped here, so no entry is left out for it.
  PackReader(std::string_view fileName, const PackFileReader& readPackFile, PackScope scope, std::string_view region)
      : fields_(fileName),
        fileName_(fileName),
        readPackFile_(readPackFile),
        scope_(scope),
        region_(scope == PackScope::Region ? region : "") {}

  HolidayPacks read(std::string_view text) {
    HolidayPacks packs;
    const toml::table pack = fields_.parsed(text, region_, packs.regionsNamed);
    fields_.checkKeys(pack, "the pack", packKeys);
    // The board has to come before the holidays: its region may become the one that add() and
    // packHoliday() filter by.
    if (const toml::node* board = pack.get("board")) {
      const toml::table& table = fields_.tableAt(*board, "board");
      add(packs, boardHoliday(table, language(pack)), *board);
      packs.region = region(table);
      // A region given by the caller wins over the board's; the board's is still reported in
      // packs.region, whatever the scope.
      if (scope_ == PackScope::Region && region_.empty()) region_ = packs.region;
    }
    if (const toml::node* countdown = pack.get("days-without-a-holiday")) {
      const toml::table& settings = fields_.tableAt(*countdown, "days-without-a-holiday");
      fields_.checkKeys(settings, "days-without-a-holiday", countdownKeys);
      packs.countdown = fields_.boolean(settings, "countdown", "days-without-a-holiday").value_or(false);
    }
    if (const toml::node* holidays = pack.get("holiday")) {
      const toml::array* list = holidays->as_array();
      // A single [holiday] table is refused too, because only [[holiday]] makes an array in TOML.
      if (!list) fields_.fail(*holidays, "the pack", "'holiday' must be a list of tables, each written [[holiday]]");
      for (const toml::node& holiday : *list) add(packs, packHoliday(fields_.tableAt(holiday, "holiday")), holiday);
    }
    return packs;
  }

 private:
  // A key may come again in a pack only for other regions. Another region's
  // holiday than the one chosen is left out.
  void add(HolidayPacks& packs, HolidayEntry holiday, const toml::node& at) {
    // Entries switched off or meant for another region are looked up and recorded as well, so a
    // key given twice is a fault whichever region is chosen. The board's entry holds "anniversary"
    // in the same way.
    const auto [first, last] = keys_.equal_range(holiday.key);
    for (auto taken = first; taken != last; ++taken)
      if (regionsOverlap(taken->second, holiday.regions))
        fields_.fail(at, "holiday '" + holiday.key + "'", "the key '" + holiday.key + "' is taken by an entry above");
    keys_.emplace(holiday.key, holiday.regions);
    // Collected before the region filter, since regionDoubt must also know the regions whose
    // holidays were left out.
    packs.regionsNamed.insert(holiday.regions.begin(), holiday.regions.end());
    if (!inRegion(holiday.regions, region_)) return;
    // The calendar compares this name to tell a key given again by the same pack from one that
    // another pack took first.
    holiday.pack = fileName_;
    packs.holidays.push_back(std::move(holiday));
  }

  std::string regionCode(const toml::node& node, std::string_view entry, std::string_view key) const {
    // value_exact converts nothing, so a number or a date is refused like a malformed code.
    const std::optional<std::string> code = node.value_exact<std::string>();
    if (!code || !isRegionCode(*code))
      fields_.fail(node, entry,
                   "'" + std::string(key) + "' must name regions by their codes, such as \"CA-ON\" or \"GB\"");
    return *code;
  }

  std::vector<std::string> regions(const toml::table& table, std::string_view entry) const {
    // No 'regions' means no limit to any region. A list that is written but empty is a fault, so
    // that it cannot pass for the same thing.
    const toml::node* node = table.get("regions");
    if (!node) return {};
    const toml::array* list = node->as_array();
    if (!list || list->empty())
      fields_.fail(*node, entry, "'regions' must be a list of region codes, such as [\"CA-ON\"]");
    std::vector<std::string> codes;
    for (const toml::node& item : *list) codes.push_back(regionCode(item, entry, "regions"));
    return codes;
  }

  std::string region(const toml::table& board) const {
    const toml::node* node = board.get("region");
    return node ? regionCode(*node, "board", "region") : "";
  }

  // A file of the pack's own; a font by its bare name may be the system's.
  std::string fileBytes(const toml::node& at, std::string_view entry, const std::string& name,
                        bool font = false) const {
    // The name is checked before any path is made from it. The paths are then tried in order, and
    // only a file that does not exist (ENOENT) leads on to the next; any other failure ends the
    // search, so a file that cannot be read is not passed over for a later one. For files other
    // than fonts, the first missing path gives the cause.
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
    // requiredText has found 'date' by now, so the node can be dereferenced here.
    if (!rule) fields_.fail(*table.get("date"), entry, "date '" + written + "': " + why);
    return *rule;
  }

  // The style by its name, or a font file the sysop has, kept in `font`.
  const LetterStyle* style(const toml::table& table, std::string_view entry, std::string_view otherwise,
                           std::shared_ptr<const LetterStyle>& font) const {
    // A 'font' takes precedence, and 'style' is then not read at all. The returned pointer is
    // owned by `font`, which the caller must keep for as long as the style is used.
    if (const toml::node* file = table.get("font")) {
      const std::string name = fields_.requiredText(table, "font", entry, false);
      const std::string bytes = fileBytes(*file, entry, name, true);
      // The index picks a font within a TheDraw file and defaults to 0. For a FIGlet font it is
      // checked for its range but has no effect.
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
    // nullptr stands for "auto"; no style is fixed.
    if (name == "auto") return nullptr;
    if (const LetterStyle* builtIn = builtInStyleNamed(name)) return builtIn;
    // Only a name written in the table can get here, because the callers' defaults, "auto" and
    // "heavy", are both known. A new default must be known too, or this would dereference a null
    // node.
    fields_.fail(*table.get("style"), entry, "unknown style '" + name + "' (heavy, four-row, three-row or auto)");
  }

  // A fault of the art is the fault of the words drawn: of `words`, or of the
  // name they are taken from.
  CheckedArt checked(const toml::table& table, std::string_view entry, CheckedArt art) const {
    // Callers read 'name' with requiredText first, so one of the two nodes blamed here exists.
    try {
      checkPackArt(art.art);
    } catch (const ArtError& error) {
      const toml::node* words = table.get("words");
      fields_.fail(words ? *words : *table.get("name"), entry, error.what());
    }
    return art;
  }

  CheckedArt letterArt(const toml::table& table, std::string_view entry, const std::string& name) const {
    std::shared_ptr<const LetterStyle> font;
    // Must run before the art is put together: it fills `font`, which is copied in beside the
    // pointer.
    const LetterStyle* chosen = style(table, entry, "auto", font);
    return checked(table, entry,
                   {{.name = name,
                     .headline = headline(table, entry).value_or(""),
                     .words = fields_.text(table, "words", entry, false).value_or(capitals(name)),
                     .style = chosen,
                     .rowColours = fields_.colours(table, "colours", entry),
                     .letterColours = fields_.colours(table, "letter-colours", entry),
                     .headlineColour = fields_.colour(table, "headline-colour", entry, white),
                     .textColour = fields_.colour(table, "text-colour", entry, lightGrey),
                     .textLines = fields_.textLines(table, entry)},
                    font,
                    fileName_});
  }

  // One set of drawn files; a format it does not name is drawn from the art.
  DayBulletin drawnSet(const toml::node& node, std::string_view entry) const {
    const toml::table& files = fields_.tableAt(node, "files");
    // Unknown keys are refused first, so a table that passes and is not empty names at least one
    // format.
    fields_.checkKeys(files, entry, fileKeys);
    if (files.empty()) fields_.fail(node, entry, "a set of files names none of " + listOfFileKeys());
    DayBulletin set;
    // Each format knows its key and, as a pointer to member, the field of DayBulletin its bytes go
    // into. With only one format named, the other fields stay unset, which bulletins() looks at to
    // decide whether letter art is needed.
    for (const BulletinFormat& format : bulletinFormats)
      if (const std::optional<std::string> name = fields_.text(files, format.packKey, entry, false))
        set.*format.drawnFile = fileBytes(*files.get(format.packKey), entry, *name);
    return set;
  }

  std::vector<DayBulletin> drawnSets(const toml::table& table, std::string_view entry) const {
    // 'files' may be one table or a list of them; the order written is the order in which the
    // years take them.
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
    // True when every set has a file for every format. Letter art is then never drawn, so its
    // words, colours and style are not read either; one gap in one set is enough to need it.
    const bool whole = !sets.empty() && std::ranges::all_of(sets, [](const DayBulletin& set) {
      return std::ranges::all_of(bulletinFormats,
                                 [&set](const BulletinFormat& format) { return (set.*format.drawnFile).has_value(); });
    });
    // An empty set stands in when no files are given, so there is at least one and the remainder
    // below never divides by zero.
    if (sets.empty()) sets.emplace_back();
    std::optional<CheckedArt> art;
    if (!whole) art = letterArt(table, entry, name);
    // Captured by value, since the calendar calls this after the reader and the pack's TOML are
    // gone.
    return [sets, art](int year) {
      const int count = static_cast<int>(sets.size());
      // The second remainder keeps the place from being negative. With three sets, 2024 % 3 is 2
      // and takes the third; a year of -1 gives -1, then 2, and takes the third as well.
      DayBulletin set = sets[static_cast<size_t>(((year % count) + count) % count)];
      if (art) set.lines = drawnOnItsDay(*art);
      return set;
    };
  }

  HolidayEntry packHoliday(const toml::table& table) const {
    // The key is read before the rest so that later faults can name the holiday they belong to.
    const std::string key = fields_.requiredText(table, "key", "holiday");
    if (!isKey(key))
      fields_.fail(*table.get("key"), "holiday", "key '" + key + "' may hold only small letters, digits and -");
    const std::string entry = "holiday '" + key + "'";
    fields_.checkKeys(table, entry, holidayKeys);
    // An entry switched off needs no name or date: the key and regions are enough for it to take
    // the place of a built-in holiday in the calendar. Its keys have been checked already, so a
    // misspelt one still fails.
    if (!fields_.boolean(table, "on", entry).value_or(true))
      return {.key = key, .on = false, .regions = regions(table, entry)};
    HolidayEntry holiday{.key = key,
                         .name = fields_.requiredText(table, "name", entry),
                         .rule = dateRule(table, entry),
                         .regions = regions(table, entry)};
    holiday.days = fields_.integer(table, "days", entry, 1, 31).value_or(1);
    holiday.fromYear = fields_.integer(table, "from", entry, 1, 9999).value_or(holiday.fromYear);
    // 'from' must be settled first, as it is the lower limit here: with from = 2020, until = 2019
    // is refused and 2020 means that one year.
    holiday.untilYear = fields_.integer(table, "until", entry, holiday.fromYear, 9999).value_or(holiday.untilYear);
    // For a holiday of another region no font or drawn file is opened, so those need not be
    // present. Its name, date and years are still checked, and add() then drops it.
    if (inRegion(holiday.regions, region_)) holiday.bulletin = bulletins(table, entry, holiday.name);
    return holiday;
  }

  Anniversary anniversary(const toml::table& board) const {
    const toml::node* node = board.get("anniversary");
    if (!node) fields_.fail(board, "board", "'anniversary' is missing");
    // An unquoted TOML date always carries a year; a quoted "07-08" leaves the year unset, which
    // checkYearsKnown then has to consider.
    const std::optional<toml::date> date = node->value_exact<toml::date>();
    const std::optional<Anniversary> began = date ? datedAnniversary(date->year, date->month, date->day)
                                                  : anniversaryOf(node->value_exact<std::string>().value_or(""));
    if (!began)
      fields_.fail(*node, "board", "'anniversary' must be a month-day such as \"07-08\" or a date such as 1996-07-08");
    return *began;
  }

  // "Winnipeg: telnet bbs.example", blamed on the address where there is one.
  std::string addressLine(const toml::table& board) const {
    // The width is checked on the joined line, since two short parts can be too wide together.
    // Without an address the line is the location alone.
    const std::string location = fields_.requiredText(board, "location", "board");
    const std::optional<std::string> address = fields_.text(board, "address", "board");
    const std::string line = location + (address ? ": " + *address : "");
    fields_.checkWidth(*board.get(address ? "address" : "location"), "board", "address line", line);
    return line;
  }

  // Without the year it began, a board has no age to show.
  void checkYearsKnown(const toml::table& board, const Anniversary& began) const {
    // Has to run before any text is filled in: boardHoliday counts from 0 when the year is not
    // known, so "{years}" would come out as the calendar year itself. Nodes that are not texts
    // pass here and are left to the readers of those fields.
    if (began.year) return;
    for (const char* key : {"headline", "words", "text"})
      for (const toml::node* text : textNodes(board, key))
        if (usesYears(text->value_or(std::string())))
          fields_.fail(*text, "board", "'{years}' and '{nth}' need the year in 'anniversary', such as 1996-07-08");
  }

  // The board's anniversary in the built-in one's look and, unless the board
  // names others, its heavy style, headline and address line. Its art is
  // checked as the board would be drawn at 99 years.
  HolidayEntry boardHoliday(const toml::table& board, const std::string& language) const {
    fields_.checkKeys(board, "board", boardKeys);
    const std::string name = fields_.requiredText(board, "name", "board");
    const Anniversary began = anniversary(board);
    checkYearsKnown(board, began);
    std::shared_ptr<const LetterStyle> font;
    const LetterStyle* chosen = style(board, "board", "heavy", font);
    // The address line is made only when the board has no 'text' of its own, so 'location' is
    // required only then.
    const std::vector<std::string> textLines =
        board.get("text") ? fields_.textLines(board, "board") : std::vector<std::string>{addressLine(board)};
    PackArt art =
        boardAnniversaryArt(name, fields_.text(board, "words", "board", false).value_or(capitals(name)), chosen, "");
    art.headline = headline(board, "board").value_or(art.headline);
    art.textLines = textLines;
    // Only the check matters and its result is dropped. `drawn` below keeps the placeholders, so
    // that each year's bulletin gets its own age.
    checked(board, "board", {inYear(art, 99, language), font, fileName_});
    const CheckedArt drawn{art, font, fileName_};
    const int start = began.year.value_or(0);
    // A board begun in 1996 has no anniversary before that year; in 2026 its texts are filled with
    // 2026 - 1996 = 30 years. When the year is not known the entry counts from year 1, and no text
    // can show an age.
    return {.key = "anniversary",
            .name = "Anniversary of " + name,
            .rule = {.day = {.monthDay = began.monthDay}},
            .fromYear = began.year.value_or(1),
            .bulletin = [drawn, start, language](int year) {
              // Pack, font and language are held by value, so the bulletin can be drawn at any
              // time after reading.
              return DayBulletin{
                  .lines = drawnOnItsDay({inYear(drawn.art, year - start, language), drawn.font, drawn.pack})};
            }};
  }

  std::string language(const toml::table& pack) const {
    const std::string language = fields_.text(pack, "language", "the pack", false).value_or("en");
    // The default "en" is a known language, so a name that fails was written in the pack and its
    // node exists.
    if (!isPackLanguage(language))
      fields_.fail(*pack.get("language"), "the pack", "unknown language '" + language + "' (" + packLanguages() + ")");
    return language;
  }

  std::optional<std::string> headline(const toml::table& table, std::string_view entry) const {
    // The width is that of the text as written, placeholders included. An absent headline stays
    // nullopt, so that each caller can apply its own default.
    const std::optional<std::string> text = fields_.text(table, "headline", entry);
    if (text) fields_.checkWidth(*table.get("headline"), entry, "headline", *text);
    return text;
  }

  PackFields fields_;
  std::string fileName_;
  const PackFileReader& readPackFile_;
  PackScope scope_;
  std::string region_;                                         // of a PackScope::Region reading; "" for every region
  // A multimap, because one key may be held several times for regions that do not overlap.
  std::multimap<std::string, std::vector<std::string>> keys_;  // a key, and the regions of each entry of it
};

}  // namespace

HolidayPacks readHolidayPack(std::string_view text, std::string_view fileName, const PackFileReader& readPackFile,
                             PackScope scope, std::string_view region) {
  // Each pack gets a new reader, so keys clash only within a pack. The same key in two packs is no
  // fault here; the calendar gives it to the first.
  return PackReader(fileName, readPackFile, scope, region).read(text);
}

HolidayPacks loadHolidayPacks(Files& files, const std::vector<std::string>& paths, PackScope scope,
                              std::string_view region) {
  HolidayPacks all;
  // Holds views of the strings in `paths`, which stay in place during the call. Paths are compared
  // as written.
  std::set<std::string_view> read;
  for (const std::string& path : paths) {
    // A pack given again adds nothing: every key of it is taken already.
    if (!read.insert(path).second) continue;
    // Files named in a pack are looked for from the directory that belongs to this pack's path.
    // The captures are references, good for this turn of the loop, and the reader does not keep
    // the function beyond it.
    const PackFileReader readPackFile = [&files, &path](std::string_view file) {
      return readOwnFileBeneath(files, file, packFileDirectory(path, file));
    };
    std::string text;
    try {
      text = readOwnFile(files, path);
    } catch (const FileError& error) {
      throw PackError(path, error.what());
    }
    // Without a region from the caller, the first one found on a board also filters the packs
    // after it. Packs read before that board are not filtered by it, so the order of the paths
    // matters.
    HolidayPacks pack = readHolidayPack(text, path, readPackFile, scope, region.empty() ? all.region : region);
    // Appended in the order of the paths, which decides in the calendar which pack a key belongs
    // to.
    std::ranges::move(pack.holidays, std::back_inserter(all.holidays));
    // One pack asking for the countdown is enough; a later pack cannot switch it off.
    all.countdown = all.countdown || pack.countdown;
    all.regionsNamed.merge(pack.regionsNamed);
    if (all.region.empty()) all.region = pack.region;
  }
  return all;
}

// A country chosen is in doubt when no pack names it or a part of it; a part of
// a country when no pack names it and the packs name none of the country, or
// name other parts of it.
std::string regionDoubt(const HolidayPacks& packs, std::string_view region) {
  // There is nothing to doubt when no region is chosen, when the packs name no regions at all, or
  // when the very code is named.
  if (region.empty() || packs.regionsNamed.empty() || packs.regionsNamed.contains(std::string(region))) return "";
  // The first two characters are the country: "CA-ON" gives "CA".
  const std::string_view country = region.substr(0, 2);
  std::vector<std::string_view> named, parts;
  for (const std::string& code : packs.regionsNamed) {
    named.push_back(code);
    if (code.starts_with(country) && code.size() > 2) parts.push_back(code);
  }
  const bool countryNamed = packs.regionsNamed.contains(std::string(country));
  // "CA" passes when a pack names "CA-ON". "CA-ON" passes when the packs name "CA" and no part of
  // it, but is in doubt when they also name "CA-QC", or name only "US".
  if (region.size() == 2 ? !parts.empty() : countryNamed && parts.empty()) return "";
  // Any code a pack names can be suggested, of other countries too; with no near one the hint is
  // left out.
  const std::string_view nearest = nearestName(region, named);
  return "no pack's holiday names the region " + std::string(region) +
         (nearest.empty() ? "" : " (did you mean " + std::string(nearest) + "?)") +
         "; its holidays are those that name no region or its country";
}

}  // namespace jubilaire
