#include "error_log.h"

#include <gtest/gtest.h>

#include <sstream>

#include "file_size_limit.h"
#include "scratch_files.h"
#include "screen_text.h"

namespace jubilaire {
namespace {

TEST(ErrorLog, AnEntryCutShortByAFullDiskIsTakenBack) {
  ScratchFiles scratch;
  putFile(scratch / "ERRORS.DAT", "earlier");
  Console console;
  const FixedClock clock("12-31-2020", "23:59:58");
  std::ostringstream diagnostics;
  const int status = [&] {
    const FileSizeLimit fullDisk(100);
    return ErrorLog(console, scratch.files(), clock, diagnostics).handleFailure(FailureKind::RunTime);
  }();
  EXPECT_EQ(status, 3);
  EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT"), "earlier");
  EXPECT_EQ(diagnostics.str(), "JUBL: the failure could not be logged: ERRORS.DAT: No space left on device\n");
}

}  // namespace
}  // namespace jubilaire
