#include "terminal_display.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "plain_text.h"

namespace jubilaire {

namespace {

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The character set of a locale named language_TERRITORY.charset@modifier.
std::string charsetOf(std::string_view locale) {
  const size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return "";
  const std::string_view charset = locale.substr(dot + 1, locale.find('@', dot) - dot - 1);
  std::string lower;
  for (const char c : charset) lower += lowerCase(c);
  return lower;
}

}  // namespace

bool isCp437Locale(std::string_view locale) {
  const std::string charset = charsetOf(locale);
  return charset == "ibm437" || charset == "cp437" || charset == "ibm-437";
}

bool localeIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return !isCp437Locale(value);
  }
  return true;
}

bool dumbTerminal() {
  const char* term = std::getenv("TERM");
  return term && std::string_view(term) == "dumb";
}

bool terminalHolds(int fd, int columns, int rows) {
  const std::optional<TerminalSize> size = terminalSize(fd);
  return !size || (size->columns >= columns && size->rows >= rows);
}

bool canDrawWholeScreen(int fd) {
  return isatty(fd) == 1 && !dumbTerminal() && terminalHolds(fd, Screen::columns, Screen::rows);
}

TerminalDisplay::TerminalDisplay(int outputFd, bool drawn)
    : fd_(outputFd), terminal_(drawn), utf8_(localeIsUtf8()), renderer_(utf8_) {}

void TerminalDisplay::present(const Screen& screen) {
  if (terminal_) send(renderer_.render(screen));
}

void TerminalDisplay::beep() {
  if (terminal_) send("\a");
}

void TerminalDisplay::finish(const Screen& screen) {
  if (terminal_) {
    send(renderer_.render(screen) + "\033[0m");
  } else {
    send(screenAsPlainText(screen, utf8_));
  }
}

// The display never stops the program: what cannot be written is dropped, and
// the failure kept for the program to report at its end.
void TerminalDisplay::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (writeError_ == 0) writeError_ = written < 0 ? errno : EIO;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace jubilaire
