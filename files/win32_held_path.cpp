#include "win32_held_path.h"

#include "file_error.h"
#include "win32_access.h"

namespace jubilaire::win32 {

namespace {

std::wstring fullPath(Files& files, const std::wstring& path) {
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
Handle openAsItself(Files& files, const std::wstring& path, bool directory) {
  const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (directory ? 0 : FILE_SHARE_DELETE);
  for (const DWORD access : {DWORD{READ_CONTROL | FILE_READ_ATTRIBUTES}, DWORD{FILE_READ_ATTRIBUTES}}) {
    const HANDLE entry = files.createFile(path.c_str(), access, sharing, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    if (entry != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED) return Handle(files, entry);
  }
  return Handle(files, INVALID_HANDLE_VALUE);
}

Handle openFollowing(Files& files, const std::wstring& path) {
  return Handle(files, files.createFile(path.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
}

// Wine tells a link by its name only, not by a handle opened on it.
bool isLink(Files& files, const Handle& entry, const std::wstring& path) {
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (files.getFileInformationByHandleEx(entry.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
      (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return true;
  const DWORD attributes = files.getFileAttributes(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void checkLink(Files& files, std::string_view dosPath, const Handle& link, const Handle& directory) {
  if (!ownedByTrustedUser(files, link.get())) throw fileError(dosPath, "a link of another owner, not followed");
  if (writableByOthers(files, directory.get()))
    throw fileError(dosPath, "a link in a directory others can write, not followed");
}

// A name that is not there is for the open after to report.
void failUnlessMissing(std::string_view dosPath, DWORD error) {
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) throw fileError(dosPath, errnoOf(error));
}

}  // namespace

HeldPath::HeldPath(Files& files, std::string_view dosPath, const std::wstring& path) : path_(fullPath(files, path)) {
  const std::wstring& full = path_;
  if (full.empty()) throw fileError(dosPath, errnoOf(GetLastError()));
  const size_t root = namesStart(full);
  if (root == 0) throw fileError(dosPath, "a device, not a file");
  Handle directory = openFollowing(files, full.substr(0, root));
  for (size_t at = root; at < full.size();) {
    if (!directory.valid()) {
      failUnlessMissing(dosPath, GetLastError());
      return;
    }
    const size_t separator = full.find(L'\\', at);
    const size_t end = separator == std::wstring::npos ? full.size() : separator;
    const bool last = end + 1 >= full.size();
    const std::wstring prefix = full.substr(0, end);
    Handle entry = openAsItself(files, prefix, !last);
    if (!entry.valid()) {
      failUnlessMissing(dosPath, GetLastError());
      held_.push_back(std::move(directory));
      return;
    }
    const bool link = isLink(files, entry, prefix);
    if (link) checkLink(files, dosPath, entry, directory);
    if (last) {
      directoryWritableByOthers_ = writableByOthers(files, directory.get());
      held_.push_back(std::move(directory));
      return;
    }
    if (link) {
      held_.push_back(std::move(entry));
      entry = openFollowing(files, prefix);
    }
    held_.push_back(std::move(directory));
    directory = std::move(entry);
    at = end + 1;
  }
}

}  // namespace jubilaire::win32
