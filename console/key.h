#pragma once

namespace jubilaire {

// A PC key press: character code, and the scan code that tells extended keys
// (character code 0) apart.
struct Key {
  unsigned char character = 0;
  unsigned char scanCode = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

// The PC scan codes of the keys the programs tell apart.
enum ScanCode : unsigned char {
  escapeScan = 1,
  backspaceScan = 14,
  tabScan = 15,  // Shift-Tab too, with character code 0
  altQScan = 16,
  altAScan = 30,
  enterScan = 28,
  f1Scan = 59,
  f2Scan = 60,
  f3Scan = 61,
  f4Scan = 62,
  f5Scan = 63,
  f6Scan = 64,
  f7Scan = 65,
  f8Scan = 66,
  f9Scan = 67,
  f10Scan = 68,
  homeScan = 71,
  upScan = 72,
  pageUpScan = 73,
  leftScan = 75,
  rightScan = 77,
  altBackslashScan = 43,
  endScan = 79,
  downScan = 80,
  pageDownScan = 81,
  insertScan = 82,
  deleteScan = 83,
  altDigitsScan = 120,  // Alt-1 ... Alt-=, in a row
};

}  // namespace jubilaire
