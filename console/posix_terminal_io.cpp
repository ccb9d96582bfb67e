#include <unistd.h>

#include <utility>

#include "fd_key_source.h"
#include "terminal_io.h"

namespace jubilaire {

bool isTerminal(int fd) { return isatty(fd) == 1; }

std::unique_ptr<KeySource> openSessionKeys(const TerminalSession& session, int inputFd,
                                           std::function<void()> onResize) {
  const TypeAhead typeAhead = isTerminal(inputFd) ? TypeAhead::Waiting : TypeAhead::InTurn;
  return std::make_unique<FdKeySource>(inputFd, typeAhead, session.resizeFd(), std::move(onResize));
}

}  // namespace jubilaire
