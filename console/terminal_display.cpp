/*
 * Shows screens on a port by one of two routes: the port's own cell display if it has one,
 * otherwise the renderer's escape sequences passed to send. When the port is not drawn on, present
 * and beep do nothing, and finish alone writes the screen as text. On a drawn port finish presents
 * once more, then has the port give the terminal back, so it belongs last.
 */
#include "terminal_display.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "plain_text.h"

namespace jubilaire {

namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool isCp437Codeset(std::string_view codeset) {
  std::string lower;
  for (const char c : codeset) lower += lowerCase(c);
  return lower == "ibm437" || lower == "cp437" || lower == "ibm-437";
}

bool terminalHolds(int fd, int columns, int rows) {
  const std::optional<TerminalSize> size = terminalSize(fd);
  // Both dimensions must fit: 80 x 24 fails a request for 80 x 25.
  return !size || (size->columns >= columns && size->rows >= rows);
}

bool canDrawWholeScreen(int fd) {
  return isTerminal(fd) && !dumbTerminal() && terminalHolds(fd, Screen::columns, Screen::rows);
}

// The initialisers rely on the members' declared order: terminal_ asks port_, since the parameter
// is already moved from, and renderer_ takes the finished utf8_.
TerminalDisplay::TerminalDisplay(std::unique_ptr<TerminalPort> port)
    : port_(std::move(port)), terminal_(port_->drawn()), utf8_(localeIsUtf8()), renderer_(utf8_) {}

namespace {

Screen inMonochrome(const Screen& screen) {
  Screen shown = screen;
  for (Cell& cell : shown.cells) cell.attribute = monochromeAttribute(cell.attribute);
  return shown;
}

}  // namespace

bool noColour() {
  const char* value = std::getenv("NO_COLOR");
  return value && *value;
}

void TerminalDisplay::present(const Screen& screen) {
  if (!terminal_) return;
  // Attributes are mapped before the route is chosen, so a cell display, which bypasses the
  // renderer, gets monochrome cells too.
  if (monochrome_) return presentAsIs(inMonochrome(screen));
  presentAsIs(screen);
}

void TerminalDisplay::presentAsIs(const Screen& screen) {
  if (Display* cells = port_->cellDisplay()) return cells->present(screen);
  send(renderer_.render(screen));
}

void TerminalDisplay::showMonochrome() {
  monochrome_ = true;
  renderer_.showMonochrome();
}

void TerminalDisplay::beep() {
  if (terminal_) send("\a");
}

void TerminalDisplay::finish(const Screen& screen) {
  if (!terminal_) return send(screenAsPlainText(screen, utf8_));
  present(screen);
  // Sent before port_->finish, which puts the terminal's own state back.
  if (!port_->cellDisplay()) send("\033[0m");
  port_->finish();
}

// The display never stops the program: what cannot be written is dropped, and
// the failure kept for the program to report at its end.
void TerminalDisplay::send(std::string_view bytes) {
  const int error = port_->write(bytes);
  if (writeError_ == 0) writeError_ = error;
}

}  // namespace jubilaire
