/*
 * Queries a descriptor's terminal and builds the session's key source.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

#include "fd_key_source.h"
#include "posix_terminal_modes.h"
#include "terminal_io.h"

namespace jubilaire {

bool isTerminal(int fd) { return isatty(fd) == 1; }

std::optional<TerminalSize> terminalSize(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || (size.ws_col == 0 && size.ws_row == 0)) return std::nullopt;
  return TerminalSize{size.ws_col, size.ws_row};
}

std::unique_ptr<KeySource> openSessionKeys(int inputFd, std::function<void()> onRedraw) {
  const TypeAhead typeAhead = isTerminal(inputFd) ? TypeAhead::Waiting : TypeAhead::InTurn;
  // redrawFd is read just once, here, so catchTerminalEvents must have run before; with -1 the
  // source polls only the keys and onRedraw is not called.
  return std::make_unique<FdKeySource>(inputFd, typeAhead, redrawFd(), std::move(onRedraw));
}

}  // namespace jubilaire
