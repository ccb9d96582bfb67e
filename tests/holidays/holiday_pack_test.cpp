/*
 * Checks how a holiday pack written in TOML becomes HolidayEntry values, which one-line cause a
 * faulty pack gives, and how the entries then behave in a HolidayCalendar and a countdown. Most
 * tests go through pack(), which gives readHolidayPack the text and a reader that serves named
 * files from a map; the test of two packs loads scratch files instead. The calendar tests pass the
 * holidays on in pack order, and that order decides which entry wins a key or comes first on a
 * day. Causes carry a line and column counted from 1, so line breaks in the pack texts matter.
 */
#include "holiday_pack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "board_years.h"
#include "calendar.h"
#include "countdown.h"
#include "file_error.h"
#include "holiday_calendar.h"
#include "scratch_files.h"

namespace jubilaire {
namespace {

using namespace std::chrono;

// The files a pack may name, as if they stood beside it.
const std::map<std::string, std::string> packFiles = {
    {"packs/own.ans", "\033[1;33mOur own\r\n"}, {"packs/own.asc", "Our own\r\n"},  {"packs/own.rip", "!|#|#|#\r\n"},
    {"packs/odd.ans", "odd years\r\n"},         {"packs/bad.flf", "not a font\n"}, {"packs/bad.tdf", "nothing\n"},
};

// Paths arrive already joined to the pack's directory: "own.ans" named in packs/p.toml is asked
// for as "packs/own.ans", which is why the map's keys carry the prefix.
std::string readPackFile(std::string_view path) {
  // The map compares std::string keys only, so the view has to be copied into a string for the
  // search.
  const auto found = packFiles.find(std::string(path));
  // This message ends up inside the pack's own cause, after the position and the holiday, as the
  // MissingDrawnFile and MissingFont cases expect.
  if (found == packFiles.end()) throw fileError(path, "No such file or directory");
  return found->second;
}

// Leaving out the scope and region means every holiday is read whole, whatever regions it names.
// The default file name is the prefix that the expected causes begin with.
HolidayPacks pack(std::string_view text, std::string_view fileName = "packs/p.toml") {
  return readHolidayPack(text, fileName, readPackFile);
}

const std::string goodDay = "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"06-01\"\n";

// One faulty pack and the full text of the cause it must give. The field what also serves as the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct BadPack {
  const char* what;
  std::string text;
  std::string cause;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadPack; a failure then shows the short name and not the whole pack text.
void PrintTo(const BadPack& bad, std::ostream* os) { *os << bad.what; }

class BadPacks : public testing::TestWithParam<BadPack> {};

TEST_P(BadPacks, GiveOneCauseLine) {
  try {
    // Reading must throw, so reaching the next line is a failure. An exception other than
    // PackError is not caught here and fails the test as well, which means a missing drawn file
    // must also surface as a PackError.
    pack(GetParam().text);
    ADD_FAILURE() << "read without a fault";
  } catch (const PackError& error) {
    EXPECT_EQ(error.what(), GetParam().cause);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadPacks,
    testing::Values(
        BadPack{"Syntax", "[[holiday]\nkey = \"x\"\n",
                "packs/p.toml:1:11: Error while parsing table header: expected ']', saw '\\n'"},
        BadPack{"BeyondAsciiOutsideQuotes", "# Québec\nj\u03fb = \"é\"\n",
                "packs/p.toml:2:2: a character beyond ASCII outside quotes and comments"},
        BadPack{"NotUtf8", "# \xff\n", "packs/p.toml:1:3: bytes that are not UTF-8"},
        BadPack{"UnknownTable", "[bord]\nname = \"x\"\n",
                "packs/p.toml:1:2: the pack: unknown key 'bord' (did you mean 'board'?)"},
        BadPack{"UnknownKey", goodDay + "colour = 3\n",
                "packs/p.toml:5:1: holiday 'good-day': unknown key 'colour' (did you mean 'colours'?)"},
        BadPack{"UnknownKeyNothingNear", goodDay + "zzzzzzzz = 3\n",
                "packs/p.toml:5:1: holiday 'good-day': unknown key 'zzzzzzzz'"},
        BadPack{"UnreadableRule",
                "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"first monday at june\"\n",
                "packs/p.toml:4:8: holiday 'good-day': date 'first monday at june': write it as 'first monday of "
                "june'"},
        BadPack{"ImpossibleDate", "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"02-30\"\n",
                "packs/p.toml:4:8: holiday 'good-day': date '02-30': '02-30' is a day no year has"},
        BadPack{"UnknownStyle", goodDay + "style = \"gothic\"\n",
                "packs/p.toml:5:9: holiday 'good-day': unknown style 'gothic' (heavy, four-row, three-row or auto)"},
        BadPack{"ArtTooWide", goodDay + "words = \"NORTHGABLE NORTHGABLE\"\nstyle = \"heavy\"\n",
                "packs/p.toml:5:9: holiday 'good-day': the art \"NORTHGABLE NORTHGABLE\" is 119 columns wide in the "
                "heavy style; at most 79 fit"},
        BadPack{"ArtTooWideBesideDrawnTextFormats",
                goodDay + "words = \"NORTHGABLE NORTHGABLE\"\nstyle = \"heavy\"\n" +
                    "files = { ascii = \"own.asc\", ansi = \"own.ans\" }\n",
                "packs/p.toml:5:9: holiday 'good-day': the art \"NORTHGABLE NORTHGABLE\" is 119 columns wide in the "
                "heavy style; at most 79 fit"},
        BadPack{"CharacterTheStyleLacks", goodDay + "words = \"#\"\nstyle = \"four-row\"\n",
                "packs/p.toml:5:9: holiday 'good-day': the four-row style has no '#'"},
        BadPack{"NotInCodePage437", "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day ☃\"\ndate = \"06-01\"\n",
                "packs/p.toml:3:8: holiday 'good-day': 'Good Day ☃' has a character that code page 437 cannot show"},
        BadPack{"NoName", "[[holiday]]\nkey = \"good-day\"\ndate = \"06-01\"\n",
                "packs/p.toml:1:1: holiday 'good-day': 'name' is missing"},
        BadPack{"KeyTwice", goodDay + goodDay,
                "packs/p.toml:5:1: holiday 'good-day': the key 'good-day' is taken by an entry above"},
        BadPack{"MissingDrawnFile", goodDay + "files = { ansi = \"missing.ans\" }\n",
                "packs/p.toml:5:18: holiday 'good-day': packs/missing.ans: No such file or directory"},
        BadPack{"MissingFont", goodDay + "font = \"missing.flf\"\n",
                "packs/p.toml:5:8: holiday 'good-day': packs/missing.flf: No such file or directory"},
        BadPack{
            "TextTooWide", goodDay + "text = \"" + std::string(80, 'x') + "\"\n",
            "packs/p.toml:5:8: holiday 'good-day': the text '" + std::string(80, 'x') + "' is 80 columns wide; 79 fit"},
        BadPack{"FiveTextLines", goodDay + "text = [\"a\", \"b\", \"c\", \"d\", \"e\"]\n",
                "packs/p.toml:5:8: holiday 'good-day': 'text' has more than four lines"},
        BadPack{"NoDays", goodDay + "days = 0\n",
                "packs/p.toml:5:8: holiday 'good-day': 'days' must be a number from 1 to 31"},
        BadPack{"UnknownColour", goodDay + "colours = [\"mauve\"]\n",
                "packs/p.toml:5:12: holiday 'good-day': 'colours' must be a colour from 0 to 15 or its name, such "
                "as \"light-cyan\""},
        BadPack{"UntilBeforeFrom", goodDay + "from = 2020\nuntil = 2010\n",
                "packs/p.toml:6:9: holiday 'good-day': 'until' must be a number from 2020 to 9999"},
        BadPack{"KeyWithBlanks", "[[holiday]]\nkey = \"Good Day\"\n",
                "packs/p.toml:2:7: holiday: key 'Good Day' may hold only small letters, digits and -"},
        BadPack{"BoardWithoutAnniversary", "[board]\nname = \"THE GABLE\"\nlocation = \"Here\"\n",
                "packs/p.toml:1:1: board: 'anniversary' is missing"},
        BadPack{"MalformedAnniversary", "[board]\nname = \"THE GABLE\"\nanniversary = \"7-8\"\nlocation = \"Here\"\n",
                "packs/p.toml:3:15: board: 'anniversary' must be a month-day such as \"07-08\" or a date such as "
                "1996-07-08"},
        BadPack{"AnniversaryDayNoYearHas", "[board]\nname = \"G\"\nanniversary = \"1997-02-29\"\nlocation = \"H\"\n",
                "packs/p.toml:3:15: board: 'anniversary' must be a month-day such as \"07-08\" or a date such as "
                "1996-07-08"},
        BadPack{"YearsWithoutTheYear",
                "[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"H\"\ntext = [\"a\", \"{years} years\"]\n",
                "packs/p.toml:5:14: board: '{years}' and '{nth}' need the year in 'anniversary', such as 1996-07-08"},
        BadPack{"UnknownLanguage",
                "language = \"klingon\"\n[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"H\"\n",
                "packs/p.toml:1:12: the pack: unknown language 'klingon' (en, fr, de, nl, sv, da, nb, nn, fi, es, it, "
                "pt)"},
        BadPack{"HolidayNotAList", "holiday = 3\n",
                "packs/p.toml:1:11: the pack: 'holiday' must be a list of tables, each written [[holiday]]"},
        BadPack{"RegionNotACode", goodDay + "regions = [\"CA-ON\", \"Ontario\"]\n",
                "packs/p.toml:5:21: holiday 'good-day': 'regions' must name regions by their codes, such as "
                "\"CA-ON\" or \"GB\""},
        BadPack{"RegionsNotAList", goodDay + "regions = \"CA-ON\"\n",
                "packs/p.toml:5:11: holiday 'good-day': 'regions' must be a list of region codes, such as "
                "[\"CA-ON\"]"},
        BadPack{"KeyTwiceForOneRegion", goodDay + "regions = [\"CA\"]\n" + goodDay + "regions = [\"CA-ON\"]\n",
                "packs/p.toml:6:1: holiday 'good-day': the key 'good-day' is taken by an entry above"},
        BadPack{"BoardRegionNotACode",
                "[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"H\"\nregion = \"ca-on\"\n",
                "packs/p.toml:5:10: board: 'region' must name regions by their codes, such as \"CA-ON\" or \"GB\""},
        // Each cause at the value it is about.
        BadPack{"EmptyDate", "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"\"\n",
                "packs/p.toml:4:8: holiday 'good-day': 'date' is empty"},
        BadPack{"UnquotedDate", "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate =  07-04 # July\n",
                "packs/p.toml:4:9: a date must be quoted: date = \"07-04\""},
        BadPack{"UnquotedRule", "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = first monday of may\n",
                "packs/p.toml:4:8: a date must be quoted: date = \"first monday of may\""},
        BadPack{"UnquotedName", "[[holiday]]\nkey = \"good-day\"\nname = Good Day\n",
                "packs/p.toml:3:8: a text must be quoted: name = \"Good Day\""},
        BadPack{"UnquotedWordForABoolean", goodDay + "on = yes\n", "packs/p.toml:5:6: 'on' must be true or false"},
        BadPack{"SecondSign", "[[holiday]]\nkey = \"good-day\"\nname = \"Good Day\"\ndate = \"easter + -400\"\n",
                "packs/p.toml:4:8: holiday 'good-day': date 'easter + -400': '+-400' is not an offset of 0 to 366 days "
                "such as + 1 or - 2"},
        BadPack{"HeadlineTooWide", goodDay + "headline = \"" + std::string(80, 'x') + "\"\n",
                "packs/p.toml:5:12: holiday 'good-day': 'headline' is 80 characters long; at most 79 fit"},
        BadPack{"SecondTextLineTooWide", goodDay + "text = [\"a\", \"" + std::string(80, 'x') + "\"]\n",
                "packs/p.toml:5:14: holiday 'good-day': the text '" + std::string(80, 'x') +
                    "' is 80 columns wide; 79 fit"},
        BadPack{
            "NameTooWideForArt",
            "[[holiday]]\nkey = \"good-day\"\nname = \"Northgable Northgable\"\ndate = \"06-01\"\nstyle = \"heavy\"\n",
            "packs/p.toml:3:8: holiday 'good-day': the art \"NORTHGABLE NORTHGABLE\" is 119 columns wide in the "
            "heavy style; at most 79 fit"},
        BadPack{"BoardAddressTooWide",
                "[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"Winnipeg\"\naddress = \"" +
                    std::string(70, 'x') + "\"\n",
                "packs/p.toml:5:11: board: the address line 'Winnipeg: " + std::string(70, 'x') +
                    "' is 80 columns wide; 79 fit"},
        BadPack{"BoardWordsTooWide",
                "[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"H\"\nwords = \"NORTHGABLE NORTHGABLE\"\n",
                "packs/p.toml:5:9: board: the art \"NORTHGABLE NORTHGABLE\" is 119 columns wide in the heavy style; "
                "at most 75 fit"},
        BadPack{"BoardHeadlineTooWide",
                "[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"H\"\nheadline = \"" +
                    std::string(80, 'x') + "\"\n",
                "packs/p.toml:5:12: board: 'headline' is 80 characters long; at most 79 fit"},
        BadPack{"FaultAfterAByteOrderMark", "\xEF\xBB\xBF[bord]\n",
                "packs/p.toml:1:2: the pack: unknown key 'bord' (did you mean 'board'?)"},
        BadPack{"OnNotABoolean", goodDay + "on = \"yes\"\n",
                "packs/p.toml:5:6: holiday 'good-day': 'on' must be true or false"}),
    [](const auto& info) { return info.param.what; });

// Texts beyond ASCII are read as written, in either kind of quotes, and a fault
// after them on their line is placed in the pack's own columns.
TEST(HolidayPack, ReadsTextsBeyondAsciiAndPlacesFaultsAfterThem) {
  // The name is in single quotes, where TOML takes backslashes and double quotes literally, and
  // words is in triple quotes; both kinds must come through with their accented letters intact.
  const HolidayPacks packs = pack(
      "# Fêtes du Québec\n[[holiday]]\nkey = \"fete\"\nname = 'Fête \"nationale\" \\ é'\ndate = \"06-24\"\n"
      "words = \"\"\"FÊTE\"\"\"\n");
  EXPECT_EQ(packs.holidays.at(0).name, "Fête \"nationale\" \\ é");
  try {
    // Columns count characters, not bytes: the stray x is the 18th character of its line but the
    // 20th byte, since É and é take two bytes each in UTF-8.
    pack("[[holiday]]\nkey = \"fete\"\nname = \"Fête\"\ndate = \"06-24\"\nheadline = \"Été\" x\n");
    ADD_FAILURE() << "read without a fault";
  } catch (const PackError& error) {
    // The first 18 characters are just the file name, line and column with the closing colon, so
    // the wording of the parser's message is left open.
    EXPECT_EQ(std::string(error.what()).substr(0, 18), "packs/p.toml:5:18:") << error.what();
  }
}

TEST(HolidayPack, AByteOrderMarkMayComeFirst) {
  EXPECT_EQ(pack("\xEF\xBB\xBF" + goodDay).holidays.at(0).name, "Good Day");
}

// Read for a region, given or the board's, another region's holiday is left
// out: one whose `regions` line says so plainly is not read at all, and a fault
// after it is still placed on its own line; one whose regions are written
// otherwise is read as far as its date. Read for every region, each is read whole.
TEST(HolidayPack, AnotherRegionsHolidayIsReadOnlyAsFarAsItsRegions) {
  // The missing font acts as a probe: reading throws if it goes past the regions line, and
  // succeeds if the holiday is dropped there.
  const std::string text = goodDay + "regions = [\"CA-AB\"]\nfont = \"missing.flf\"\n";
  const std::string board = "[board]\nname = \"G\"\nanniversary = \"03-14\"\nlocation = \"H\"\nregion = \"CA-ON\"\n";
  // Passes the region explicitly, so the pack needs no [board] table to say which region it is
  // read for.
  const auto forOntario = [](const std::string& pack) {
    return readHolidayPack(pack, "packs/p.toml", readPackFile, PackScope::Region, "CA-ON");
  };
  EXPECT_THROW(pack(text), PackError);
  // A region in [board] does not narrow the reading by itself; without PackScope::Region the
  // missing font is still reached.
  EXPECT_THROW(pack(board + text), PackError);
  EXPECT_TRUE(forOntario(text).holidays.empty());
  // With no region given, the board's CA-ON applies. The one holiday left is the board's own
  // anniversary; the one for CA-AB is gone.
  EXPECT_EQ(readHolidayPack(board + text, "packs/p.toml", readPackFile, PackScope::Region).holidays.size(), 1u);
  // Month 13 makes the date a fault, so this text shows whether a holiday was read as far as its
  // date.
  const std::string badDate = "[[holiday]]\nkey = \"bad\"\nname = \"Bad\"\ndate = \"13-01\"\n";
  // A list on one line counts as plain even with a comment behind it. The files table below
  // belongs to the dropped holiday and goes with it, so its unknown x.ans is not looked up.
  EXPECT_TRUE(forOntario(badDate + "regions = [\"CA-AB\", \"CA-BC\"] # west\n[[holiday.files]]\nansi = \"x.ans\"\n")
                  .holidays.empty());
  // Spread over several lines, the same kind of list is not recognised in advance, so the holiday
  // is read up to its date and the bad month is reported.
  EXPECT_THROW(forOntario(badDate + "regions = [\n  \"CA-AB\",\n]\n"), PackError);
  try {
    forOntario(text + "text = \"\"\"\n[[holiday]]\n\"\"\"\n" + goodDay + "days = 0\n");
    ADD_FAILURE() << "read without a fault";
  } catch (const PackError& error) {
    EXPECT_EQ(std::string(error.what()), "packs/p.toml:14:8: holiday 'good-day': 'days' must be a number from 1 to 31");
  }
}

// A region chosen that no holiday names is said to be in doubt, unless the
// packs speak of its whole country only; a country, unless they name parts of it.
TEST(HolidayPack, ARegionNoPackNamesIsInDoubt) {
  const HolidayPacks canada = readHolidayPack(goodDay + "regions = [\"CA-ON\", \"CA-NS\"]\n", "packs/p.toml",
                                              readPackFile, PackScope::Region, "CA-ON");
  const HolidayPacks whole = pack(goodDay + "regions = [\"GB\"]\n");
  // An empty doubt means the region is accepted. CA passes because the pack names two of its
  // parts, and GB-SCT because the other pack names GB as a whole. CA-OM is close enough to CA-ON
  // for a suggestion, while US-TX has nothing near it.
  const std::tuple<const HolidayPacks*, const char*, const char*> cases[] = {
      {&canada, "CA-ON", ""},
      {&canada, "CA", ""},
      {&canada, "", ""},
      {&canada, "CA-OM",
       "no pack's holiday names the region CA-OM (did you mean CA-ON?); its holidays are those that name no region or "
       "its country"},
      {&canada, "US-TX",
       "no pack's holiday names the region US-TX; its holidays are those that name no region or its "
       "country"},
      {&whole, "GB-SCT", ""},
      {&whole, "IE",
       "no pack's holiday names the region IE; its holidays are those that name no region or its country"},
  };
  for (const auto& [packs, region, doubt] : cases) EXPECT_EQ(regionDoubt(*packs, region), doubt) << region;
}

TEST(HolidayPack, AnEmptyPackAddsNothing) {
  // Empty text is a valid pack and not a fault: it yields no holidays and leaves the countdown
  // off.
  const HolidayPacks empty = pack("");
  EXPECT_TRUE(empty.holidays.empty());
  EXPECT_FALSE(empty.countdown);
}

// Every day of a year of the table and of one after it.
TEST(HolidayPack, AnEmptyPackChangesNoDay) {
  // Collects the keys in the order the calendar returns them, so the comparison below also notices
  // a changed order and not just a changed set.
  const auto keysOn = [](const HolidayCalendar& calendar, const std::string& date) {
    std::vector<std::string> keys;
    for (const HolidayEntry* holiday : calendar.holidaysOn(date)) keys.push_back(holiday->key);
    return keys;
  };
  // The year 2020 is the table's last, and 2026 can be answered by the rules alone, so both ways
  // of finding a movable holiday are covered.
  for (const auto& [kind, y] : {std::pair{Calendar::Table, 2020}, std::pair{Calendar::Rules, 2026}}) {
    const HolidayCalendar builtIn(kind), withEmptyPack(kind, pack("").holidays);
    for (sys_days day = year{y} / 1 / 1; day <= sys_days{year{y} / 12 / 31}; day += days{1}) {
      const std::string date = dateStringOf(day);
      EXPECT_EQ(keysOn(withEmptyPack, date), keysOn(builtIn, date)) << date;
    }
  }
}

// A pack without the section leaves the countdown another pack asked for.
TEST(HolidayPack, ACountdownStaysAskedForByAnyPack) {
  // loadHolidayPacks reads through the file access it is given, so the packs must exist as files
  // in the scratch directory.
  ScratchFiles scratch;
  putFile(scratch / "countdown.toml", "[days-without-a-holiday]\ncountdown = true\n");
  putFile(scratch / "day.toml", goodDay);
  // Both orders are tried because a pack that is silent about the countdown must not reset it,
  // whether it is loaded before or after the one that asks.
  EXPECT_TRUE(loadHolidayPacks(scratch.files(), {"countdown.toml", "day.toml"}).countdown);
  EXPECT_TRUE(loadHolidayPacks(scratch.files(), {"day.toml", "countdown.toml"}).countdown);
  EXPECT_FALSE(loadHolidayPacks(scratch.files(), {"day.toml"}).countdown);
}

TEST(HolidayPack, HolidaysKeepTheirOrderDaysAndYears) {
  // The canada-day entry has no name or date: with "on = false" the key is enough. It stays in the
  // list as an entry that is off, because the calendar needs it to hide the built-in holiday of
  // that key.
  const HolidayPacks packs =
      pack(goodDay + "days = 2\nfrom = 2021\nuntil = 2030\n" +
           "[[holiday]]\nkey = \"canada-day\"\non = false\n[days-without-a-holiday]\ncountdown = true\n");
  // Checked with an assertion because the lines below index both elements.
  ASSERT_EQ(packs.holidays.size(), 2u);
  EXPECT_EQ(packs.holidays[0].key, "good-day");
  EXPECT_EQ(packs.holidays[0].days, 2);
  EXPECT_EQ(packs.holidays[0].fromYear, 2021);
  EXPECT_EQ(packs.holidays[0].untilYear, 2030);
  EXPECT_EQ(packs.holidays[1].key, "canada-day");
  EXPECT_FALSE(packs.holidays[1].on);
  EXPECT_TRUE(packs.countdown);
}

// A format the sysop drew is written as drawn; one left out comes from the art.
TEST(HolidayPack, DrawnFilesAreTakenInTurnYearByYear) {
  // Two [[holiday.files]] tables make two sets that alternate by year: 2026 takes the first and
  // 2027 the second.
  const HolidayPacks packs = pack(goodDay + "words = \"GOOD DAY\"\n" +
                                  "[[holiday.files]]\nansi = \"own.ans\"\nascii = \"own.asc\"\nrip = \"own.rip\"\n" +
                                  "[[holiday.files]]\nansi = \"odd.ans\"\n");
  const DayBulletin even = packs.holidays.at(0).bulletin(2026);
  const DayBulletin odd = packs.holidays.at(0).bulletin(2027);
  EXPECT_EQ(even.ansiFile, packFiles.at("packs/own.ans"));
  EXPECT_EQ(even.asciiFile, packFiles.at("packs/own.asc"));
  EXPECT_EQ(even.ripFile, packFiles.at("packs/own.rip"));
  EXPECT_EQ(odd.ansiFile, packFiles.at("packs/odd.ans"));
  // The second set names no ASCII file, and the first set's own.asc is not borrowed for it; the
  // bulletin carries lines made from the words instead.
  EXPECT_FALSE(odd.asciiFile);
  EXPECT_FALSE(odd.lines.asciiLines.empty());
}

TEST(HolidayPack, TheBoardIsTheAnniversary) {
  // The anniversary is an unquoted TOML date here, which [board] accepts although a holiday's date
  // must be quoted.
  const HolidayPacks packs = pack(
      "[board]\nname = \"The Gable\"\nanniversary = 1996-03-14\nlocation = \"Winnipeg\"\naddress = \"telnet "
      "gable.example\"\n");
  ASSERT_EQ(packs.holidays.size(), 1u);
  const HolidayEntry& anniversary = packs.holidays[0];
  EXPECT_EQ(anniversary.key, "anniversary");
  EXPECT_EQ(anniversary.name, "Anniversary of The Gable");
  const HolidayCalendar calendar(Calendar::Rules, packs.holidays);
  // Comparing addresses shows that the result is the calendar's own first entry, so the board's
  // entry stands ahead of the built-in ones.
  EXPECT_EQ(calendar.findHoliday("03-14-2026"), &calendar.holidays().front());
  // The built-in anniversary on 07-08 has the same key as the board's entry and so gives way to it
  // on its own date too.
  EXPECT_EQ(calendar.findHoliday("07-08-2026"), nullptr);
  const std::vector<std::string>& ascii = anniversary.bulletin(2026).lines.asciiLines;
  // Location and address are joined with a colon into one line. The search looks inside lines, so
  // padding or a frame around the text does not matter.
  EXPECT_NE(std::ranges::find_if(ascii,
                                 [](const std::string& line) {
                                   return line.find("Winnipeg: telnet gable.example") != std::string::npos;
                                 }),
            ascii.end());
}

// Joins the lines with newlines so that one find can search the whole bulletin without matching
// across the end of a line.
std::string asciiOn(const HolidayEntry& holiday, int year) {
  std::string text;
  for (const std::string& line : holiday.bulletin(year).lines.asciiLines) text += line + "\n";
  return text;
}

// A board with its year is shown from that year on, with its age in any of its
// texts, the ordinal in the pack's language.
TEST(HolidayPack, ABoardsYearsAreItsAge) {
  // The same date is tried as a TOML date and as a quoted string, which must mean the same.
  for (const char* began : {"1996-03-14", "\"1996-03-14\""}) {
    const HolidayPacks packs =
        pack(std::string("language = \"fr\"\n[board]\nname = \"Gable\"\nanniversary = ") + began +
             "\nheadline = \"{nth} anniversaire\"\nwords = \"{years} ANS\"\nstyle = \"three-row\"\n"
             "text = \"{years} years online\"\n");
    const HolidayCalendar calendar(Calendar::Rules, packs.holidays);
    // The year in the anniversary is the first one shown: 1995 gives nothing and 1996 is found.
    EXPECT_EQ(calendar.findHoliday("03-14-1995"), nullptr) << began;
    EXPECT_EQ(calendar.findHoliday("03-14-1996"), &calendar.holidays().front()) << began;
    // The age is the year shown less the starting year: 2027 - 1996 = 31, written "31e" for {nth}
    // in French, while {years} puts in the bare number.
    const std::string in2027 = asciiOn(packs.holidays.at(0), 2027);
    EXPECT_NE(in2027.find("31e anniversaire"), std::string::npos) << in2027;
    EXPECT_NE(in2027.find("31 years online"), std::string::npos) << in2027;
    // 1997 - 1996 = 1 reaches the special French form "1er", which the year 2027 does not.
    EXPECT_NE(asciiOn(packs.holidays.at(0), 1997).find("1er anniversaire"), std::string::npos);
  }
}

TEST(BoardYears, OrdinalsAreWrittenAsEachLanguageWritesThem) {
  // The numbers sit where the endings change: English 11, 12, 13 and 111 take "th" despite their
  // last digit, while 21 and 102 follow it. Swedish 1, 2 and 21 take ":a" but 11 takes ":e".
  const std::tuple<const char*, int, const char*> cases[] = {
      {"en", 1, "1st"},     {"en", 2, "2nd"},   {"en", 3, "3rd"},   {"en", 4, "4th"},   {"en", 11, "11th"},
      {"en", 12, "12th"},   {"en", 13, "13th"}, {"en", 21, "21st"}, {"en", 31, "31st"}, {"en", 102, "102nd"},
      {"en", 111, "111th"}, {"fr", 1, "1er"},   {"fr", 31, "31e"},  {"de", 31, "31."},  {"nl", 31, "31e"},
      {"sv", 1, "1:a"},     {"sv", 2, "2:a"},   {"sv", 3, "3:e"},   {"sv", 11, "11:e"}, {"sv", 21, "21:a"},
      {"es", 5, "5º"}};
  for (const auto& [language, number, written] : cases) EXPECT_EQ(ordinalIn(language, number), written) << language;
  // Marks are replaced wherever they occur, including a repeated one and one at the very end of
  // the text.
  EXPECT_EQ(withYears("{nth} year, {years} years, {nth}", 31, "en"), "31st year, 31 years, 31st");
}

// A pack before the built-in holidays, the first pack before the next, and a
// key belongs to its first entry.
TEST(HolidayCalendar, PacksWinAndTheWinnerHidesTheOthers) {
  // The first pack claims two keys: good-day with a date, and canada-day only to switch it off.
  const std::vector<HolidayEntry> first = pack(goodDay + "[[holiday]]\nkey = \"canada-day\"\non = false\n").holidays;
  std::vector<HolidayEntry> packHolidays = first;
  // The loop runs over a member of the returned temporary, which keeps that temporary alive until
  // the loop ends. Appending after the first pack's entries is what gives the second pack lower
  // priority.
  for (HolidayEntry& holiday : pack("[[holiday]]\nkey = \"good-day\"\nname = \"Other Day\"\ndate = \"06-02\"\n"
                                    "[[holiday]]\nkey = \"fete\"\nname = \"Fete\"\ndate = \"06-01\"\nwords = \"DAY\"\n"
                                    "[[holiday]]\nkey = \"dominion\"\nname = \"Dominion\"\ndate = \"11-11\"\nwords = "
                                    "\"DAY\"\n",
                                    "packs/q.toml")
                                   .holidays)
    packHolidays.push_back(holiday);
  const HolidayCalendar calendar(Calendar::Rules, packHolidays);
  const auto names = [&](const char* date) {
    std::vector<std::string> found;
    for (const HolidayEntry* holiday : calendar.holidaysOn(date)) found.push_back(holiday->name);
    return found;
  };
  // Different keys on one day are both kept, in pack order. The second pack's good-day on 06-02 is
  // dropped, not merged, because its key is already taken, so that day is empty.
  EXPECT_EQ(names("06-01-2026"), (std::vector<std::string>{"Good Day", "Fete"}));
  EXPECT_EQ(names("06-02-2026"), std::vector<std::string>{});
  // An entry that is off still owns its key, so the built-in Canada Day does not come back.
  EXPECT_EQ(names("07-01-2026"), std::vector<std::string>{});
  EXPECT_EQ(names("11-11-2026"), (std::vector<std::string>{"Dominion", "Remembrance Day"}));
  EXPECT_EQ(names("12-25-2026"), std::vector<std::string>{"Season's Greetings"});
}

TEST(HolidayCalendar, AHolidayLivesInItsYearsOnly) {
  // Both bounds are inclusive: 2021 and 2022 have the day, and the years on either side do not.
  const HolidayCalendar calendar(Calendar::Rules, pack(goodDay + "from = 2021\nuntil = 2022\n").holidays);
  EXPECT_EQ(calendar.findHoliday("06-01-2020"), nullptr);
  EXPECT_NE(calendar.findHoliday("06-01-2021"), nullptr);
  EXPECT_NE(calendar.findHoliday("06-01-2022"), nullptr);
  EXPECT_EQ(calendar.findHoliday("06-01-2023"), nullptr);
}

// An observed New Year's Day of the next year falls on the last day of this one.
TEST(HolidayCalendar, AnObservedDateCrossesIntoTheYearBefore) {
  // 01-01-2022 is a Saturday, so the day is observed on Friday 12-31-2021 and the Saturday itself
  // is free; 01-01-2021 is a Friday and stays put. The entry reuses the built-in key, or the
  // built-in New Year's Day would still be found on 01-01-2022.
  const HolidayCalendar calendar(Calendar::Rules,
                                 pack("[[holiday]]\nkey = \"new-years-day\"\nname = \"New Year\"\ndate = \"01-01 "
                                      "observed\"\n")
                                     .holidays);
  EXPECT_EQ(calendar.findHoliday("12-31-2021")->name, "New Year");
  EXPECT_EQ(calendar.findHoliday("01-01-2022"), nullptr);
  EXPECT_EQ(calendar.findHoliday("01-01-2021")->name, "New Year");
}

// Christmas and Boxing Day on a weekend go to Monday and Tuesday; a weekday
// that a holiday of the same region has is passed over, one of another region's
// is not.
TEST(HolidayCalendar, SubstitutesTakeTheNextFreeWeekdayInDateOrder) {
  // Own and Other are obstacles on fixed days: one shares Scotland with the GB entries, the other
  // belongs to a different country. Season's greetings is switched off because it would otherwise
  // show up on 12-25 and 12-26.
  const std::vector<HolidayEntry> holidays =
      pack(
          "[[holiday]]\nkey = \"christmas\"\nname = \"Christmas\"\ndate = \"12-25 substitute\"\n"
          "regions = [\"GB\"]\nwords = \"DAY\"\n"
          "[[holiday]]\nkey = \"boxing-day\"\nname = \"Boxing Day\"\ndate = \"12-26 substitute\"\n"
          "regions = [\"GB\"]\nwords = \"DAY\"\n"
          "[[holiday]]\nkey = \"own\"\nname = \"Own\"\ndate = \"12-28\"\nregions = [\"GB-SCT\"]\nwords = \"DAY\"\n"
          "[[holiday]]\nkey = \"other\"\nname = \"Other\"\ndate = \"12-27\"\nregions = [\"CA\"]\nwords = \"DAY\"\n"
          "[[holiday]]\nkey = \"seasons-greetings\"\non = false\n")
          .holidays;
  // Builds a calendar for each question, since the region decides both which holidays take part
  // and which weekdays count as taken.
  const auto names = [&](std::string_view region, const char* date) {
    std::string found;
    const HolidayCalendar calendar(Calendar::Rules, holidays, region);
    for (const HolidayEntry* holiday : calendar.holidaysOn(date)) found += (found.empty() ? "" : ", ") + holiday->name;
    return found;
  };
  // In 2021 the 25th is a Saturday, so Christmas also gets Monday the 27th and Boxing Day Tuesday
  // the 28th; in Scotland Own holds the 28th, which moves Boxing Day to the 29th. In 2022 the 25th
  // is a Sunday and Boxing Day already has Monday, so Christmas moves on to Tuesday the 27th. An
  // empty region takes in every holiday.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"GB-ENG", "12-25-2021", "Christmas"},
      {"GB-ENG", "12-26-2021", "Boxing Day"},
      {"GB-ENG", "12-27-2021", "Christmas"},
      {"GB-ENG", "12-28-2021", "Boxing Day"},
      {"GB-SCT", "12-28-2021", "Own"},
      {"GB-SCT", "12-29-2021", "Boxing Day"},
      {"GB-ENG", "12-26-2022", "Boxing Day"},
      {"GB-ENG", "12-27-2022", "Christmas"},
      {"GB-ENG", "12-28-2022", ""},
      {"", "12-27-2021", "Christmas, Other"},
      {"", "12-28-2021", "Own"},
      {"", "12-29-2021", "Boxing Day"},
  };
  for (const auto& [region, date, expected] : cases) EXPECT_EQ(names(region, date), expected) << region << " " << date;
}

// The last day of a year reaches into the next one's first.
TEST(HolidayCalendar, AHolidayRunsOnIntoTheNextYear) {
  // Two days from 12-31 cover 01-01 of the next year, so a lookup there has to consider the year
  // before. The pack's entry also comes ahead of the built-in New Year's Day on that date.
  const HolidayCalendar calendar(
      Calendar::Rules,
      pack("[[holiday]]\nkey = \"year-end\"\nname = \"Year End\"\ndate = \"12-31\"\ndays = 2\n").holidays);
  EXPECT_EQ(calendar.findHoliday("12-31-2026")->name, "Year End");
  EXPECT_EQ(calendar.findHoliday("01-01-2027")->name, "Year End");
  EXPECT_EQ(calendar.findHoliday("01-02-2027"), nullptr);
}

TEST(Countdown, NamesTheNextHoliday) {
  // The count is the difference in days: from 05-20 to 06-01 is 12. A difference of one is written
  // "1 day", and on 12-31 the search must go on into the next year to find New Year's Day.
  const HolidayCalendar calendar(Calendar::Rules, pack(goodDay).holidays);
  EXPECT_EQ(countdownLine(calendar, "05-20-2026"), "12 days until Good Day");
  EXPECT_EQ(countdownLine(calendar, "05-31-2026"), "1 day until Good Day");
  EXPECT_EQ(countdownLine(calendar, "12-13-2026"), "11 days until Season's Greetings");
  EXPECT_EQ(countdownLine(calendar, "12-31-2026"), "1 day until New Year's Day");
}

TEST(Countdown, SaysNothingWithoutAHolidayAhead) {
  std::string packText;
  // Switches off each built-in holiday by its key, which leaves a calendar with nothing to find;
  // the search for the next holiday must then end and give an empty line.
  for (const HolidayEntry& holiday : builtInHolidays())
    packText += "[[holiday]]\nkey = \"" + holiday.key + "\"\non = false\n";
  const HolidayCalendar calendar(Calendar::Rules, pack(packText).holidays);
  EXPECT_EQ(countdownLine(calendar, "05-20-2026"), "");
}

}  // namespace
}  // namespace jubilaire
