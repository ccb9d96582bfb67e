#include "error_log.h"

#include <utility>
#include <vector>

#include "cause_line.h"
#include "file_system.h"
#include "wrapped_lines.h"

namespace jubilaire {

namespace {

// The error's number is also the exit status after it, so that a calling script
// can tell the two errors apart without reading the log.
struct ErrorText {
  int number;
  std::string screenLine;
  std::vector<std::string> explanation;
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

constexpr size_t entryWidth = 77;
constexpr size_t screenLineWidth = 77;  // from column 3, so that column 80 stays empty
constexpr std::string_view continuation = "          ";

// A file name as the screen and the log can show it: printable ASCII, any
// other byte a "?".
std::string shownName(std::string_view name) {
  std::string shown(name);
  for (char& c : shown)
    if (c < ' ' || c > '~') c = '?';
  return shown;
}

// The pack's path on the screen where it fits, else its file name, else the
// file name's end.
std::string screenName(const std::string& pack, size_t room) {
  if (pack.size() <= room) return pack;
  const size_t slash = pack.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? pack : pack.substr(slash + 1);
  return name.size() <= room ? name : "..." + name.substr(name.size() - (room - 3));
}

// Error 1 for a pack that cannot be used: the pack named, and what to run on it.
ErrorText packError(std::string_view pack) {
  const std::string name = shownName(pack);
  const std::string before = "Error 1 - Holiday pack ", after = " cannot be used.  See ERRORS.DAT.";
  ErrorText error{1, before + screenName(name, screenLineWidth - before.size() - after.size()) + after, {}};
  for (const auto& [label, text] :
       {std::pair{"Problem - ", "The holiday pack " + name + " cannot be used; JUBL made no bulletin."},
        {"Correct - ", "Run jubl-preview --check " + name +
                           " to see the line and what is wrong there, mend the pack, and run JUBL again."}})
    for (std::string& line : wrappedLines(text, entryWidth, label, continuation)) {
      line.resize(entryWidth, ' ');
      error.explanation.push_back(std::move(line));
    }
  return error;
}

// The whole entry, so that it reaches the log in one write.
std::string entryText(const ErrorText& error, const Clock& clock) {
  std::string text = std::string(headerRule) + "\r\n";
  text += "Error " + std::to_string(error.number) + " - Created at " + clock.timeString() + " on this " +
          clock.dateString() + ".\r\n";
  for (const std::string& line : error.explanation) text += line + "\r\n";
  return text;
}

}  // namespace

int ErrorLog::handleFailure(FailureKind errorKind, std::string_view pack) {
  const ErrorText error = errorKind == FailureKind::RefusedYear ? yearError
                          : pack.empty()                        ? runTimeError
                                                                : packError(pack);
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
