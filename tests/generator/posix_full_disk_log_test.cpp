#include "error_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "file_size_limit.h"
#include "scratch_files.h"
#include "screen_text.h"

namespace jubilaire {
namespace {

// A write stopped by the file size limit says so; the log keeps what it held
// before, and one that the failed entry made is gone again.
TEST(ErrorLog, AnEntryCutShortByTheFileSizeLimitIsTakenBack) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "an earlier log" : "no log before");
    ScratchFiles scratch;
    if (earlier) putFile(scratch / "ERRORS.DAT", "earlier");
    Console console;
    const FixedClock clock("12-31-2020", "23:59:58");
    std::ostringstream diagnostics;
    const int status = [&] {
      const FileSizeLimit limit(earlier ? 100 : 1);
      return ErrorLog(console, scratch.files(), clock, diagnostics).handleFailure(FailureKind::RunTime);
    }();
    EXPECT_EQ(status, 3);
    EXPECT_EQ(std::filesystem::exists(scratch / "ERRORS.DAT"), earlier);
    if (earlier) {
      EXPECT_EQ(contentsOf(scratch / "ERRORS.DAT"), "earlier");
    }
    EXPECT_EQ(diagnostics.str(), "JUBL: the failure could not be logged: ERRORS.DAT: File too large\n");
  }
}

}  // namespace
}  // namespace jubilaire
