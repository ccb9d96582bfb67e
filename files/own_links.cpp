/*
 * Resolves a Linux path one name at a time, putting a symbolic link's target in its place if the
 * running user or root owns the link. Names still to visit wait on a stack, and a link pushes its
 * target's names there, so links within targets go through the same loop.
 */
#include "own_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "file_system.h"

namespace jubilaire {
namespace {

constexpr int maximumLinks = 40;  // as the kernel's limit

// The names of `path` last to first, so that the next one is at the back.
void pushNames(std::vector<std::string>& pending, std::string_view path) {
  while (!path.empty()) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Doubled slashes and "." drop out, while ".." stays for goUp: "a/./b" pushes "b", then "a".
    if (!name.empty() && name != ".") pending.emplace_back(name);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  }
}

std::string joined(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  return directory.ends_with('/') ? directory + name : directory + "/" + name;
}

// Every name in `resolved` is a directory that is no link, so ".." takes one away.
void goUp(std::string& resolved) {
  if (resolved == "/") return;
  const size_t slash = resolved.rfind('/');
  const std::string last = slash == std::string::npos ? resolved : resolved.substr(slash + 1);
  // No name is left to take away, so the path climbs instead: "" becomes ".." and ".." becomes
  // "../..".
  if (resolved.empty() || last == "..") {
    resolved = joined(resolved, "..");
  } else {
    // "a/b" becomes "a", "/a" becomes "/", and "a" becomes empty.
    resolved.erase(slash == std::string::npos ? 0 : slash == 0 ? 1 : slash);
  }
}

bool trustedOwner(uid_t owner) { return owner == geteuid() || owner == 0; }

}  // namespace

std::string followOwnLinks(std::string_view dosPath, const std::string& path) {
  std::vector<std::string> pending;
  pushNames(pending, path);
  std::string resolved = path.starts_with('/') ? "/" : "";
  int links = 0;
  while (!pending.empty()) {
    const std::string name = std::move(pending.back());
    pending.pop_back();
    if (name == "..") {
      goUp(resolved);
      continue;
    }
    const std::string next = joined(resolved, name);
    struct stat st;
    // A name that cannot be looked up is kept as it is, so a file yet to be made still gets a
    // path.
    if (lstat(next.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      resolved = next;
      continue;
    }
    if (!trustedOwner(st.st_uid)) throw fileError(dosPath, "a symbolic link of another owner, not followed");
    char target[PATH_MAX];
    const ssize_t length = readlink(next.c_str(), target, sizeof target);
    // A target that fills the buffer may have been cut short, so it is refused too.
    if (++links > maximumLinks || length < 0 || length == sizeof target) throw fileError(dosPath, ELOOP);
    // A relative target starts from the directory holding the link, which is what `resolved` still
    // names: for "a/l" leading to "../b", ".." takes "a" away and "b" remains.
    pushNames(pending, std::string_view(target, length));
    if (target[0] == '/') resolved = "/";
  }
  return resolved.empty() ? "." : resolved;
}

}  // namespace jubilaire
