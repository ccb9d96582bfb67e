/*
 * Kills a child at a random moment while it replaces a file of 1 MiB, then checks that the parent
 * finds either the whole old contents or the whole new ones. It also counts leftover temporaries,
 * and ends each run with a full replacement that must clear them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "file_system.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// Large enough that a kill often lands inside the write.
const std::string oldContents(1 << 20, 'o');
const std::string newContents(1 << 20, 'n');

int temporariesIn(const fs::path& directory) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(directory))
    if (entry.path().filename().string().starts_with(".jubl-")) ++count;
  return count;
}

void killWhileReplacing(int signal, std::chrono::microseconds after) {
  const pid_t child = fork();
  if (child == 0) {
    replaceFile(systemFiles(), "JUBLDT.ASC", newContents);
    _exit(0);
  }
  std::this_thread::sleep_for(after);
  kill(child, signal);
  // Reaping the child makes sure it is gone before the caller reads the file.
  waitpid(child, nullptr, 0);
}

TEST(ReplacementKilled, LeavesTheOldFileOrTheNewOneAndNoTemporaryAfterTheNextRun) {
  const ScratchDirectory scratch;
  std::mt19937 random(20201231);
  std::uniform_int_distribution<int> delay(0, 2000);
  for (int run = 0; run < 200; ++run) {
    putFile("JUBLDT.ASC", oldContents);
    const int signal = run % 2 == 0 ? SIGTERM : SIGKILL;
    killWhileReplacing(signal, std::chrono::microseconds(delay(random)));
    const std::string contents = contentsOf("JUBLDT.ASC");
    ASSERT_TRUE(contents == oldContents || contents == newContents) << "torn after run " << run;
    if (signal == SIGTERM) {
      ASSERT_EQ(temporariesIn("."), 0) << "after SIGTERM in run " << run;
    }
    // SIGKILL cannot be caught, so the child may leave its temporary behind; the replacement below
    // has to remove it.
    ASSERT_LE(temporariesIn("."), 1) << "after SIGKILL in run " << run;
    replaceFile(systemFiles(), "JUBLDT.ASC", oldContents);
    ASSERT_EQ(temporariesIn("."), 0) << "after the run that followed run " << run;
  }
}

}  // namespace
}  // namespace jubilaire
