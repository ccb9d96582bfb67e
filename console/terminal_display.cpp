#include "terminal_display.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "plain_text.h"

namespace jubilaire {

bool localeIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string lower;
    for (const char* c = value; *c; ++c) lower += (*c >= 'A' && *c <= 'Z') ? *c - 'A' + 'a' : *c;
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
  }
  return false;
}

TerminalDisplay::TerminalDisplay(int outputFd)
    : fd_(outputFd), terminal_(isatty(outputFd) == 1), utf8_(localeIsUtf8()), renderer_(utf8_) {
  // A reader that went away must not end the program before its files are written.
  std::signal(SIGPIPE, SIG_IGN);
}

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

// The display never fails the program: what cannot be written is dropped.
void TerminalDisplay::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace jubilaire
