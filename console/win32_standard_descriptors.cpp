#include <fcntl.h>
#include <io.h>

#include <cstdint>

#include "standard_descriptors.h"
#include "win32_console_streams.h"

namespace jubilaire {

// A program started without one of its standard handles has a C runtime
// descriptor there that leads nowhere; NUL takes its place, as /dev/null does on
// POSIX, so that nothing later is taken for the console or the key input.
bool openStandardDescriptors() {
  bool outputOpen = true;
  for (int fd = 0; fd <= 2; ++fd) {
    const std::intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && handle != -2) continue;
    if (fd == 1) outputOpen = false;
    const int null = _open("NUL", fd == 0 ? _O_RDONLY | _O_BINARY : _O_WRONLY | _O_BINARY);
    if (null < 0) break;
    if (null != fd) {
      _dup2(null, fd);
      _close(null);
    }
  }
  writeTextToConsolesAsUnicode();
  return outputOpen;
}

// Windows has no SIGPIPE: a write to a reader that went away already fails and
// is reported.
void reportBrokenPipes() {}

}  // namespace jubilaire
