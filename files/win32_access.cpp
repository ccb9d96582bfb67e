/*
 * Judges an open handle by its security descriptor: who owns it, and whether its access list lets
 * others change a directory's entries. Both questions fetch the descriptor through the file calls
 * and compare SIDs with a trusted set built anew. A query that fails gives the refusing answer,
 * false for the owner and true for the list.
 */
#include "win32_access.h"

#include <aclapi.h>

#include <memory>

namespace jubilaire::win32 {

namespace {

// The rights that change what a directory holds, or who may change it.
constexpr ACCESS_MASK changesEntries = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                       WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;

// GetSecurityInfo allocates the descriptor, and its caller must release it with LocalFree.
struct LocalFreer {
  void operator()(void* memory) const { LocalFree(memory); }
};
using SecurityDescriptor = std::unique_ptr<void, LocalFreer>;

// The running user, Administrators and SYSTEM.
class TrustedUsers {
 public:
  // If the token cannot be opened or queried, user_ stays null and only Administrators and SYSTEM
  // match.
  TrustedUsers() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
    DWORD size = sizeof buffer_;
    if (GetTokenInformation(token, TokenUser, buffer_, size, &size))
      user_ = reinterpret_cast<TOKEN_USER*>(buffer_)->User.Sid;
    CloseHandle(token);
  }
  bool include(PSID sid) const {
    return (user_ && EqualSid(sid, user_)) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid) ||
           IsWellKnownSid(sid, WinLocalSystemSid);
  }

 private:
  // Holds TOKEN_USER and the SID it points to; user_ points in here, so a copied object would
  // point into the original's buffer.
  alignas(TOKEN_USER) unsigned char buffer_[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE] = {};
  PSID user_ = nullptr;
};

bool grantsOthersChanges(const ACL& list) {
  const TrustedUsers trusted;
  for (DWORD index = 0; index < list.AceCount; ++index) {
    void* entry = nullptr;
    if (!GetAce(const_cast<ACL*>(&list), index, &entry)) return true;
    const auto& allowed = *static_cast<const ACCESS_ALLOWED_ACE*>(entry);
    // Inherit-only entries apply to children, not to this directory. Deny entries are skipped too,
    // so one never offsets an allow.
    if (allowed.Header.AceType != ACCESS_ALLOWED_ACE_TYPE || (allowed.Header.AceFlags & INHERIT_ONLY_ACE)) continue;
    // One shared bit is enough: an entry for Everyone with FILE_ADD_FILE gives true, one with only
    // FILE_LIST_DIRECTORY does not.
    if ((allowed.Mask & changesEntries) && !trusted.include(const_cast<DWORD*>(&allowed.SidStart))) return true;
  }
  return false;
}

}  // namespace

bool ownedByTrustedUser(Win32FileCalls& files, HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (files.getSecurityInfo(file, OWNER_SECURITY_INFORMATION, &owner, nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  // The owner pointer leads into the descriptor, which must therefore outlive the comparison.
  const SecurityDescriptor held(descriptor);
  return owner && TrustedUsers().include(owner);
}

// No access list at all lets everyone do everything.
bool writableByOthers(Win32FileCalls& files, HANDLE directory) {
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (files.getSecurityInfo(directory, DACL_SECURITY_INFORMATION, nullptr, &list, &descriptor) != ERROR_SUCCESS)
    return true;
  const SecurityDescriptor held(descriptor);
  return !list || grantsOthersChanges(*list);
}

}  // namespace jubilaire::win32
