/*
 * Defines the form as a table of four rows, each tying a label, an offered value and a set of
 * accepted characters to the Settings member it fills.
 */
#include "form_fields.h"

#include "colors.h"

namespace jubilaire {

namespace {

// Holds no blank, so the space bar is refused in the path fields.
constexpr std::string_view pathChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890\\/?:._-!@#$%^&*()'`~";

}  // namespace

// Each label is 37 characters long, so drawn from column 3 it ends at column 39, just before the
// value.
const std::array<FormField, 4> formFields = {{
    {13, "Enter path/name for the ANSI file  : ", &Settings::ansiFile, 39, "C:\\BBS\\MISC\\JUBLDT.ANS", white,
     pathChars, "Enter name/path for the ANSI file. Blank = Not available."},
    {14, "Enter path/name for the ASCII file : ", &Settings::asciiFile, 39, "C:\\BBS\\MISC\\JUBLDT.ASC", lightGrey,
     pathChars, "Enter name/path for the ASCII file. Blank = Not available."},
    {15, "Enter path/name for the RIP file   : ", &Settings::ripFile, 39, "C:\\BBS\\MISC\\JUBLDT.RIP", lightGrey,
     pathChars, "Enter name/path for the RIP file. Blank = Not available."},
    {16, "Clear Screen before displaying file? ", &Settings::clearScreen, 1, "Y", lightGrey, "YNyn",
     "Should the screen be cleared before displaying the ANSI/ASCII/RIP file?"},
}};

}  // namespace jubilaire
