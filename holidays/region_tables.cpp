/*
 * Removes the holidays of other regions from a pack's text before the TOML parser sees it. The
 * text is split into lines that know whether they begin inside a quoted text; each [[holiday]]
 * line then opens a block that runs to the next header outside that holiday. A block is blanked
 * only when its regions can be read beyond doubt and none covers the chosen region; in any other
 * case it is kept for the parser to judge.
 */
#include "region_tables.h"

#include <optional>
#include <vector>

#include "regions.h"

namespace jubilaire {

namespace {

// The lines of the text, each with whether it begins outside any quoted text.
struct Line {
  std::string_view text;
  bool inCode;
};

// Carries one state from line to line, whether a """ text is open. Within a line it skips quoted
// texts and stops at a comment, so that quotes or a # found there do not change that state.
std::vector<Line> linesOf(std::string_view toml) {
  std::vector<Line> lines;
  bool multiline = false;
  for (size_t start = 0; start < toml.size();) {
    const size_t end = std::min(toml.find('\n', start), toml.size());
    lines.push_back({toml.substr(start, end - start), !multiline});
    for (size_t at = start; at < end; ++at) {
      if (multiline) {
        // An escaped character is passed over, so \" does not count towards the closing quotes.
        if (toml[at] == '\\') {
          ++at;
        } else if (toml.substr(at, 3) == "\"\"\"") {
          multiline = false;
          at += 2;
        }
      } else if (toml[at] == '#') {
        break;
      } else if (toml.substr(at, 3) == "\"\"\"") {
        multiline = true;
        at += 2;
      } else if (toml[at] == '"') {
        for (++at; at < end && toml[at] != '"'; ++at)
          if (toml[at] == '\\') ++at;
      }
    }
    // Steps over the line break; a text that ends with one gives no extra empty line after it.
    start = end + 1;
  }
  return lines;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // The "\r" of a Windows line end goes as well. For a line of "\r" alone find_last_not_of gives
  // npos, and npos + 1 wraps to 0, a length of nothing.
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isHeader(const Line& line) { return line.inCode && trimmed(line.text).starts_with('['); }

// Whether a header begins another holiday or another part of the pack, not a
// table within the holiday before it.
bool endsHoliday(const Line& line) {
  const std::string_view header = trimmed(line.text);
  return !header.starts_with("[holiday.") && !header.starts_with("[[holiday.");
}

// The comment is cut off first, so "[[holiday]] # spring" still counts.
bool isHolidayHeader(const Line& line) {
  const std::string_view header = trimmed(line.text.substr(0, line.text.find('#')));
  return line.inCode && header == "[[holiday]]";
}

// The codes of `regions = ["CA-AB", "CA-ON"]`, written so and on one line.
std::optional<std::vector<std::string>> plainRegions(std::string_view line) {
  std::string_view rest = trimmed(line);
  if (!rest.starts_with("regions")) return std::nullopt;
  // 7 is the length of "regions". A longer key such as "regionsX" leaves an "X" in front and fails
  // the next test.
  rest = trimmed(rest.substr(7));
  if (!rest.starts_with('=')) return std::nullopt;
  rest = trimmed(rest.substr(1));
  if (!rest.starts_with('[')) return std::nullopt;
  std::vector<std::string> codes;
  for (rest = trimmed(rest.substr(1)); !rest.starts_with(']'); rest = trimmed(rest)) {
    const size_t close = rest.starts_with('"') ? rest.find('"', 1) : std::string_view::npos;
    // A list that goes on to the next line ends here too, because the rest is empty and has no
    // quote; so does a code that isRegionCode refuses.
    if (close == std::string_view::npos || !isRegionCode(rest.substr(1, close - 1))) return std::nullopt;
    codes.emplace_back(rest.substr(1, close - 1));
    rest = trimmed(rest.substr(close + 1));
    // A comma before the closing bracket is accepted, as TOML allows it.
    if (rest.starts_with(',')) rest.remove_prefix(1);
  }
  const std::string_view after = trimmed(rest.substr(1));
  // An empty list gives no codes to judge by, and anything but a comment after the bracket means
  // the line was not understood.
  if (codes.empty() || !(after.empty() || after.starts_with('#'))) return std::nullopt;
  return codes;
}

// The regions the holiday's own lines give it plainly; nullopt where they do not.
std::optional<std::vector<std::string>> holidayRegions(const std::vector<Line>& lines, size_t first, size_t end) {
  std::optional<std::vector<std::string>> found;
  // Stops at the first header, since a `regions` line below it would belong to a table within the
  // holiday.
  for (size_t at = first + 1; at < end && !isHeader(lines[at]); ++at) {
    if (!lines[at].inCode || !trimmed(lines[at].text).starts_with("regions")) continue;
    // A second `regions` line is a duplicate key, which TOML forbids; keeping the holiday lets the
    // parser report it.
    if (found) return std::nullopt;
    found = plainRegions(lines[at].text);
    if (!found) return std::nullopt;
  }
  return found;
}

}  // namespace

std::string withoutOtherRegions(std::string_view toml, std::string_view region, std::set<std::string>& named) {
  const std::vector<Line> lines = linesOf(toml);
  std::string out;
  out.reserve(toml.size());
  for (size_t at = 0; at < lines.size();) {
    size_t end = at + 1;
    // Any line other than a holiday header is a block of one line and is copied as it stands.
    if (isHolidayHeader(lines[at]))
      while (end < lines.size() && !(isHeader(lines[end]) && endsHoliday(lines[end]))) ++end;
    const std::optional<std::vector<std::string>> regions =
        isHolidayHeader(lines[at]) ? holidayRegions(lines, at, end) : std::nullopt;
    const bool blanked = regions && !inRegion(*regions, region);
    if (blanked) named.insert(regions->begin(), regions->end());
    // Each line gives exactly one line break, blanked or not, which keeps the line numbers of all
    // that follows.
    for (; at < end; ++at) out += std::string(blanked ? "" : lines[at].text) + "\n";
  }
  // The loop ended the last line with a break that the text did not have.
  if (!toml.ends_with('\n') && !out.empty()) out.pop_back();
  return out;
}

}  // namespace jubilaire
