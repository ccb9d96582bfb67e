#include "ansi_screen.h"

#include "cp437.h"

#include <vterm.h>

#include <array>
#include <utility>

namespace jubilaire {

std::string readableText(const std::string& cp437) {
  std::string out;
  for (const char c : cp437) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 32 || byte == 127 ? std::string(1, c) : glyphUtf8(byte);
  }
  return out;
}

namespace {

// The PC console's save and restore of the cursor as the emulator knows them:
// it reads "\033[s" as setting margins and ignores "\033[u".
std::string withDecCursorSaves(std::string text) {
  for (const auto& [pc, dec] : {std::pair{"\033[s", "\0337"}, std::pair{"\033[u", "\0338"}}) {
    for (std::size_t at = text.find(pc); at != std::string::npos; at = text.find(pc, at)) {
      text.replace(at, 3, dec);
    }
  }
  return text;
}

// The emulator keeps the VT100 rule; a PC screen homes the cursor as it erases.
std::string withCursorHomedAfterErase(std::string text) {
  for (std::size_t at = text.find("\033[2J"); at != std::string::npos; at = text.find("\033[2J", at + 4)) {
    text.insert(at + 4, "\033[H");
  }
  return text;
}

// The terminal's colour index in ANSI order (red 1, blue 4) to the PC number.
int pcColour(const VTermColor& colour, int defaultColour, bool bright) {
  static constexpr std::array<int, 8> fromAnsi{0, 4, 2, 6, 1, 5, 3, 7};
  int pc = defaultColour;
  if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx < 16) {
    pc = fromAnsi[colour.indexed.idx % 8] + (colour.indexed.idx >= 8 ? 8 : 0);
  }
  return bright && pc < 8 ? pc + 8 : pc;
}

}  // namespace

AnsiScreen::AnsiScreen(const std::vector<std::string>& lines, Erase erase)
    : terminal_(vterm_new(rows, columns)), erase_(erase) {
  vterm_set_utf8(terminal_, 1);
  vterm_screen_reset(vterm_obtain_screen(terminal_), 1);
  show(lines);
}

void AnsiScreen::show(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    std::string text = withDecCursorSaves(readableText(line)) + "\r\n";
    if (erase_ == Erase::HomesTheCursor) text = withCursorHomedAfterErase(text);
    vterm_input_write(terminal_, text.data(), text.size());
  }
}

AnsiScreen::~AnsiScreen() { vterm_free(terminal_); }

AnsiScreen::Cell AnsiScreen::cell(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(vterm_obtain_screen(terminal_), VTermPos{row - 1, column - 1}, &cell);
  return {encodeUtf8(cell.chars[0] == 0 ? ' ' : cell.chars[0]), pcColour(cell.fg, 7, cell.attrs.bold),
          pcColour(cell.bg, 0, false)};
}

std::string AnsiScreen::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns; ++column) {
    text += cell(row, column).character;
  }
  return text;
}

}  // namespace jubilaire
