/* The least a program can do to write one day's three bulletins so that a crash
   loses none of them: each written beside its old file, flushed to the disk and
   renamed over it, then the directory flushed once. The yardstick for a whole
   JUBL run: plain C that links nothing of the project, so that it starts as fast
   as a program can. Its bytes are Canada Day's goldens, embedded when building:
   those JUBL writes with the settings of scratch.cpp. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "canada_day_bytes.h"

static int replace(const char* path, const char* beside, const unsigned char* bytes, size_t size) {
  const int fd = open(beside, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  const int written = write(fd, bytes, size) == (ssize_t)size && fsync(fd) == 0;
  return close(fd) == 0 && written && rename(beside, path) == 0;
}

int main(void) {
  if (!replace("JUBLDT.ASC", "JUBLDT.ASC.new", asciiBytes, sizeof asciiBytes)) return 1;
  if (!replace("JUBLDT.ANS", "JUBLDT.ANS.new", ansiBytes, sizeof ansiBytes)) return 1;
  if (!replace("JUBLDT.RIP", "JUBLDT.RIP.new", ripBytes, sizeof ripBytes)) return 1;
  const int directory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return directory >= 0 && fsync(directory) == 0 && close(directory) == 0 ? 0 : 1;
}
