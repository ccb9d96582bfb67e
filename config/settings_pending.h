#pragma once

#include <stdexcept>
#include <string>

namespace jubilaire {

// Stand-in for the settings file code until it is on main.
struct Settings {
  std::string ansiFile;
  std::string asciiFile;
  std::string ripFile;
  std::string clearScreen;
  friend bool operator==(const Settings&, const Settings&) = default;
};

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void writeSettings(const Settings& settings);

}  // namespace jubilaire
