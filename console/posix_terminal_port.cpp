/*
 * Carries output bytes to a descriptor and answers what the display needs to know of its
 * surroundings: size, character set and kind of terminal.
 */
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

#include "terminal_display.h"
#include "terminal_port.h"

namespace jubilaire {
namespace {

class FdPort : public TerminalPort {
 public:
  FdPort(int fd, bool drawn) : fd_(fd), drawn_(drawn) {}
  bool drawn() const override { return drawn_; }
  int write(std::string_view bytes) override;

 private:
  int fd_;
  bool drawn_;
};

// Loops because one write may take only part of the bytes. Returns 0 once all are out, otherwise
// the errno; a write of nothing counts as EIO, so the loop cannot spin.
int FdPort::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

}  // namespace

bool isTerminal(int fd) { return isatty(fd) == 1; }

std::optional<TerminalSize> terminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || (size.ws_col == 0 && size.ws_row == 0)) return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

std::unique_ptr<TerminalPort> openTerminalPort(int outputFd, bool drawn) {
  return std::make_unique<FdPort>(outputFd, drawn);
}

// The locale is asked, then put back, so that nothing else in the program
// changes with it.
bool localeIsUtf8() {
  // Copied into a string because the next setlocale call may overwrite the returned text.
  const std::string previous = setlocale(LC_CTYPE, nullptr);
  // When the environment's locale cannot be set, the codeset is not asked and the answer stays
  // UTF-8.
  const bool cp437 = setlocale(LC_CTYPE, "") && isCp437Codeset(nl_langinfo(CODESET));
  setlocale(LC_CTYPE, previous.c_str());
  return !cp437;
}

bool dumbTerminal() {
  const char* term = std::getenv("TERM");
  return term && std::string_view(term) == "dumb";
}

}  // namespace jubilaire
