#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "file_system.h"
#include "scratch_directory.h"

namespace jubilaire {

// The calls a recording fake of a side's Files has written down, and the one it
// is to make fail.
class CallLog {
 public:
  std::vector<std::string> calls;
  std::string failing;

 protected:
  // Writes the call down; true when it is the one to fail.
  bool record(const std::string& call) {
    calls.push_back(call);
    if (call != failing) return false;
    failing.clear();
    return true;
  }
};

// An operation on a recording fake: the call that fails and how, the calls
// watched that it must make, in order, and what it leaves.
struct FakeCase {
  const char* name;
  std::function<void(Files&)> operation;
  std::string failing;
  unsigned long failure;  // errno, or the Windows error
  std::vector<std::string> calls;
  bool fails;
  const char* file;
  std::string contents;  // of `file` afterwards
};

inline void PrintTo(const FakeCase& c, std::ostream* out) { *out << c.name; }

// What each case starts from, and the operations the cases make.
inline void putStartingFiles(const std::filesystem::path& directory) {
  putFile(directory / "JUBLDT.ASC", "old");
  putFile(directory / "ERRORS.DAT", "earlier\r\n");
}
inline void replaceBulletin(Files& files) { replaceFile(files, "JUBLDT.ASC", "new"); }
inline void replaceThree(Files& files) {
  replaceFiles(files, {{"JUBLDT.ASC", "new"}, {"JUBLDT.ANS", "new"}, {"JUBLDT.RIP", "new"}});
}
inline void appendEntry(Files& files) { appendFile(files, "ERRORS.DAT", "entry\r\n"); }

// Runs the case on `files`, whose relative paths start from `directory`.
template <typename Recording>
void expectFakeCase(const FakeCase& c, Recording& files, const std::set<std::string>& watched,
                    const std::filesystem::path& directory) {
  files.failing = c.failing;
  files.failure = static_cast<decltype(files.failure)>(c.failure);
  bool failed = false;
  try {
    c.operation(files);
  } catch (const FileError&) {
    failed = true;
  }
  std::vector<std::string> calls;
  std::ranges::copy_if(files.calls, std::back_inserter(calls),
                       [&](const std::string& call) { return watched.contains(call); });
  EXPECT_EQ(calls, c.calls);
  EXPECT_EQ(failed, c.fails);
  EXPECT_EQ(contentsOf(directory / c.file), c.contents);
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".jubl-")) << entry.path();
}

// A case's name as a test's: its letters and digits, the rest underscores.
inline std::string testNameOf(std::string name) {
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

}  // namespace jubilaire
