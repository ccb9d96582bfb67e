/*
 * Checks what the file operations do when a name leads to a symbolic link, a FIFO, a device or a
 * file with a second name. A table drives the first test: each case plants something in a fresh
 * scratch directory, attempts one operation, and compares the error message and the contents of a
 * file called "victim". The other tests cover rewriting in place against replacing, very long
 * paths and the removal of old temporaries. Cases that need a second user run only as root.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "file_system.h"
#include "scratch_directory.h"
#include "settings.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

// Serves as user id and as group id.
constexpr uid_t nobody = 65534;

bool isRoot() { return geteuid() == 0; }

// A link that another user planted: the running user did not make it.
void plantForeignLink(const std::string& target, const std::string& at) {
  // lchown changes the link itself, where chown would follow it and give away the target.
  fs::create_symlink(target, at);
  ASSERT_EQ(lchown(at.c_str(), nobody, nobody), 0);
}

// Runs `work` in a child as another user; its result is the child's exit status.
int asNobody(const std::function<int()>& work) {
  const pid_t child = fork();
  // The group goes first, because after setuid the process may no longer change it. _exit keeps
  // the child from running the exit handlers and flushing the output buffers it shares with the
  // test program. Status 99 means the change of user failed, and 98 below that the child did not
  // exit normally; `work` should return neither.
  if (child == 0) _exit(setgid(nobody) == 0 && setuid(nobody) == 0 ? work() : 99);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

enum class Operation { Replace, SaveSettings, Append, Read };

// Each operation on the name `at`, with the settings always at their own name.
std::string attempt(Operation operation, const std::string& at) {
  try {
    switch (operation) {
      case Operation::Replace: replaceFile(systemFiles(), at, "new\r\n"); break;
      case Operation::SaveSettings:
        // Takes no path, so `at` has no effect here; the cases plant at JUBLDT.DAT, the name their
        // messages show.
        writeSettings(systemFiles(), Settings{.ansiFile = "new", .asciiFile = "", .ripFile = "", .clearScreen = ""});
        break;
      case Operation::Append: appendFile(systemFiles(), at, "new\r\n"); break;
      case Operation::Read: readFile(systemFiles(), at); break;
    }
    return "";
  } catch (const FileError& e) {
    return e.what();
  }
}

struct HostileCase {
  const char* name;
  Operation operation;
  // The DOS path for the operation. `plant` receives it as well, and ignores it when it builds a
  // directory around the name.
  const char* at;
  std::function<void(const std::string& at)> plant;
  bool needsRoot;
  std::string failure;  // empty: the operation succeeds
  std::string victim;   // what the file "victim" holds afterwards
};

const std::string precious = "precious\r\n";
// One CR LF line for each of the four settings that attempt() saves.
const std::string savedSettings = "new\r\n\r\n\r\n\r\n";

// The target is relative to the link's own directory, so it is the "victim" beside it.
void ownLink(const std::string& at) { fs::create_symlink("victim", at); }
void foreignLink(const std::string& at) { plantForeignLink("victim", at); }
// Nobody opens it for reading, so a plain blocking open for writing would wait forever.
void fifo(const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0666), 0); }
// Reading /dev/zero never reaches an end, so the size limit has to stop the read.
void endlessDevice(const std::string& at) { fs::create_symlink("/dev/zero", at); }
void nullDevice(const std::string& at) { fs::create_symlink("/dev/null", at); }

// A directory that everyone may write, and that is not sticky.
void openDirectory() {
  fs::create_directory("shared");
  // Set separately, since the umask would take bits away from a mode given at creation.
  fs::permissions("shared", fs::perms(0777));
}
void secondNameInOpenDirectory(const std::string&) {
  openDirectory();
  fs::create_hard_link("victim", "shared/ERRORS.DAT");
}
void ownLinkInOpenDirectory(const std::string&) {
  openDirectory();
  fs::create_symlink("../victim", "shared/JUBLDT.ASC");
}
// Root's own link, given a second name in a directory of another user's.
void rootLinkInAnothersDirectory(const std::string&) {
  // With flag 0, linkat links the symbolic link itself and not its target, so mallory/JUBLDT.ASC
  // still belongs to root. A check of the link's owner alone would let it pass; only the
  // directory's owner gives it away.
  fs::create_directory("mallory");
  fs::create_symlink("../victim", "rootlink");
  ASSERT_EQ(linkat(AT_FDCWD, "rootlink", AT_FDCWD, "mallory/JUBLDT.ASC", 0), 0);
  ASSERT_EQ(chown("mallory", nobody, nobody), 0);
}

// These follow the path in the expected messages. The table below is built from them and from
// `precious`, so all of them must be defined above it.
const std::string foreignLinkCause = ": a symbolic link of another owner, not followed";
const std::string openDirectoryLinkCause = ": a symbolic link in a directory that others can write, not followed";

// "victim" changes only where the running user's own link lies in the scratch directory itself:
// replacing through it gives "new", appending gives "precious" and then "new". In the /dev/null
// cases the operation succeeds and the file still stays as it was.
const HostileCase hostileCases[] = {
    {"foreign link, bulletin", Operation::Replace, "JUBLDT.ASC", foreignLink, true, "JUBLDT.ASC" + foreignLinkCause,
     precious},
    {"foreign link, settings", Operation::SaveSettings, "JUBLDT.DAT", foreignLink, true,
     "JUBLDT.DAT" + foreignLinkCause, precious},
    {"foreign link, log", Operation::Append, "ERRORS.DAT", foreignLink, true, "ERRORS.DAT" + foreignLinkCause,
     precious},
    {"foreign link to a directory", Operation::Replace, "MISC\\JUBLDT.ASC",
     [](const std::string&) { plantForeignLink(".", "MISC"); }, true,
     "MISC\\JUBLDT.ASC (MISC/JUBLDT.ASC)" + foreignLinkCause, precious},
    {"own link, bulletin", Operation::Replace, "JUBLDT.ASC", ownLink, false, "", "new\r\n"},
    {"own link, settings", Operation::SaveSettings, "JUBLDT.DAT", ownLink, false, "", savedSettings},
    {"own link, log", Operation::Append, "ERRORS.DAT", ownLink, false, "", precious + "new\r\n"},
    {"FIFO without reader, bulletin", Operation::Replace, "JUBLDT.ASC", fifo, false,
     "JUBLDT.ASC: a FIFO with no reader", precious},
    {"FIFO without reader, settings", Operation::SaveSettings, "JUBLDT.DAT", fifo, false,
     "JUBLDT.DAT: a FIFO with no reader", precious},
    {"FIFO without reader, log", Operation::Append, "ERRORS.DAT", fifo, false, "ERRORS.DAT: a FIFO with no reader",
     precious},
    {"FIFO as settings to read", Operation::Read, "JUBLDT.DAT", fifo, false, "JUBLDT.DAT: a FIFO, not a file",
     precious},
    {"endless device as settings", Operation::Read, "JUBLDT.DAT", endlessDevice, false,
     "JUBLDT.DAT: larger than 1 MiB, too large to be read", precious},
    {"device, bulletin", Operation::Replace, "JUBLDT.ASC", endlessDevice, false, "JUBLDT.ASC: a device, not a file",
     precious},
    {"device, log", Operation::Append, "ERRORS.DAT", endlessDevice, false, "ERRORS.DAT: a device, not a file",
     precious},
    {"/dev/null, bulletin", Operation::Replace, "JUBLDT.ASC", nullDevice, false, "", precious},
    {"/dev/null, log", Operation::Append, "ERRORS.DAT", nullDevice, false, "", precious},
    {"second name in an open directory, log", Operation::Append, "SHARED\\ERRORS.DAT", secondNameInOpenDirectory, false,
     "SHARED\\ERRORS.DAT (shared/ERRORS.DAT): has another name that others may have made", precious},
    {"own link in an open directory", Operation::Replace, "SHARED\\JUBLDT.ASC", ownLinkInOpenDirectory, false,
     "SHARED\\JUBLDT.ASC (shared/JUBLDT.ASC)" + openDirectoryLinkCause, precious},
    {"root's link planted in another user's directory", Operation::Replace, "MALLORY\\JUBLDT.ASC",
     rootLinkInAnothersDirectory, true, "MALLORY\\JUBLDT.ASC (mallory/JUBLDT.ASC)" + openDirectoryLinkCause, precious},
};

TEST(HostilePaths, NothingIsWrittenThroughAPlantedLinkAndNothingBlocks) {
  for (const HostileCase& c : hostileCases) {
    SCOPED_TRACE(c.name);
    if (c.needsRoot && !isRoot()) {
      // Logged and passed over one by one, so that the cases without a second owner still run for
      // an ordinary user.
      GTEST_LOG_(WARNING) << "skipped '" << c.name << "': a link of another owner can only be made as root";
      continue;
    }
    // New for each case, because several cases plant at the same name.
    const ScratchDirectory scratch;
    putFile("victim", precious);
    fs::permissions("victim", fs::perms(0600));
    c.plant(c.at);
    // A call that blocked would hang here, which is how the FIFO cases would show it.
    EXPECT_EQ(attempt(c.operation, c.at), c.failure);
    EXPECT_EQ(contentsOf("victim"), c.victim);
  }
}

TEST(HostilePaths, AFileWithASecondNameInAPrivateDirectoryIsRewrittenInPlace) {
  const ScratchDirectory scratch;
  putFile("JUBLDT.ASC", precious);
  fs::create_hard_link("JUBLDT.ASC", "second");
  replaceFile(systemFiles(), "JUBLDT.ASC", "new");
  // A rename would have given JUBLDT.ASC a new file and left "precious" under the second name.
  EXPECT_EQ(contentsOf("second"), "new");
}

// Another user who may write the directory may have made the second name.
TEST(HostilePaths, AFileWithASecondNameInASharedDirectoryIsReplaced) {
  const ScratchDirectory scratch;
  fs::create_directory("shared");
  // The sticky bit keeps users from removing each other's files but not from adding names, so the
  // directory still counts as shared.
  fs::permissions("shared", fs::perms(01777));
  putFile("victim", precious);
  fs::create_hard_link("victim", "shared/JUBLDT.ASC");
  replaceFile(systemFiles(), "SHARED\\JUBLDT.ASC", "new");
  EXPECT_EQ(contentsOf("shared/JUBLDT.ASC"), "new");
  // The rename moved only the name in "shared" to a new file; the one behind "victim" was not
  // written.
  EXPECT_EQ(contentsOf("victim"), precious);
}

// Root may make a file in any directory, so the run is another user's then.
TEST(HostilePaths, AWritableFileInADirectoryThatRefusesNewFilesIsRewrittenInPlace) {
  const ScratchDirectory scratch;
  fs::create_directory("closed");
  putFile("closed/JUBLDT.ASC", "old contents, longer than the new");
  // Gives 0 or 1 instead of throwing, because it may run in a child whose only answer is its exit
  // status.
  const auto replace = [] {
    try {
      replaceFile(systemFiles(), "CLOSED\\JUBLDT.ASC", "new");
      return 0;
    } catch (const FileError&) {
      return 1;
    }
  };
  if (isRoot()) {
    // The other user must be able to pass through the scratch directory. "closed" stays root's and
    // only the file changes owner, so that user can write the file but add nothing beside it.
    fs::permissions(scratch.path(), fs::perms(0755));
    ASSERT_EQ(chown("closed/JUBLDT.ASC", nobody, nobody), 0);
    EXPECT_EQ(asNobody(replace), 0);
  } else {
    // An ordinary user gets the same situation by taking write permission from the directory.
    fs::permissions("closed", fs::perms(0555));
    EXPECT_EQ(replace(), 0);
  }
  // The old contents were longer, so a rewrite that did not cut the file would leave their tail.
  EXPECT_EQ(contentsOf("closed/JUBLDT.ASC"), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator("closed"), {}), 1);
}

TEST(HostilePaths, APathNearTheLongestLegalOneWorks) {
  const ScratchDirectory scratch;
  std::string directory;
  // Twenty parts of 201 bytes make 4020, which leaves 66 for the file name and 4086 in all. That
  // is just under Linux's limit of 4096 with the ending NUL, while each name stays below the usual
  // 255.
  for (int i = 0; i < 20; ++i) directory += std::string(200, 'd') + "/";
  fs::create_directories(directory);
  const std::string path = directory + std::string(4086 - directory.size(), 'f');
  ASSERT_EQ(path.size(), 4086u);
  replaceFile(systemFiles(), path, "first");
  // The first call creates the file and this one replaces it, so both ways meet the long path.
  replaceFile(systemFiles(), path, "second");
  EXPECT_EQ(readFile(systemFiles(), path), "second");
}

// The process id in the name is what ties a temporary to the run that made it.
std::string temporaryOf(pid_t pid) { return ".jubl-" + std::to_string(pid) + "-1.tmp"; }

pid_t deadProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process id and would look alive.
  waitpid(child, nullptr, 0);
  return child;
}

TEST(HostilePaths, AStaleTemporaryOfADeadRunIsRemovedByTheNext) {
  const ScratchDirectory scratch;
  const std::string stale = temporaryOf(deadProcess());
  // The test's parent process is still running, so its id stands for a live run.
  const std::string live = temporaryOf(getppid());
  putFile(stale, "left by a killed run");
  putFile(live, "another run's, still writing");
  // Has the prefix and the ending but no process id, so it must be left alone.
  putFile(".jubl-notes.tmp", "not a temporary of ours");
  replaceFile(systemFiles(), "JUBLDT.ASC", "new");
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(".jubl-notes.tmp"));
  if (!isRoot()) return;
  // The same name with the same dead process id, but another owner: this time it must stay.
  putFile(stale, "another user's");
  ASSERT_EQ(chown(stale.c_str(), nobody, nobody), 0);
  replaceFile(systemFiles(), "JUBLDT.ASC", "newer");
  EXPECT_TRUE(fs::exists(stale));
}

}  // namespace
}  // namespace jubilaire
