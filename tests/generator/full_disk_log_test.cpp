/*
 * Checks that a log entry which cannot be written whole leaves ERRORS.DAT as it was.
 */
#include "error_log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "scratch_directory.h"
#include "screen_text.h"

namespace jubilaire {
namespace {

// The file size limit stands for a full disk: the write stops part-way.
TEST(ErrorLog, AnEntryCutShortByAFullDiskIsTakenBack) {
  ScratchDirectory scratch;
  putFile("ERRORS.DAT", "earlier");
  Console console;
  const FixedClock clock("12-31-2020", "23:59:58");
  std::ostringstream diagnostics;
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 100;
  // Going over the limit raises SIGXFSZ, which would end the process, so it is ignored before the
  // limit drops and restored after the limit is lifted. The checks wait until then, as their own
  // output could hit the limit too.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const int status = ErrorLog(console, clock, diagnostics).handleFailure(FailureKind::RunTime);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(contentsOf("ERRORS.DAT"), "earlier");
  EXPECT_EQ(diagnostics.str(), "JUBL: the failure could not be logged: ERRORS.DAT: No space left on device\n");
}

}  // namespace
}  // namespace jubilaire
