/*
 * Gives a benchmark its own directory and settings file, or throws.
 */
#include "scratch.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace jubilaire {

std::string enterScratchDirectory() {
  std::string dir = "/tmp/jubl-bench-XXXXXX";
  // mkdtemp overwrites the X's in dir, which then names the directory to enter.
  if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) throw std::runtime_error("no scratch directory");
  std::ofstream("JUBLDT.DAT", std::ios::binary) << "JUBLDT.ANS\r\nJUBLDT.ASC\r\nJUBLDT.RIP\r\nY\r\n";
  return dir;
}

}  // namespace jubilaire
