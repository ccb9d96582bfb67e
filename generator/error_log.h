#pragma once

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "clock.h"
#include "console.h"
#include "file_system.h"

namespace jubilaire {

inline constexpr std::string_view errorLogName = "ERRORS.DAT";

// The failures that the handler tells apart: Error 1 and Error 2.
enum class FailureKind { RunTime, RefusedYear };

// A failure of the run that no file operation reports.
struct RunFailure : std::runtime_error {
  RunFailure(FailureKind errorKind, const std::string& what) : std::runtime_error(what), errorKind(errorKind) {}
  FailureKind errorKind;
};

// The generator's one failure handler.
class ErrorLog {
 public:
  ErrorLog(Console& console, Files& files, const Clock& clock, std::ostream& diagnostics)
      : console_(console), files_(files), clock_(clock), diagnostics_(diagnostics) {}

  // Shows the failure on row 18 and appends its entry to "ERRORS.DAT". Returns the
  // exit status: 1 after Error 1, 2 after Error 2, 3 when the log cannot be written.
  // An Error 1 caused by a holiday pack names the pack, and what to run on it.
  int handleFailure(FailureKind errorKind, std::string_view pack = {});

 private:
  Console& console_;
  Files& files_;
  const Clock& clock_;
  std::ostream& diagnostics_;
};

}  // namespace jubilaire
