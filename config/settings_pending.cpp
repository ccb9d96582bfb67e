/*
 * Writes the four settings as CRLF-ended lines to a new file and renames it to JUBLDT.DAT only
 * after the write succeeded.
 */
#include "settings_pending.h"

#include <cstdio>
#include <fstream>

namespace jubilaire {

void writeSettings(const Settings& settings) {
  const std::string text = settings.ansiFile + "\r\n" + settings.asciiFile + "\r\n" + settings.ripFile + "\r\n" +
                           settings.clearScreen + "\r\n";
  std::ofstream out("JUBLDT.DAT.new", std::ios::binary);
  out << text;
  // Closing flushes the text, so the test below also catches a write that fails only then.
  out.close();
  if (!out || std::rename("JUBLDT.DAT.new", "JUBLDT.DAT") != 0) throw FileError("JUBLDT.DAT: cannot write");
}

}  // namespace jubilaire
