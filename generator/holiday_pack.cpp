/*
 * Turns the TOML text of holiday packs into holiday entries; one that is switched on carries its
 * date rule and a function that gives its bulletin for a year. The text is converted to ASCII,
 * parsed and walked table by table, and the first fault on the way throws a PackError with file,
 * line and column. Fonts and drawn files are read and letter art is checked during this walk, but
 * the art is drawn only when the entry's function is called. That function owns copies of what it
 * needs, so it outlives the reader.
 */
#include "holiday_pack.h"

#include <toml++/toml.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <variant>

#include "ascii_toml.h"
#include "colors.h"
#include "file_system.h"
#include "nearest_name.h"
#include "pack_bulletin.h"
#include "pack_text.h"

namespace jubilaire {

namespace {

// checkKeys refuses a key that is not in its table's list, so a new key has to be added here as
// well as read below.
constexpr std::string_view packKeys[] = {"board", "days-without-a-holiday", "holiday"};
constexpr std::string_view boardKeys[] = {"name", "anniversary", "location", "address", "style"};
constexpr std::string_view countdownKeys[] = {"countdown"};
constexpr std::string_view holidayKeys[] = {
    "key",   "name", "date",       "days",    "from",           "until",           "on",          "headline", "words",
    "style", "font", "font-index", "colours", "letter-colours", "headline-colour", "text-colour", "text",     "files"};
constexpr std::string_view fileKeys[] = {"ascii", "ansi", "rip"};
// The fault messages spell these two limits out as "four" and "79", so a change here has to reach
// them too.
constexpr size_t mostTextLines = 4;
constexpr size_t widestTextLine = 79;

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "Café" has 5 bytes and
// gives 4. As a column width this holds for text that code page 437 can show, one column a
// character.
size_t charactersIn(std::string_view utf8) {
  return static_cast<size_t>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

bool isKey(std::string_view key) {
  return !key.empty() &&
         std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// A name shorter than four characters is compared whole, which keeps substr's start from going
// below zero.
bool isTheDrawFont(std::string_view name) {
  const std::string_view extension = name.substr(name.size() < 4 ? 0 : name.size() - 4);
  return extension == ".tdf" || extension == ".TDF" || extension == ".Tdf";
}

// Art that was checked when its pack was read, drawn only on its day.
struct CheckedArt {
  PackArt art;
  // art.style is a plain pointer, so each copy of this struct must carry the owner along for the
  // style to live until the drawing. Null for a built-in style or "auto".
  std::shared_ptr<const LetterStyle> font;  // a font file's style, which art.style names
};

// The TOML nodes are gone by the time this runs, so a fault can name only the holiday, not a line
// of the pack.
HolidayBulletin drawnOnItsDay(const CheckedArt& art) {
  try {
    return packBulletin(art.art);
  } catch (const PackArtError& error) {
    throw PackError(art.art.name + ": " + error.what());
  }
}

// Reads one pack; the first fault ends the reading with the place it was found.
class PackReader {
 public:
  // The file name is copied but the callback is held by reference, so it must outlive the reader.
  // The finished entries do not refer to it, as their files are read during the walk.
  PackReader(std::string_view fileName, const PackFileReader& readPackFile)
      : fileName_(fileName), readPackFile_(readPackFile) {}

  HolidayPacks read(std::string_view text) {
    const toml::table pack = parsed(text);
    checkKeys(pack, "the pack", packKeys);
    HolidayPacks packs;
    // The board goes first, so a [[holiday]] with the key "anniversary" in the same pack is the
    // one reported as a duplicate.
    if (const toml::node* board = pack.get("board")) add(packs, boardHoliday(tableAt(*board, "board")), *board);
    if (const toml::node* countdown = pack.get("days-without-a-holiday")) {
      const toml::table& settings = tableAt(*countdown, "days-without-a-holiday");
      checkKeys(settings, "days-without-a-holiday", countdownKeys);
      packs.countdown = boolean(settings, "countdown", "days-without-a-holiday").value_or(false);
    }
    if (const toml::node* holidays = pack.get("holiday")) {
      const toml::array* list = holidays->as_array();
      if (!list) fail(*holidays, "the pack", "'holiday' must be a list of tables, each written [[holiday]]");
      for (const toml::node& holiday : *list) add(packs, packHoliday(tableAt(holiday, "holiday")), holiday);
    }
    return packs;
  }

 private:
  // Two kinds of fault meet here. One from asciiToml carries a place that is used as it stands,
  // while one from the TOML parser counts in the converted text and has to be mapped back.
  toml::table parsed(std::string_view text) {
    std::variant<AsciiToml, AsciiTomlFault> converted = asciiToml(text);
    if (const AsciiTomlFault* fault = std::get_if<AsciiTomlFault>(&converted))
      throw PackError(place(fault->place) + ": " + fault->what);
    // Must be stored before the parse: the catch below, and each later fault, use it to find the
    // original place.
    ascii_ = std::get<AsciiToml>(std::move(converted));
    try {
      return toml::parse(ascii_.toml, fileName_);
    } catch (const toml::parse_error& error) {
      throw PackError(place(error.source()) + ": " + std::string(error.description()));
    }
  }

  // The set of keys belongs to one reader, so this check covers one pack; the same key in two
  // packs passes here. An entry that is switched off takes its key too.
  void add(HolidayPacks& packs, HolidayEntry holiday, const toml::node& at) {
    if (!keys_.insert(holiday.key).second)
      fail(at, "holiday '" + holiday.key + "'", "the key '" + holiday.key + "' is taken by an entry above");
    packs.holidays.push_back(std::move(holiday));
  }

  std::string place(TextPlace where) const {
    return fileName_ + ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
  }

  std::string place(const toml::source_region& where) const {
    return place(ascii_.originalPlace({static_cast<int>(where.begin.line), static_cast<int>(where.begin.column)}));
  }

  // Never returns, which lets callers use a pointer or an optional right after the check without
  // another test.
  [[noreturn]] void fail(const toml::node& where, std::string_view entry, const std::string& what) const {
    throw PackError(place(where.source()) + ": " + std::string(entry) + ": " + what);
  }

  const toml::table& tableAt(const toml::node& node, std::string_view name) const {
    const toml::table* table = node.as_table();
    if (!table) fail(node, name, "'" + std::string(name) + "' must be a table");
    return *table;
  }

  // Looks at this table's own keys and not at tables inside it, which get their own call. A near
  // match from the same list is offered in the message.
  void checkKeys(const toml::table& table, std::string_view entry, std::span<const std::string_view> known) const {
    for (const auto& [key, value] : table) {
      if (std::ranges::find(known, key.str()) != known.end()) continue;
      const std::string_view nearest = nearestName(key.str(), known);
      throw PackError(place(key.source()) + ": " + std::string(entry) + ": unknown key '" + std::string(key.str()) +
                      "'" + (nearest.empty() ? "" : " (did you mean '" + std::string(nearest) + "'?)"));
    }
  }

  // A text; one that a bulletin shows must have its characters in code page 437.
  std::optional<std::string> text(const toml::table& table, std::string_view key, std::string_view entry,
                                  bool shown = true) const {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    // value_exact does not convert, so name = 5 is refused here instead of becoming "5".
    const std::optional<std::string> value = node->value_exact<std::string>();
    if (!value) fail(*node, entry, "'" + std::string(key) + "' must be a text in quotes");
    if (shown && !showsInCp437(*value))
      fail(*node, entry, "'" + *value + "' has a character that code page 437 cannot show");
    return value;
  }

  // An absent key and an empty text are the same fault. It is reported at the table, since an
  // absent key has no place of its own. After a normal return the key is known to exist, and
  // callers dereference table.get on the strength of that.
  std::string requiredText(const toml::table& table, std::string_view key, std::string_view entry,
                           bool shown = true) const {
    const std::optional<std::string> value = text(table, key, entry, shown);
    if (!value || value->empty()) fail(table, entry, "'" + std::string(key) + "' is missing");
    return *value;
  }

  std::optional<int> integer(const toml::table& table, std::string_view key, std::string_view entry, int least,
                             int most) const {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    const std::optional<int64_t> value = node->value_exact<int64_t>();
    // Both ends are allowed, and the test comes before the narrowing to int. A float such as 3.0
    // is refused, because value_exact takes integers only.
    if (!value || *value < least || *value > most)
      fail(*node, entry,
           "'" + std::string(key) + "' must be a number from " + std::to_string(least) + " to " + std::to_string(most));
    return static_cast<int>(*value);
  }

  std::optional<bool> boolean(const toml::table& table, std::string_view key, std::string_view entry) const {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    const std::optional<bool> value = node->value_exact<bool>();
    if (!value) fail(*node, entry, "'" + std::string(key) + "' must be true or false");
    return value;
  }

  int colour(const toml::node& node, std::string_view entry, std::string_view key) const {
    // A number outside the range falls through to the name test, fails that as well and ends in
    // the one message below.
    if (const auto number = node.value_exact<int64_t>(); number && *number >= 0 && *number <= white)
      return static_cast<int>(*number);
    if (const auto name = node.value_exact<std::string>())
      if (const std::optional<int> named = colourNamed(*name)) return *named;
    fail(node, entry, "'" + std::string(key) + "' must be a colour from 0 to 15 or its name, such as \"light-cyan\"");
  }

  int colour(const toml::table& table, std::string_view key, std::string_view entry, int otherwise) const {
    const toml::node* node = table.get(key);
    return node ? colour(*node, entry, key) : otherwise;
  }

  // A single colour counts as a list of one. An absent key and an empty list both give an empty
  // vector.
  std::vector<int> colours(const toml::table& table, std::string_view key, std::string_view entry) const {
    const toml::node* node = table.get(key);
    if (!node) return {};
    const toml::array* list = node->as_array();
    if (!list) return {colour(*node, entry, key)};
    std::vector<int> chosen;
    for (const toml::node& item : *list) chosen.push_back(colour(item, entry, key));
    return chosen;
  }

  std::string textLine(const toml::node& node, std::string_view entry) const {
    const std::optional<std::string> line = node.value_exact<std::string>();
    if (!line) fail(node, entry, "'text' must be a text or a list of up to four texts");
    if (!showsInCp437(*line)) fail(node, entry, "'" + *line + "' has a character that code page 437 cannot show");
    // The width is measured in characters, not bytes: 79 times "é" is 158 bytes and still fits.
    // The code page test above has to pass first for that count to be the width.
    if (charactersIn(*line) > widestTextLine)
      fail(node, entry, "the text '" + *line + "' is " + std::to_string(charactersIn(*line)) + " columns wide; 79 fit");
    return *line;
  }

  std::vector<std::string> textLines(const toml::table& table, std::string_view entry) const {
    const toml::node* node = table.get("text");
    if (!node) return {};
    const toml::array* list = node->as_array();
    if (!list) return {textLine(*node, entry)};
    if (list->size() > mostTextLines) fail(*node, entry, "'text' has more than four lines");
    std::vector<std::string> lines;
    for (const toml::node& item : *list) lines.push_back(textLine(item, entry));
    return lines;
  }

  // The name is resolved by besidePack from the pack's own file name. A failure to read is
  // reported at the pack's line that asked for the file, with the cause kept.
  std::string fileBytes(const toml::node& at, std::string_view entry, const std::string& name) const {
    try {
      return readPackFile_(besidePack(fileName_, name));
    } catch (const std::runtime_error& error) {
      fail(at, entry, error.what());
    }
  }

  DateRule dateRule(const toml::table& table, std::string_view entry) const {
    const std::string written = requiredText(table, "date", entry);
    std::string why;
    const std::optional<DateRule> rule = readDateRule(written, why);
    if (!rule) fail(*table.get("date"), entry, "date '" + written + "': " + why);
    return *rule;
  }

  // The style by its name, or a font file the sysop has, kept in `font`.
  const LetterStyle* style(const toml::table& table, std::string_view entry, std::string_view otherwise,
                           std::shared_ptr<const LetterStyle>& font) const {
    // A font wins over a style: where both are given, "style" is not looked at, not even for an
    // unknown name.
    if (const toml::node* file = table.get("font")) {
      const std::string name = requiredText(table, "font", entry, false);
      const std::string bytes = fileBytes(*file, entry, name);
      // The range is checked for either kind of font file, but the number is handed on for a
      // TheDraw font only.
      const int index = integer(table, "font-index", entry, 0, 255).value_or(0);
      try {
        font =
            std::make_shared<const LetterStyle>(isTheDrawFont(name) ? theDrawStyle(bytes, index) : figletStyle(bytes));
      } catch (const PackArtError& error) {
        fail(*file, entry, "font '" + name + "': " + error.what());
      }
      return font.get();
    }
    const std::string name = text(table, "style", entry).value_or(std::string(otherwise));
    // Null stands for "auto"; no style is chosen at this point.
    if (name == "auto") return nullptr;
    if (const LetterStyle* builtIn = builtInStyleNamed(name)) return builtIn;
    // Reads the "style" node without a test, so `otherwise` must be "auto" or the name of a
    // built-in style; then only a name written in the pack can get here.
    fail(*table.get("style"), entry, "unknown style '" + name + "' (heavy, four-row, three-row or auto)");
  }

  // A fault of the art is the words' fault where the words are written.
  CheckedArt checked(const toml::table& table, std::string_view entry, CheckedArt art) const {
    try {
      checkPackArt(art.art);
    } catch (const PackArtError& error) {
      const toml::node* words = table.get("words");
      fail(words ? *words : table, entry, error.what());
    }
    return art;
  }

  CheckedArt letterArt(const toml::table& table, std::string_view entry, const std::string& name) const {
    // The style is settled before the art is put together, because the call also fills `font`,
    // which has to go into the same CheckedArt.
    std::shared_ptr<const LetterStyle> font;
    const LetterStyle* chosen = style(table, entry, "auto", font);
    return checked(table, entry,
                   {{.name = name,
                     .headline = text(table, "headline", entry).value_or(""),
                     .words = text(table, "words", entry, false).value_or(capitals(name)),
                     .style = chosen,
                     .rowColours = colours(table, "colours", entry),
                     .letterColours = colours(table, "letter-colours", entry),
                     .headlineColour = colour(table, "headline-colour", entry, white),
                     .textColour = colour(table, "text-colour", entry, lightGrey),
                     .textLines = textLines(table, entry)},
                    font});
  }

  // One set of drawn files; a format it does not name is drawn from the art.
  DayBulletin drawnSet(const toml::node& node, std::string_view entry) const {
    // Each file named is read at once, and a format left out stays unset. The loop pairs a key
    // with the member it fills, so a further format needs a pair here and a name in fileKeys.
    const toml::table& files = tableAt(node, "files");
    checkKeys(files, entry, fileKeys);
    if (files.empty()) fail(node, entry, "a set of files names none of ascii, ansi and rip");
    DayBulletin set;
    for (const auto& [key, format] :
         {std::pair{"ascii", &set.asciiFile}, {"ansi", &set.ansiFile}, {"rip", &set.ripFile}})
      if (const std::optional<std::string> name = text(files, key, entry, false))
        *format = fileBytes(*files.get(key), entry, *name);
    return set;
  }

  std::vector<DayBulletin> drawnSets(const toml::table& table, std::string_view entry) const {
    // "files" may be one table or a list of them. An absent key gives no sets, which means letter
    // art, while an empty list is refused.
    const toml::node* node = table.get("files");
    if (!node) return {};
    std::vector<DayBulletin> sets;
    if (const toml::array* list = node->as_array()) {
      for (const toml::node& item : *list) sets.push_back(drawnSet(item, entry));
      if (sets.empty()) fail(*node, entry, "'files' is an empty list");
    } else {
      sets.push_back(drawnSet(*node, entry));
    }
    return sets;
  }

  // The sets of drawn files taken in turn year by year, or the letter art alone.
  std::function<DayBulletin(int)> bulletins(const toml::table& table, std::string_view entry,
                                            const std::string& name) const {
    std::vector<DayBulletin> sets = drawnSets(table, entry);
    // True when each set brings all three formats. No art is built then, so its words, font and
    // colours are not checked either. The test for empty is needed because all_of is true for an
    // empty list.
    const bool whole = !sets.empty() && std::ranges::all_of(sets, [](const DayBulletin& set) {
      return set.asciiFile && set.ansiFile && set.ripFile;
    });
    // One set without files stands in for none, so that the count below is at least 1 and the
    // remainder never divides by zero.
    if (sets.empty()) sets.emplace_back();
    std::optional<CheckedArt> art;
    if (!whole) art = letterArt(table, entry, name);
    return [sets, art](int year) {
      const int count = static_cast<int>(sets.size());
      // The year picks the set by its remainder: with 3 sets, 2024 gives 2, the third set. Adding
      // the count keeps a negative year in range: -1 gives -1, then 2.
      DayBulletin set = sets[static_cast<size_t>(((year % count) + count) % count)];
      if (art) set.lines = drawnOnItsDay(*art);
      return set;
    };
  }

  HolidayEntry packHoliday(const toml::table& table) const {
    // The key is read ahead of the check for unknown keys so that the messages from there on can
    // name the holiday.
    const std::string key = requiredText(table, "key", "holiday");
    if (!isKey(key)) fail(*table.get("key"), "holiday", "key '" + key + "' may hold only small letters, digits and -");
    const std::string entry = "holiday '" + key + "'";
    checkKeys(table, entry, holidayKeys);
    // A holiday switched off needs no name or date, and its other values are not read; unknown
    // keys have been refused by then.
    if (!boolean(table, "on", entry).value_or(true)) return {.key = key, .on = false};
    HolidayEntry holiday{.key = key, .name = requiredText(table, "name", entry), .rule = dateRule(table, entry)};
    holiday.days = integer(table, "days", entry, 1, 31).value_or(1);
    holiday.fromYear = integer(table, "from", entry, 1, 9999).value_or(holiday.fromYear);
    // The lower limit is the first year just read, so from = 2010 with until = 2009 is refused.
    // The same year in both is allowed.
    holiday.untilYear = integer(table, "until", entry, holiday.fromYear, 9999).value_or(holiday.untilYear);
    holiday.bulletin = bulletins(table, entry, holiday.name);
    return holiday;
  }

  // "07-08", or a date whose month and day are the anniversary's.
  DateRule anniversary(const toml::table& board) const {
    const toml::node* node = board.get("anniversary");
    if (!node) fail(board, "board", "'anniversary' is missing");
    // A bare TOML date such as 1987-07-08 keeps its month and day, and the year is dropped. 02-29
    // passes, since a month_day has no year to be tested against.
    if (const std::optional<toml::date> date = node->value_exact<toml::date>()) {
      const auto monthDay = std::chrono::month{date->month} / std::chrono::day{date->day};
      if (monthDay.ok()) return {.monthDay = monthDay};
    }
    const std::optional<std::chrono::month_day> monthDay = readMonthDay(node->value_or(std::string()));
    if (!monthDay) fail(*node, "board", "'anniversary' must be a month-day such as \"07-08\"");
    return {.monthDay = *monthDay};
  }

  // The board's anniversary, drawn as the built-in one is: its name in the
  // heavy style, white in a blue outline, with the headline and the address
  // line in cyan.
  HolidayEntry boardHoliday(const toml::table& board) const {
    checkKeys(board, "board", boardKeys);
    const std::string name = requiredText(board, "name", "board");
    const DateRule rule = anniversary(board);
    const std::string location = requiredText(board, "location", "board");
    const std::optional<std::string> address = text(board, "address", "board");
    const std::string line = location + (address ? ": " + *address : "");
    if (charactersIn(line) > widestTextLine)
      fail(board, "board",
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
    // The year is ignored: the anniversary has no drawn files to take in turn, so the same art is
    // drawn every time.
    return {.key = "anniversary", .name = "Anniversary of " + name, .rule = rule, .bulletin = [art](int) {
              return DayBulletin{.lines = drawnOnItsDay(art)};
            }};
  }

  std::string fileName_;
  const PackFileReader& readPackFile_;
  // The converted text with what is needed to map a place in it back to the pack as written; empty
  // until parsed() has run.
  AsciiToml ascii_;
  std::set<std::string> keys_;
};

}  // namespace

// The reader lasts for this one call, so its keys and its place mapping are never shared between
// packs.
HolidayPacks readHolidayPack(std::string_view text, std::string_view fileName, const PackFileReader& readPackFile) {
  return PackReader(fileName, readPackFile).read(text);
}

HolidayPacks loadHolidayPacks(Files& files, const std::vector<std::string>& paths) {
  const PackFileReader readPackFile = [&files](std::string_view path) { return readFile(files, path); };
  HolidayPacks all;
  // Entries keep the order of the paths, then their order in each pack. The first pack that fails
  // throws, and nothing of the earlier ones is returned.
  for (const std::string& path : paths) {
    std::string text;
    try {
      text = readFile(files, path);
    } catch (const FileError& error) {
      // An unreadable pack becomes a PackError like a faulty one, so callers have one type to
      // catch for both.
      throw PackError(error.what());
    }
    // The path doubles as the pack's name in messages and as the starting point for the files it
    // mentions.
    HolidayPacks pack = readHolidayPack(text, path, readPackFile);
    std::ranges::move(pack.holidays, std::back_inserter(all.holidays));
    // One pack that asks for the countdown is enough; a later pack without it does not turn it
    // off.
    all.countdown = all.countdown || pack.countdown;
  }
  return all;
}

}  // namespace jubilaire
