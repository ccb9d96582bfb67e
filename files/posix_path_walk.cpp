#include "posix_path_walk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "dos_path.h"

namespace jubilaire {

namespace {

constexpr int maximumLinks = 40;  // as the kernel's limit

// A name still to walk; `dosIndex` places a name of the DOS path among its
// names, -1 for a name from a link's target, which is a Linux name.
struct Step {
  std::string name;
  int dosIndex;
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The entry that DOS would take for `name`: the exact one, else the lowest in
// byte order of those that differ only in case (so that the choice does not
// hang on the order of the directory's entries), else `name` itself.
std::string matchingName(PosixFileCalls& files, int directory, const std::string& name) {
  struct stat st;
  if (files.fstatAt(directory, name.c_str(), st) == 0 || errno != ENOENT) return name;
  std::vector<std::string> names;
  if (files.names(directory, names) != 0) return name;
  std::optional<std::string> found;
  for (const std::string& entry : names)
    if (sameIgnoringCase(entry, name) && (!found || *found > entry)) found = entry;
  return found.value_or(name);
}

// A directory that can be listed and flushed, else one that can only be passed
// through, for a directory the user may search but not read.
Descriptor openDirectory(PosixFileCalls& files, int directory, const char* name, bool& byPathOnly) {
  byPathOnly = false;
  const int fd = files.openAt(directory, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW, 0);
  if (fd >= 0 || errno != EACCES) return Descriptor(files, fd);
  byPathOnly = true;
  return Descriptor(files, files.openAt(directory, name, O_PATH | O_DIRECTORY | O_NOFOLLOW, 0));
}

bool linkMayBeFollowed(const struct stat& link, const struct stat& directory) {
  const bool stickyOfLinkOwner = (directory.st_mode & S_ISVTX) != 0 && directory.st_uid == link.st_uid;
  return directoryIsPrivate(directory) || stickyOfLinkOwner;
}

// The names of a link's target, last first, so that the next is at the back.
void pushTarget(std::vector<Step>& pending, std::string_view target) {
  while (!target.empty()) {
    const size_t slash = target.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? target : target.substr(slash + 1);
    if (!name.empty()) pending.push_back({std::string(name), -1});
    target = slash == std::string_view::npos ? std::string_view() : target.substr(0, slash);
  }
}

std::string joined(bool fromRoot, const std::vector<std::string>& names) {
  std::string path = fromRoot ? "/" : "";
  for (size_t i = 0; i < names.size(); ++i) path += (i > 0 ? "/" : "") + names[i];
  return path.empty() ? "." : path;
}

class Walk {
 public:
  Walk(PosixFileCalls& files, const DosPath& dos) : files_(files), dos_(dos), directory_(files, -1) {
    for (size_t i = dos.names.size(); i-- > 0;) pending_.push_back({dos.names[i], static_cast<int>(i)});
    directory_ = dos.fromRoot ? openDirectory(files, AT_FDCWD, "/", byPathOnly_)
                              : openDirectory(files, files.workingDirectory(), ".", byPathOnly_);
    if (!directory_.valid()) cause_ = std::strerror(errno);
  }

  WalkedPath finish(std::string_view dosPath) {
    while (cause_.empty() && !pending_.empty()) next();
    return WalkedPath{
        std::move(directory_), byPathOnly_, std::move(name_), std::string(dosPath), joined(dos_.fromRoot, dos_.names),
        std::move(cause_)};
  }

 private:
  void next() {
    Step step = std::move(pending_.back());
    pending_.pop_back();
    if (step.dosIndex >= 0) step.name = dos_.names[step.dosIndex] = matchingName(files_, directory_.get(), step.name);
    const bool last = pending_.empty();
    struct stat st;
    if (files_.fstatAt(directory_.get(), step.name.c_str(), st) != 0) {
      if (!last) cause_ = std::strerror(errno);
      name_ = step.name;
      return;
    }
    if (S_ISLNK(st.st_mode)) return follow(step);
    if (last) {
      name_ = step.name;
      return;
    }
    Descriptor next = openDirectory(files_, directory_.get(), step.name.c_str(), byPathOnly_);
    if (!next.valid() && errno == ELOOP && countLink()) {
      pending_.push_back(std::move(step));  // a link now: looked at again
      return;
    }
    if (!next.valid()) cause_ = std::strerror(errno);
    directory_ = std::move(next);
  }

  // The link is read through a descriptor of its own, so that what was checked
  // is what is followed.
  void follow(const Step& step) {
    if (!countLink()) return;
    Descriptor link(files_, files_.openAt(directory_.get(), step.name.c_str(), O_PATH | O_NOFOLLOW, 0));
    struct stat linkStatus, directoryStatus;
    if (!link.valid() || files_.fstat(link.get(), linkStatus) != 0 ||
        files_.fstat(directory_.get(), directoryStatus) != 0) {
      cause_ = std::strerror(errno);
      return;
    }
    if (!S_ISLNK(linkStatus.st_mode)) {
      pending_.push_back({step.name, -1});
      return;
    }
    if (!trustedOwner(linkStatus.st_uid)) {
      cause_ = "a symbolic link of another owner, not followed";
      return;
    }
    if (!linkMayBeFollowed(linkStatus, directoryStatus)) {
      cause_ = "a symbolic link in a directory that others can write, not followed";
      return;
    }
    char target[PATH_MAX];
    const ssize_t length = files_.readLink(link.get(), target, sizeof target);
    if (length <= 0 || length == sizeof target) {
      cause_ = std::strerror(length < 0 ? errno : ENAMETOOLONG);
      return;
    }
    pushTarget(pending_, std::string_view(target, length));
    if (target[0] == '/') {
      directory_ = openDirectory(files_, AT_FDCWD, "/", byPathOnly_);
      if (!directory_.valid()) cause_ = std::strerror(errno);
    }
    if (pending_.empty()) name_ = ".";
  }

  bool countLink() {
    if (++links_ <= maximumLinks) return true;
    cause_ = std::strerror(ELOOP);
    return false;
  }

  PosixFileCalls& files_;
  DosPath dos_;
  std::vector<Step> pending_;
  Descriptor directory_;
  bool byPathOnly_ = false;
  std::string name_ = ".";
  std::string cause_;
  int links_ = 0;
};

}  // namespace

std::string WalkedPath::shown() const { return linuxPath == dosPath ? dosPath : dosPath + " (" + linuxPath + ")"; }

void WalkedPath::check() const {
  if (!cause.empty()) throw failure(cause);
}

FileError WalkedPath::failure(int error) const { return fileError(shown(), error); }

FileError WalkedPath::failure(std::string_view why) const { return fileError(shown(), why); }

WalkedPath walkPath(PosixFileCalls& files, std::string_view dosPath) {
  const std::optional<DosPath> split = splitDosPath(dosPath);
  if (!split) throw fileError(dosPath, "a file name cannot hold a NUL byte");
  return Walk(files, *split).finish(dosPath);
}

bool trustedOwner(uid_t owner) { return owner == geteuid() || owner == 0; }

bool directoryIsPrivate(const struct stat& directory) {
  return trustedOwner(directory.st_uid) && (directory.st_mode & othersWrite) == 0;
}

}  // namespace jubilaire
