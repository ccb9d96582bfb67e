#pragma once

namespace jubilaire {

// Puts /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no
// descriptor the program opens later lands there and is taken for the
// terminal or the key input; on Windows, std::cout and std::cerr on a console
// then show their UTF-8 text as written. Called first in main. Returns whether
// standard output was open.
bool openStandardDescriptors();

// A reader that goes away makes the writes fail, which are reported like any
// other, instead of ending the program without a word.
void reportBrokenPipes();

}  // namespace jubilaire
