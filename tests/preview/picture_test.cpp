/*
 * Runs the preview with --png and reads the file back with libpng to compare it with the PC text
 * screen it stands for. Pixels are grouped by text cell, and a cell is judged by the set of
 * colours in it, so the shapes of the letters are not checked. File names are relative and rely on
 * a scratch directory being the working directory. Outputs that cannot be written are judged by
 * status and message alone.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "colors.h"
#include "preview.h"
#include "scratch_directory.h"

namespace jubilaire {
namespace {

namespace fs = std::filesystem;

using Rgb = std::array<unsigned char, 3>;

// The VGA's 16 text colours in the PC's order.
constexpr std::array<Rgb, 16> vgaPalette = {{{0, 0, 0},
                                             {0, 0, 170},
                                             {0, 170, 0},
                                             {0, 170, 170},
                                             {170, 0, 0},
                                             {170, 0, 170},
                                             {170, 85, 0},
                                             {170, 170, 170},
                                             {85, 85, 85},
                                             {85, 85, 255},
                                             {85, 255, 85},
                                             {85, 255, 255},
                                             {255, 85, 85},
                                             {255, 85, 255},
                                             {255, 255, 85},
                                             {255, 255, 255}}};

// 80 columns of 8 pixels and 25 rows of 16 give the 640 by 400 pixels the tests expect.
constexpr int cellWidth = 8;
constexpr int cellHeight = 16;

// A PNG file read back with libpng as rows of RGB pixels.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;

  explicit Picture(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string bytes = contentsOf(file);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return;
    // The format has to be set between the two libpng calls, because PNG_IMAGE_SIZE is worked out
    // from it: at three bytes a pixel, 640 x 400 x 3 = 768000 bytes.
    image.format = PNG_FORMAT_RGB;
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return;
    // Set last, so that a file libpng cannot read shows up as a picture of 0 by 0.
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
  }

  // The colours of the pixels of a range of columns, counted from 1, on one row.
  std::set<Rgb> coloursOf(int row, int firstColumn, int lastColumn) const {
    std::set<Rgb> colours;
    // Row 3 covers y from 32 to 47, and column 4 covers x from 24 to 31.
    for (int y = (row - 1) * cellHeight; y < row * cellHeight; ++y)
      for (int x = (firstColumn - 1) * cellWidth; x < lastColumn * cellWidth; ++x) {
        const unsigned char* pixel = &pixels[(static_cast<size_t>(y) * width + x) * 3];
        colours.insert({pixel[0], pixel[1], pixel[2]});
      }
    return colours;
  }
  std::set<Rgb> coloursOf(int row, int column) const { return coloursOf(row, column, column); }
};

std::set<Rgb> pcColours(std::initializer_list<int> colours) {
  std::set<Rgb> rgb;
  for (const int colour : colours) rgb.insert(vgaPalette[colour]);
  return rgb;
}

struct Drawn {
  const char* name;
  std::vector<std::string> arguments;
  int letterColour;  // of the box's top left corner, row 1, column 3
  int background;    // of that corner and of the blank beside the box's side, row 3, column 4
};

// GoogleTest finds this through the type's namespace and prints the name in its messages instead
// of the bytes of the struct.
void PrintTo(const Drawn& drawn, std::ostream* out) { *out << drawn.name; }

class DrawnBulletin : public testing::TestWithParam<Drawn> {
 protected:
  // Created before the test body and destroyed after it, so the relative file names in the body
  // land here.
  ScratchDirectory scratch_;
};

// Remembrance Day's box is light red on red in ANSI, and light grey on black in
// ASCII, from row 1, column 3 to row 6, column 78.
TEST_P(DrawnBulletin, IsThePcScreenOfItsCells) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.insert(arguments.end(), {"--png=day.png", "11-11-2020"});
  std::ostringstream out, err;

  ASSERT_EQ(runPreview(arguments, out, err), 0) << err.str();

  EXPECT_EQ(out.str(), "11-11-2020: Remembrance Day\nwrote day.png\n");
  const Picture picture("day.png");
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 400);
  // The sets must be equal, so a third colour, such as a blend at the edge of a letter, fails just
  // as a missing one does.
  EXPECT_EQ(picture.coloursOf(1, 3), pcColours({GetParam().letterColour, GetParam().background}));
  EXPECT_EQ(picture.coloursOf(3, 4), pcColours({GetParam().background}));
  // Cells outside the box stay black even when the box is red: left of it here, then right of it
  // in column 80 and below it in row 25.
  EXPECT_EQ(picture.coloursOf(1, 1), pcColours({black}));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(picture.coloursOf(row, 80), pcColours({black})) << "row " << row;
  EXPECT_EQ(picture.coloursOf(25, 1, 80), pcColours({black}));
}

// The lambda names the tests Ansi and Ascii, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(EachFormat, DrawnBulletin,
                         testing::Values(Drawn{"Ansi", {}, lightRed, red},
                                         Drawn{"Ascii", {"--ascii"}, lightGrey, black}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pack's holiday ahead of the built-in one on its day is the one drawn.
TEST(APackHoliday, IsDrawnInPlaceOfTheBuiltInOne) {
  const ScratchDirectory scratch;
  putFile("pack.toml",
          "[[holiday]]\nkey = \"dominion-day\"\nname = \"Dominion Day\"\ndate = \"07-01\"\n"
          "words = \"DAY\"\n");
  std::ostringstream out, err;

  ASSERT_EQ(runPreview({"--holidays=pack.toml", "--png=pack.png", "07-01-2020"}, out, err), 0) << err.str();
  ASSERT_EQ(runPreview({"--png=built-in.png", "07-01-2020"}, out, err), 0) << err.str();

  // Both runs write to the same stream, so it holds the lines of the first and then those of the
  // second.
  EXPECT_EQ(out.str(), "07-01-2020: Dominion Day\nwrote pack.png\n07-01-2020: Canada Day\nwrote built-in.png\n");
  const Picture pack("pack.png");
  EXPECT_EQ(pack.width, 640);
  EXPECT_EQ(pack.height, 400);
  // Without this, a run that printed the pack's name but drew the built-in bulletin would pass.
  EXPECT_NE(pack.pixels, Picture("built-in.png").pixels);
}

struct Refused {
  const char* name;
  // Runs in the scratch directory before the preview does. A plain function pointer is enough,
  // because the lambdas capture nothing.
  void (*prepare)();
  const char* file;
  const char* cause;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

class RefusedPicture : public testing::TestWithParam<Refused> {
 protected:
  ScratchDirectory scratch_;
};

TEST_P(RefusedPicture, IsACauseLineAndStatus1) {
  GetParam().prepare();
  std::ostringstream out, err;

  const int status = runPreview({std::string("--png=") + GetParam().file, "11-11-2020"}, out, err);

  EXPECT_EQ(status, 1);
  // The line with the date and holiday must not appear either when the picture cannot be written.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), std::string("jubl-preview: ") + GetParam().file + ": " + GetParam().cause + "\n");
}

INSTANTIATE_TEST_SUITE_P(Outputs, RefusedPicture,
                         testing::Values(Refused{"MissingDirectory", [] {}, "missing/day.png",
                                                 "No such file or directory"},
                                         Refused{"ReadOnlyFile",
                                                 [] {
                                                   // The file has to be written before its permissions
                                                   // are cut to reading. The scratch directory can
                                                   // still remove it, since on POSIX systems deleting a
                                                   // file depends on the permissions of its directory.
                                                   putFile("day.png", "old");
                                                   fs::permissions("day.png", fs::perms::owner_read);
                                                 },
                                                 "day.png", "Permission denied"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
