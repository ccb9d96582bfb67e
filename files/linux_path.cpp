#include "linux_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "dos_path.h"
#include "file_error.h"

namespace jubilaire {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The entry of `directory` that DOS would take for `name`: the exact one, else the
// lowest in byte order of those that differ only in case (so that the choice does
// not hang on the order of the directory's entries), else `name` itself for a file
// yet to be made.
std::string matchingName(const std::string& directory, const std::string& name) {
  struct stat st;
  const std::string exact = directory + name;
  if (lstat(exact.c_str(), &st) == 0) return name;
  DIR* entries = opendir(directory.empty() ? "." : directory.c_str());
  if (!entries) return name;
  std::optional<std::string> found;
  while (const dirent* entry = readdir(entries))
    if (sameIgnoringCase(entry->d_name, name) && (!found || *found > entry->d_name)) found = entry->d_name;
  closedir(entries);
  return found.value_or(name);
}

}  // namespace

std::string linuxPath(std::string_view dosPath) {
  const std::optional<DosPath> split = splitDosPath(dosPath);
  if (!split) throw FileError(std::string(dosPath) + ": a file name cannot hold a NUL byte");
  std::string path = split->fromRoot ? "/" : "";
  for (size_t i = 0; i < split->names.size(); ++i) {
    if (i > 0) path += '/';
    path += matchingName(path, split->names[i]);
  }
  return path.empty() ? "." : path;
}

}  // namespace jubilaire
