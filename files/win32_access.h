#pragma once

#include <windows.h>

#include "win32_files.h"

namespace jubilaire::win32 {

// Whether the file's owner is the running user, Administrators or SYSTEM. The
// handle needs READ_CONTROL; false when the owner cannot be read.
bool ownedByTrustedUser(Win32FileCalls& files, HANDLE file);

// Whether the directory's access list lets anyone else make, remove or rename
// its entries, or give himself that right. The handle needs READ_CONTROL; true
// when the list cannot be read.
bool writableByOthers(Win32FileCalls& files, HANDLE directory);

}  // namespace jubilaire::win32
