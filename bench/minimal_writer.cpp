// The least a program can do to write one day's three bulletins: the yardstick
// for a whole JUBL run.
#include <fstream>
#include <string>
#include <vector>

#include "all_bulletins.h"

namespace {

void write(const char* path, const std::string& first, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary);
  file << first;
  for (const auto& line : lines) file << line << "\r\n";
}

}  // namespace

int main() {
  const auto& bulletin = jubilaire::canadaDayBulletin();
  write("JUBLDT.ASC", "", bulletin.asciiLines);
  write("JUBLDT.ANS", "\033[40m\033[2J\r\n", bulletin.ansiLines);
  write("JUBLDT.RIP", "!|1\0330000$SBAROFF$|1K|*|W00\r\n", bulletin.ripLines);
  return 0;
}
