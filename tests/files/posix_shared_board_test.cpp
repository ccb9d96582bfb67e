/*
 * Exercises the file functions against what other users and processes can do to a shared
 * directory: loose modes, foreign owners, links, swapped directories and writes that overlap. Each
 * test builds its own scratch directory, makes the call and then looks at the files or at the
 * error's text. Work that changes the process itself, such as its user or its file size limit,
 * runs in a child so that later tests are not affected. Cases that need a file given to another
 * user run only as root.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "file_system.h"
#include "posix_child.h"
#include "posix_files.h"
#include "scratch_directory.h"
#include "settings.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t nobody = 65534;

bool isRoot() { return geteuid() == 0; }

// The files of a directory, reached by its descriptor and not as the working one.
class DirectoryFiles {
 public:
  explicit DirectoryFiles(const fs::path& directory)
      : fd_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), files_(fd_) {}
  ~DirectoryFiles() { close(fd_); }
  // Not copyable, as two objects would close the same descriptor.
  DirectoryFiles(const DirectoryFiles&) = delete;
  DirectoryFiles& operator=(const DirectoryFiles&) = delete;
  Files& files() { return files_; }

 private:
  // Stands before files_ because members are initialised in the order they are declared, and
  // files_ is built from the opened descriptor.
  int fd_;
  PosixFiles files_;
};

TEST(SharedBoard, ADirectorySwappedForALinkDuringTheWalkSendsNothingOutside) {
  const ScratchDirectory scratch;
  fs::create_directories("outside/misc");
  fs::create_directories("shared/board/misc");
  fs::permissions("shared", fs::perms(0777));
  // The target is resolved from the link's own directory, shared, so it needs the two dots to
  // reach outside.
  fs::create_symlink("../outside", "shared/swap");
  const pid_t swapper = fork();
  if (swapper == 0) {
    const int shared = open("shared", O_RDONLY | O_DIRECTORY);
    // The exchange is atomic: board and swap both exist at any moment, and only which of them is
    // the real directory changes. A plain rename would leave gaps in which the walk merely finds
    // nothing.
    for (;;) renameat2(shared, "board", shared, "swap", RENAME_EXCHANGE);
  }
  for (int run = 0; run < 300; ++run) {
    // A run may succeed or fail, depending on where the swap falls; neither counts against the
    // test. What counts is that outside/misc is still empty at the end.
    try {
      replaceFile(systemFiles(), "shared\\board\\misc\\JUBLDT.ASC", "new");
    } catch (const FileError&) {
    }
  }
  kill(swapper, SIGKILL);
  waitpid(swapper, nullptr, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator("outside/misc"), {}), 0);
}

// One owner and set of modes for a file and its directory, with the text that reading the file
// must give.
struct SettingsCase {
  const char* name;
  bool ownedByNobody;  // else by the running user; needs root
  fs::perms file;
  fs::perms directory;
  std::string outcome;  // the cause, or the ids the run goes on with
};

const std::string groupOrOthersCause =
    "JUBLDT.DAT: others than its owner may write it; make it the owner's alone with chmod go-w";
const std::string openDirectoryCause =
    "JUBLDT.DAT: others may write its directory; make that the owner's alone with chmod go-w";

std::string runningIds() { return "read as " + std::to_string(geteuid()) + ":" + std::to_string(getegid()); }

std::string nobodysIds() {
  // The expected group is the one the user database gives for this user, not the file's group;
  // without an entry the user's number serves for both.
  const passwd* user = getpwuid(nobody);
  return "read as " + std::to_string(nobody) + ":" + std::to_string(user ? user->pw_gid : nobody);
}

// board/NAME with the case's owner and modes, in a board directory with its
// mode; false for a case that only root can set up, when not root.
bool boardFileAsGiven(const SettingsCase& c, const std::string& name, const std::string& contents) {
  if (c.ownedByNobody && !isRoot()) {
    GTEST_LOG_(WARNING) << "skipped '" << c.name << "': only root can give a file to another user";
    return false;
  }
  const fs::path path = fs::path("board") / name;
  fs::create_directory("board");
  putFile(path, contents);
  // Modes are set after the file and directory are made, because those given at creation are
  // narrowed by the umask.
  fs::permissions(path, c.file);
  fs::permissions("board", c.directory);
  if (c.ownedByNobody) {
    EXPECT_EQ(chown(path.c_str(), nobody, nobody), 0);
  }
  return true;
}

TEST(SharedBoard, SettingsThatNoOneElseCanAimAreReadAsTheirOwner) {
  // Write permission for the group (0664) and for others (0646) give the same cause. A directory
  // of mode 0777 is refused but 01777 is accepted, since its sticky bit stops other users from
  // renaming or removing a file that is not theirs.
  const SettingsCase cases[] = {
      {"owner's alone", false, fs::perms(0644), fs::perms(0755), runningIds()},
      {"group may write", false, fs::perms(0664), fs::perms(0755), groupOrOthersCause},
      {"others may write", false, fs::perms(0646), fs::perms(0755), groupOrOthersCause},
      {"directory others may write", false, fs::perms(0644), fs::perms(0777), openDirectoryCause},
      {"sticky directory others may write", false, fs::perms(0644), fs::perms(01777), runningIds()},
      {"another user's, read by root", true, fs::perms(0644), fs::perms(0755), nobodysIds()},
      {"another user's, group may write", true, fs::perms(0664), fs::perms(0755), groupOrOthersCause},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory scratch;
    if (!boardFileAsGiven(c, "JUBLDT.DAT", "A\r\nB\r\nC\r\nY\r\n")) continue;
    // Read by root, another user's settings leave the process running as that user, so this is
    // done in a child. The ids are taken after the read, which is how the change shows in the
    // outcome.
    EXPECT_EQ(inChild([] {
                DirectoryFiles board("board");
                try {
                  readSettingsFile(board.files());
                  return runningIds();
                } catch (const FileError& e) {
                  return std::string(e.what());
                }
              }),
              c.outcome);
  }
}

// A pack names the files a run reads and publishes, so no one else may aim it.
TEST(SharedBoard, AFileThatAimsTheRunIsReadOnlyWhenNoOneElseCouldHaveWrittenIt) {
  // Unlike the settings above, a file of another user is refused here even for root, rather than
  // read under that user's ids.
  const SettingsCase cases[] = {
      {"owner's alone", false, fs::perms(0644), fs::perms(0755), "read"},
      {"group may write", false, fs::perms(0664), fs::perms(0755),
       "PACK.TOML: others than its owner may write it; make it the owner's alone with chmod go-w"},
      {"directory others may write", false, fs::perms(0644), fs::perms(0777),
       "PACK.TOML: others may write its directory; make that the owner's alone with chmod go-w"},
      {"another user's", true, fs::perms(0644), fs::perms(0755),
       "PACK.TOML: it belongs to another user; it must be the running user's or root's"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory scratch;
    if (!boardFileAsGiven(c, "PACK.TOML", "[board]\n")) continue;
    DirectoryFiles board("board");
    try {
      readOwnFile(board.files(), "PACK.TOML");
      // Reached only when nothing was thrown, so a case that expects a cause fails here.
      EXPECT_EQ("read", c.outcome);
    } catch (const FileError& e) {
      EXPECT_EQ(e.what(), c.outcome);
    }
  }
}

TEST(SharedBoard, AHardLinkedLogInADirectoryOthersCanWriteIsNeverAppendedTo) {
  const ScratchDirectory scratch;
  putFile("victim", "precious\r\n");
  fs::create_directory("shared");
  fs::permissions("shared", fs::perms(01777));
  fs::create_hard_link("victim", "shared/ERRORS.DAT");
  // Both names lead to the same file, so an entry added through the log's name would end up in
  // victim.
  EXPECT_THROW(appendFile(systemFiles(), "SHARED\\ERRORS.DAT", "entry\r\n"), FileError);
  EXPECT_EQ(contentsOf("victim"), "precious\r\n");
}

TEST(SharedBoard, AFileSizeLimitIsAFailedWriteAndTheFileRewrittenInPlaceIsPutBack) {
  const ScratchDirectory scratch;
  putFile("JUBLDT.ASC", "old contents");
  fs::create_hard_link("JUBLDT.ASC", "second");  // so that it is rewritten in place
  EXPECT_EQ(inChild([] {
              // The default action for this signal ends the process. Restoring it first means that
              // the error can only come about through reportFileSizeLimits, whatever the child
              // inherited.
              std::signal(SIGXFSZ, SIG_DFL);
              reportFileSizeLimits();
              // 100 bytes is less than the 1000 to be written but more than the 12 of the old
              // contents, so putting those back stays within the limit.
              const rlimit small = {100, 100};
              setrlimit(RLIMIT_FSIZE, &small);
              try {
                replaceFile(systemFiles(), "JUBLDT.ASC", std::string(1000, 'x'));
                return std::string("written");
              } catch (const FileError& e) {
                return std::string(e.what());
              }
            }),
            "JUBLDT.ASC: File too large");
  EXPECT_EQ(contentsOf("JUBLDT.ASC"), "old contents");
}

// Another run appends while this one writes, and this one's write is cut short.
class AnotherRunMeanwhile : public PosixFiles {
 public:
  // The other run starts once this one has reached its write, and the pause gives it time to try
  // its own append. It uses a plain PosixFiles, so its write is not cut short and forks no further
  // process. An entry of 18 bytes passed in one piece is written here as 9.
  ssize_t write(int fd, const void* bytes, size_t size) override {
    other = fork();
    if (other == 0) {
      PosixFiles files;
      try {
        appendFile(files, "ERRORS.DAT", "the other run's entry\r\n");
      } catch (const FileError&) {
        _exit(1);
      }
      // _exit keeps the forked copy from going on with the test and from running the parent's exit
      // handlers.
      _exit(0);
    }
    std::this_thread::sleep_for(100ms);
    return PosixFiles::write(fd, bytes, size / 2);
  }
  pid_t other = -1;
};

TEST(SharedBoard, ALogEntryCutShortIsTakenBackWithoutTheOtherRunsEntry) {
  const ScratchDirectory scratch;
  putFile("ERRORS.DAT", "earlier\r\n");
  AnotherRunMeanwhile files;
  EXPECT_THROW(appendFile(files, "ERRORS.DAT", "this run's entry\r\n"), FileError);
  int status = 0;
  // The other run has to finish before the log is read, and a status of 0 shows that its append
  // did not throw.
  waitpid(files.other, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "earlier\r\nthe other run's entry\r\n");
}

TEST(SharedBoard, SavedSettingsAreWritableByTheirOwnerAlone) {
  const ScratchDirectory scratch;
  // The umask belongs to the whole process, so it is fixed here to get a known result and put back
  // at the end.
  const mode_t umaskBefore = umask(022);
  const Settings settings{.ansiFile = "A", .asciiFile = "B", .ripFile = "C", .clearScreen = "Y"};
  writeSettings(systemFiles(), settings);
  EXPECT_EQ(fs::status("JUBLDT.DAT").permissions(), fs::perms(0644));
  // The file is loosened on purpose: the second save must bring it back to 0644 and not keep the
  // mode it finds.
  fs::permissions("JUBLDT.DAT", fs::perms(0666));
  writeSettings(systemFiles(), settings);
  EXPECT_EQ(fs::status("JUBLDT.DAT").permissions(), fs::perms(0644));
  umask(umaskBefore);
}

// Looks at the name itself without following a link; if lstat fails, the result stays all zeros.
struct stat statusOf(const char* path) {
  struct stat st {};
  lstat(path, &st);
  return st;
}

TEST(SharedBoard, AFileRootMakesInAnotherUsersDirectoryIsThatUsersAndAReplacedOneKeepsItsOwner) {
  if (!isRoot()) GTEST_SKIP() << "only root makes files for another user";
  const ScratchDirectory scratch;
  fs::create_directory("board");
  // Made by root before the directory changes hands. The chown below does not reach the files
  // inside, so this one stays root's, and its replacement must too.
  putFile("board/OLD.ASC", "old");
  ASSERT_EQ(chown("board", nobody, nobody), 0);
  DirectoryFiles board("board");
  replaceFile(board.files(), "NEW.ASC", "new");
  appendFile(board.files(), "ERRORS.DAT", "entry\r\n");
  writeSettings(board.files(), Settings{});
  replaceFile(board.files(), "OLD.ASC", "new");
  for (const char* made : {"board/NEW.ASC", "board/ERRORS.DAT", "board/JUBLDT.DAT"}) {
    EXPECT_EQ(statusOf(made).st_uid, nobody) << made;
    EXPECT_EQ(statusOf(made).st_gid, nobody) << made;
  }
  EXPECT_EQ(statusOf("board/OLD.ASC").st_uid, 0u);
}

}  // namespace
}  // namespace jubilaire
