#pragma once

#include <string>

namespace jubilaire {

// Makes a fresh directory, enters it and writes a settings file that asks for all
// three bulletins with the clear-screen lines. Returns the directory.
std::string enterScratchDirectory();

}  // namespace jubilaire
