// Bytes a normal JUBL run sends to a UTF-8 terminal, against a renderer that sends
// every cell with its own position and colours.
#include <cstdio>
#include <sstream>
#include <string>

#include "clock.h"
#include "console.h"
#include "cp437.h"
#include "generator_run.h"
#include "renderer.h"
#include "scratch.h"

namespace {

constexpr size_t budget = 3200;

// Counts the sequences whose final letter is m. Digits and semicolons are not in the search set,
// so "\033[0;36;41m" counts once however many colours it sets, and "\033[5;1H" stops at H and
// counts nothing.
size_t colourChanges(const std::string& bytes) {
  size_t count = 0;
  for (size_t at = bytes.find("\033["); at != std::string::npos; at = bytes.find("\033[", at + 1)) {
    const size_t end = bytes.find_first_of("ABCDHJKmqhl", at + 2);
    if (end != std::string::npos && bytes[end] == 'm') ++count;
  }
  return count;
}

// Only lengths matter, so the attribute's colour bits go in unmapped: every colour code is two
// digits. Attribute 0x1E gives 36 and 41, and the cell at row 1, column 1 costs 6 bytes of
// position, 10 of colours and then its glyph.
size_t cellByCellBytes(const jubilaire::Screen& screen) {
  size_t bytes = 0;
  for (int row = 1; row <= jubilaire::Screen::rows; ++row)
    for (int column = 1; column <= jubilaire::Screen::columns; ++column) {
      const auto& cell = screen.at(row, column);
      const std::string one = "\033[" + std::to_string(row) + ";" + std::to_string(column) + "H\033[0;" +
                              std::to_string(30 + (cell.attribute & 7)) + ";" +
                              std::to_string(40 + ((cell.attribute >> 4) & 7)) + "m" +
                              jubilaire::glyphUtf8(cell.character);
      bytes += one.size();
    }
  return bytes;
}

}  // namespace

int main() {
  // This comes before the run, because the settings file is written to the working directory.
  jubilaire::enterScratchDirectory();
  jubilaire::Console console;
  const jubilaire::FixedClock clock("07-01-2020", "06:00:00");
  std::ostringstream diagnostics;
  jubilaire::runGenerator(console, jubilaire::systemFiles(), clock, diagnostics);

  jubilaire::Renderer renderer(true);
  // The closing reset counts too: 4 bytes and one colour change.
  const std::string sent = renderer.render(console.screen()) + "\033[0m";
  std::printf("JUBL run on a UTF-8 terminal: %zu bytes, %zu colour changes (budget %zu: %s)\n", sent.size(),
              colourChanges(sent), budget, sent.size() <= budget ? "met" : "MISSED");
  std::printf("cell-by-cell renderer:        %zu bytes\n", cellByCellBytes(console.screen()));
  return sent.size() <= budget ? 0 : 1;
}
