#include "win32_held_path.h"

#include <winioctl.h>

#include <cstring>
#include <optional>

#include "file_error.h"
#include "win32_access.h"

namespace jubilaire::win32 {

namespace {

std::wstring fullPath(Win32FileCalls& files, const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = files.getFullPathName(path.c_str(), static_cast<DWORD>(full.size()), full.data());
    if (size == 0) return L"";
    if (size < full.size()) return full.substr(0, size);
    full.resize(size);
  }
}

// After the server and share of a UNC path whose server starts at `from`.
size_t afterShare(std::wstring_view path, size_t from) {
  const size_t server = path.find(L'\\', from);
  if (server == std::wstring_view::npos) return 0;
  const size_t share = path.find(L'\\', server + 1);
  return share == std::wstring_view::npos ? path.size() : share + 1;
}

bool isDriveRoot(std::wstring_view path) { return path.size() >= 3 && path[1] == L':' && path[2] == L'\\'; }

// Where the names below a full path's root begin: after "X:\", "\\?\X:\",
// "\\server\share\" or "\\?\UNC\server\share\". 0 for any other form, a device
// ("\\.\COM1") or a volume by its GUID, which is no file to write.
size_t namesStart(std::wstring_view full) {
  if (full.starts_with(L"\\\\?\\UNC\\")) return afterShare(full, 8);
  if (full.starts_with(L"\\\\?\\")) return isDriveRoot(full.substr(4)) ? 7 : 0;
  if (full.starts_with(L"\\\\.\\")) return 0;
  if (full.starts_with(L"\\\\")) return afterShare(full, 2);
  return isDriveRoot(full) ? 3 : 0;
}

// A directory or file as itself; a directory without leave to delete or rename
// it. Where its security cannot be read, its attributes still tell a link.
Handle openAsItself(Win32FileCalls& files, const std::wstring& path, bool directory) {
  const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (directory ? 0 : FILE_SHARE_DELETE);
  for (const DWORD access : {DWORD{READ_CONTROL | FILE_READ_ATTRIBUTES}, DWORD{FILE_READ_ATTRIBUTES}}) {
    const HANDLE entry = files.createFile(path.c_str(), access, sharing, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (entry != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED) return Handle(files, entry);
  }
  return Handle(files, INVALID_HANDLE_VALUE);
}

Handle openFollowing(Win32FileCalls& files, const std::wstring& path) {
  return Handle(files, files.createFile(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
}

// Wine tells a link by its name only, not by a handle opened on it.
bool isLink(Win32FileCalls& files, const Handle& entry, const std::wstring& path) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (files.getFileInformationByHandleEx(entry.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
      (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return true;
  const DWORD attributes = files.getFileAttributes(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void checkLink(Win32FileCalls& files, std::string_view dosPath, const Handle& link, const Handle& directory) {
  if (!ownedByTrustedUser(files, link.get())) throw fileError(dosPath, "a link of another owner, not followed");
  if (writableByOthers(files, directory.get()))
    throw fileError(dosPath, "a link in a directory others can write, not followed");
}

// As many links as the POSIX side follows along one path.
constexpr int linkLimit = 40;

// The head of the data a symbolic link or junction stores; a symbolic link's
// flags and the names follow it.
struct LinkData {
  ULONG tag;
  USHORT dataLength;
  USHORT reserved;
  USHORT substituteOffset;
  USHORT substituteLength;
  USHORT printOffset;
  USHORT printLength;
};

// The target as stored: "\??\" before a drive or "\??\UNC\" before a share, or a
// relative link's path from the link's directory.
std::wstring storedTarget(const unsigned char* buffer, DWORD got, bool& relative) {
  LinkData data;
  if (got < sizeof data) return L"";
  std::memcpy(&data, buffer, sizeof data);
  size_t names = sizeof data;
  if (data.tag == IO_REPARSE_TAG_SYMLINK) {
    ULONG flags = 0;
    if (got < names + sizeof flags) return L"";
    std::memcpy(&flags, buffer + names, sizeof flags);
    relative = flags & SYMLINK_FLAG_RELATIVE;
    names += sizeof flags;
  } else if (data.tag != IO_REPARSE_TAG_MOUNT_POINT) {
    return L"";
  }
  if (names + data.substituteOffset + data.substituteLength > got) return L"";
  std::wstring target(data.substituteLength / sizeof(wchar_t), L'\0');
  std::memcpy(target.data(), buffer + names + data.substituteOffset, data.substituteLength);
  return target;
}

// The full path a link points to; empty for a reparse point of another kind, or
// one that names no drive or share (a volume by its GUID, say).
std::wstring linkTarget(Win32FileCalls& files, const Handle& link, const std::wstring& path) {
  std::vector<unsigned char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD got = 0;
  if (!files.deviceIoControl(link.get(), FSCTL_GET_REPARSE_POINT, buffer.data(), static_cast<DWORD>(buffer.size()),
                             &got))
    return L"";
  bool relative = false;
  std::wstring target = storedTarget(buffer.data(), got, relative);
  if (target.empty()) return L"";
  if (relative) {
    target = path.substr(0, path.rfind(L'\\') + 1) + target;
  } else if (target.starts_with(L"\\??\\UNC\\")) {
    target = L"\\\\" + target.substr(8);
  } else if (target.starts_with(L"\\??\\")) {
    target = target.substr(4);
  }
  const std::wstring full = fullPath(files, target);
  return namesStart(full) == 0 ? L"" : full;
}

// The full path of the open file as the system names it.
std::wstring finalPath(Win32FileCalls& files, const Handle& file) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD size = files.getFinalPathNameByHandle(file.get(), path.data(), static_cast<DWORD>(path.size()));
    if (size == 0) return L"";
    if (size < path.size()) {
      path.resize(size);
      break;
    }
    path.resize(size + 1);
  }
  if (path.starts_with(L"\\\\?\\UNC\\")) return L"\\\\" + path.substr(8);
  if (path.starts_with(L"\\\\?\\")) return path.substr(4);
  return path;
}

bool sameEntry(Win32FileCalls& files, const Handle& a, const Handle& b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return files.getFileInformationByHandle(a.get(), &first) && files.getFileInformationByHandle(b.get(), &second) &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

std::wstring_view lastName(std::wstring_view path) { return path.substr(path.rfind(L'\\') + 1); }

// "X:\\" for a name at a drive's root, else the directory without its last "\\".
std::wstring directoryOf(const std::wstring& path) {
  const size_t slash = path.rfind(L'\\');
  return path.substr(0, slash + (slash > 0 && path[slash - 1] == L':' ? 1 : 0));
}

// Where the name in `directory` leads when that is another directory's entry
// or one of another name: a link that the system does not show as one, as Wine
// shows a symbolic link to a file. Empty when the name is the file's own.
std::wstring unshownLinkTarget(Win32FileCalls& files, const Handle& directory, const std::wstring& path) {
  const Handle followed = openFollowing(files, path);
  const std::wstring target = followed.valid() ? finalPath(files, followed) : L"";
  if (target.empty() || namesStart(target) == 0 || target.rfind(L'\\') == std::wstring::npos) return L"";
  const Handle parent = openFollowing(files, directoryOf(target));
  const bool itself =
      CompareStringOrdinal(lastName(target).data(), static_cast<int>(lastName(target).size()), lastName(path).data(),
                           static_cast<int>(lastName(path).size()), TRUE) == CSTR_EQUAL &&
      parent.valid() && sameEntry(files, parent, directory);
  return itself ? L"" : target;
}

// The target of the link that the entry at `path` is, empty for a reparse
// point of another kind; nullopt where it is no link.
std::optional<std::wstring> linkOf(Win32FileCalls& files, const Handle& entry, const Handle& directory,
                                   const std::wstring& path) {
  if (!isLink(files, entry, path)) {
    std::wstring unshown = unshownLinkTarget(files, directory, path);
    return unshown.empty() ? std::nullopt : std::optional(std::move(unshown));
  }
  const std::wstring stored = linkTarget(files, entry, path);
  return stored.empty() ? unshownLinkTarget(files, directory, path) : stored;
}

// A name that is not there is for the open after to report.
void failUnlessMissing(std::string_view dosPath, DWORD error) {
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) throw fileError(dosPath, errnoOf(error));
}

}  // namespace

HeldPath::HeldPath(Win32FileCalls& files, std::string_view dosPath, const std::wstring& path)
    : path_(fullPath(files, path)) {
  if (path_.empty()) throw fileError(dosPath, errnoOf(GetLastError()));
  int links = 0;
  path_ = walk(files, dosPath, path_, links, directoryWritableByOthers_);
}

// Holds the directories along `full`; returns the path with each link on the
// way replaced by where it points, and sets whether others can write the
// directory that holds its last name.
std::wstring HeldPath::walk(Win32FileCalls& files, std::string_view dosPath, const std::wstring& full, int& links,
                            bool& othersWrite) {
  const size_t root = namesStart(full);
  if (root == 0) throw fileError(dosPath, "a device, not a file");
  std::wstring resolved = full.substr(0, root);
  Handle directory = openFollowing(files, resolved);
  othersWrite = false;
  for (size_t at = root; at < full.size();) {
    const size_t separator = full.find(L'\\', at);
    const size_t end = separator == std::wstring::npos ? full.size() : separator;
    const std::wstring named = resolved + (resolved.ends_with(L'\\') ? L"" : L"\\") + full.substr(at, end - at);
    if (!directory.valid()) {
      failUnlessMissing(dosPath, GetLastError());
      return named + full.substr(end);
    }
    const bool last = end + 1 >= full.size();
    Handle entry = openAsItself(files, named, !last);
    if (!entry.valid()) {
      failUnlessMissing(dosPath, GetLastError());
      held_.push_back(std::move(directory));
      return named + full.substr(end);
    }
    const std::optional<std::wstring> target = linkOf(files, entry, directory, named);
    const bool link = target.has_value();
    resolved = link ? follow(files, dosPath, entry, directory, named, *target, links, othersWrite) : named;
    if (last) {
      if (!link) othersWrite = writableByOthers(files, directory.get());
      held_.push_back(std::move(directory));
      return resolved;
    }
    if (link) {
      held_.push_back(std::move(entry));
      entry = openFollowing(files, resolved);
    }
    held_.push_back(std::move(directory));
    directory = std::move(entry);
    at = end + 1;
  }
  return resolved;
}

// A link is judged, and so is every name on the way to its target; returns
// where that leads, or the link's own path for a reparse point of another kind,
// whose target is empty.
std::wstring HeldPath::follow(Win32FileCalls& files, std::string_view dosPath, const Handle& link,
                              const Handle& directory, const std::wstring& path, const std::wstring& target, int& links,
                              bool& othersWrite) {
  checkLink(files, dosPath, link, directory);
  if (++links > linkLimit) throw fileError(dosPath, "Too many levels of symbolic links");
  if (target.empty()) return path;
  return walk(files, dosPath, target, links, othersWrite);
}

}  // namespace jubilaire::win32
