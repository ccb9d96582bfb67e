#include "standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace jubilaire {

// open gives the lowest free descriptor, which is the closed one, since those
// below it are open by then.
bool openStandardDescriptors() {
  bool outputOpen = true;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) outputOpen = false;
    if (open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) != fd) break;
  }
  return outputOpen;
}

void reportBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace jubilaire
