#include "error_log.h"

#include <vector>

#include "cause_line.h"
#include "file_system.h"

namespace jubilaire {

namespace {

// The error's number is also the exit status after it, so that a calling script
// can tell the two errors apart without reading the log.
struct ErrorText {
  int number;
  std::string_view screenLine;
  std::vector<std::string_view> explanation;
};

constexpr std::string_view headerRule = "---------------------------------------------------------[ Jubilaire v2.0 ]--";

const ErrorText runTimeError = {
    1,
    "Error 1 - JUBLDT.DAT is not set up to existing Directorys.  See ERRORS.DAT.",
    {
        "Problem - Your JUBLDT.DAT file is telling JUBL.EXE to make holiday bulletins ",
        "          in a directory that does not exist.                                ",
        "Correct - Edit JUBLDT.DAT so that it tells JUBL.EXE to make bulletins in an  ",
        "          existing directory.  Or, MAKE the directory JUBLDT.DAT is telling  ",
        "          JUBL.EXE to make bulletins in.  Make sure JUBLDT.DAT exists.       ",
    },
};

const ErrorText yearError = {
    2,
    "Error 2 - Jubilaire only makes bulletins up to the year 2020. See ERRORS.DAT.",
    {
        "Problem - Jubilaire only makes holiday bulletins up to the year 2020.        ",
        "Correct - Call your local distributer of Brightmark Solutions/Vexor Quality  ",
        "          Programs, and get an updated version of Jubilaire.                 ",
    },
};

// The whole entry, so that it reaches the log in one write.
std::string entryText(const ErrorText& error, const Clock& clock) {
  std::string text = std::string(headerRule) + "\r\n";
  text += "Error " + std::to_string(error.number) + " - Created at " + clock.timeString() + " on this " +
          clock.dateString() + ".\r\n";
  for (const std::string_view line : error.explanation) text += std::string(line) + "\r\n";
  return text;
}

}  // namespace

int ErrorLog::handleFailure(FailureKind errorKind) {
  const ErrorText& error = errorKind == FailureKind::RefusedYear ? yearError : runTimeError;
  console_.locate(18, 3);
  console_.setColor(12);
  console_.printLine(error.screenLine);
  int status = error.number;
  try {
    appendFile(files_, errorLogName, entryText(error, clock_));
  } catch (const FileError& e) {
    writeCause(diagnostics_, "JUBL", std::string("the failure could not be logged: ") + e.what());
    status = 3;
  }
  console_.setColor(7, 0);
  return status;
}

}  // namespace jubilaire
