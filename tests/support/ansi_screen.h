#pragma once

#include <string>
#include <vector>

struct VTerm;

namespace jubilaire {

// CP437 bytes as readable UTF-8: each byte's PC glyph, control bytes (the
// escape included) kept as themselves.
std::string readableText(const std::string& cp437);

// An 80 by 25 terminal emulator that has been sent an ANSI bulletin: its code
// page 437 lines, each followed by CR LF, shown as the PC console shows them.
class AnsiScreen {
 public:
  struct Cell {
    std::string character;  // UTF-8
    int foreground;         // PC colour number, bright included
    int background;
  };

  // How the terminal takes the erase of the whole screen: as a PC ANSI screen
  // (SyncTERM, ansilove), which homes the cursor too, or by the VT100 rule (xterm,
  // tmux, PuTTY), which leaves the cursor where it is.
  enum class Erase { HomesTheCursor, LeavesTheCursor };

  explicit AnsiScreen(const std::vector<std::string>& lines, Erase erase = Erase::HomesTheCursor);
  ~AnsiScreen();
  AnsiScreen(const AnsiScreen&) = delete;
  AnsiScreen& operator=(const AnsiScreen&) = delete;

  // Sends more lines, from where the cursor stands.
  void show(const std::vector<std::string>& lines);

  // Row and column counted from 1.
  Cell cell(int row, int column) const;
  // The 80 characters of a screen row.
  std::string rowText(int row) const;

  static constexpr int rows = 25;
  static constexpr int columns = 80;

 private:
  VTerm* terminal_;
  Erase erase_;
};

}  // namespace jubilaire
