#pragma once

namespace jubilaire {

// The programs write UTF-8 text to std::cout and std::cerr. Where either is a
// console, it is given that text as UTF-16, as the screens are, so that a pack's
// "Fête nationale" shows as written whatever the console's code page; a file or
// pipe still gets the UTF-8 bytes, lines ending with CR LF.
void writeTextToConsolesAsUnicode();

}  // namespace jubilaire
