// The least a program can do to write one day's three bulletins so that a crash
// loses none of them: each written beside its old file, flushed to the disk and
// renamed over it, then the directory flushed once. The yardstick for a whole
// JUBL run; its bytes are those JUBL writes with the settings of scratch.cpp.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "all_bulletins.h"

namespace {

void write(const char* path, const std::string& first, const std::vector<std::string>& lines) {
  std::string bytes = first;
  for (const auto& line : lines) bytes += line + "\r\n";
  const std::string beside = std::string(path) + ".new";
  const int fd = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  fsync(fd);
  close(fd);
  std::rename(beside.c_str(), path);
}

}  // namespace

int main() {
  const auto& bulletin = jubilaire::canadaDayBulletin();
  write("JUBLDT.ASC", "", bulletin.asciiLines);
  write("JUBLDT.ANS", "\033[40m\033[2J\033[H\r\n", bulletin.ansiLinesBelowPrologue);
  write("JUBLDT.RIP", "!|1\0330000$SBAROFF$|1K|*|W00\r\n", bulletin.ripLines);
  const int directory = open(".", O_RDONLY | O_DIRECTORY);
  fsync(directory);
  close(directory);
  return 0;
}
