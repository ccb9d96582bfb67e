/*
 * Compares the exact bytes that Renderer returns for a screen. A renderer remembers what it has
 * sent, so many tests render once to set a starting point, change the console and then expect only
 * the difference. Cursor position, colours and cursor shape carry over from one render to the next
 * in the same way. The constructor's flag selects UTF-8 output or code page 437 bytes.
 */
#include "renderer.h"

#include <gtest/gtest.h>

#include "colors.h"
#include "console.h"

namespace jubilaire {
namespace {

// Sets light grey on black, moves home and then clears. The colour comes first because a terminal
// may erase with the background in effect.
const std::string repaint = "\033[0;37;40m\033[H\033[2J";

TEST(Renderer, FirstRenderClearsThenSendsOnlyNonBlankCells) {
  Console console;
  console.locate(2, 3);
  console.print("Hi");
  Renderer renderer(true);
  EXPECT_EQ(renderer.render(console.screen()), repaint + "\033[2;3HHi");
  EXPECT_EQ(renderer.render(console.screen()), "");
}

TEST(Renderer, SendsOnlyChangedCellsAndColourDeltas) {
  Console console;
  Renderer renderer(true);
  renderer.render(console.screen());
  console.locate(1, 1);
  console.setColor(15, 1);
  console.print("A");
  console.setColor(12);
  console.print("B");
  console.setColor(28, 4);
  console.print("C");
  // Each letter sends only what differs from the one before. B keeps the blue background and sends
  // 91 alone. Colour 28 is 16 + 12, the same light red but blinking, so C sends the red background
  // 41 and the blink code 5, and no foreground.
  EXPECT_EQ(renderer.render(console.screen()), "\033[97;44mA\033[91mB\033[41;5mC");
  console.locate(1, 2);
  console.setColor(12, 1);
  console.print("x");
  // The foreground is still light red, so only the blue background and the end of blinking, 25,
  // are sent.
  EXPECT_EQ(renderer.render(console.screen()), "\033[1;2H\033[44;25mx");
}

// Each PC colour and the code that shows it as a foreground and, for the eight
// that can be one, as a background.
struct ShownColour {
  int colour;
  const char* foreground;
  const char* background;
};

constexpr ShownColour shownColours[] = {
    {black, "30", "40"},         {blue, "34", "44"},
    {green, "32", "42"},         {cyan, "36", "46"},
    {red, "31", "41"},           {magenta, "35", "45"},
    {brown, "33", "43"},         {lightGrey, "37", "47"},
    {darkGrey, "90", nullptr},   {lightBlue, "94", nullptr},
    {lightGreen, "92", nullptr}, {lightCyan, "96", nullptr},
    {lightRed, "91", nullptr},   {lightMagenta, "95", nullptr},
    {yellow, "93", nullptr},     {white, "97", nullptr},
};

// What the renderer sends for a letter in `foreground` on `background` printed after
// one in other colours.
std::string letterAfter(int previousForeground, int previousBackground, int foreground, int background) {
  Console console;
  Renderer renderer(true);
  console.setColor(previousForeground, previousBackground);
  console.print("A");
  renderer.render(console.screen());
  console.setColor(foreground, background);
  console.print("B");
  return renderer.render(console.screen());
}

TEST(Renderer, SendsEachColourAsItsOwnCode) {
  for (const auto& [colour, foreground, background] : shownColours) {
    // The colour before is the next one, wrapping from 15 to 0, so it always differs and a code
    // has to be sent. The background stays black and therefore adds nothing to the expected
    // string.
    EXPECT_EQ(letterAfter((colour + 1) % 16, black, colour, black), "\033[" + std::string(foreground) + "mB")
        << "foreground " << colour;
    if (!background) continue;
    EXPECT_EQ(letterAfter(white, (colour + 1) % 8, white, colour), "\033[" + std::string(background) + "mB")
        << "background " << colour;
  }
}

// A letter in the given colours after one in light grey on black, as a
// monochrome display shows them.
std::string monochromeLetter(unsigned char attribute) {
  Console console;
  Renderer renderer(true);
  renderer.showMonochrome();
  console.print("A");
  // The letter goes into a copy of the screen, so its attribute can be set directly instead of
  // through setColor.
  Screen screen = console.screen();
  renderer.render(screen);
  screen.at(1, 2) = Cell{'B', monochromeAttribute(attribute)};
  // Where printing B at column 2 leaves the terminal's cursor. Any other column would add a cursor
  // movement to the result.
  screen.cursorColumn = 3;
  return renderer.render(screen);
}

TEST(Renderer, AMonochromeScreenIsSentInTheTerminalsOwnColours) {
  // Each change starts from a reset, 0, and adds bold, blink, reverse or hidden. 0x9C has both the
  // blink and the intensity bit and gives 0;1;5. 0x13 shows as normal text, like the A before it,
  // so the letter is sent without a code.
  const std::pair<unsigned char, const char*> cases[] = {
      {0x1F, "\033[0;1mB"},   {0x13, "B"},          {0x70, "\033[0;7mB"}, {0x78, "\033[0;1;7mB"},
      {0x9C, "\033[0;1;5mB"}, {0x00, "\033[0;8mB"}, {0x08, "\033[0;1mB"}, {0x07, "B"},
  };
  for (const auto& [attribute, sent] : cases) EXPECT_EQ(monochromeLetter(attribute), sent) << int(attribute);
}

TEST(Renderer, MovesByTheShortestKnownWay) {
  Console console;
  Renderer renderer(true);
  renderer.render(console.screen());
  console.locate(1, 1);
  console.print("a");
  console.locate(1, 4);
  console.print("b");
  console.locate(1, 20);
  console.print("c");
  console.locate(2, 1);
  console.print("d");
  console.locate(3, 80);
  console.print("e");
  console.print("f");
  // The gap of two columns is cheaper as two spaces than as a sequence, the gap of fifteen is a
  // relative move, and the start of the next row is "\r\n". After e in column 80, f belongs at the
  // start of row 4 and is reached by "\r\n" too.
  EXPECT_EQ(renderer.render(console.screen()), "a  b\033[15Cc\r\nd\033[3;80He\r\nf");
}

TEST(Renderer, ControlBytesShowAsGlyphsNeverAsControls) {
  Console console;
  console.print("\033[2J\a\x9B");
  Renderer utf8(true);
  EXPECT_EQ(utf8.render(console.screen()), repaint + "←[2J•¢");
  Renderer codePage(false);
  EXPECT_EQ(codePage.render(console.screen()), repaint + "?[2J?\x9B");
}

TEST(Renderer, CursorShapeAndVisibility) {
  Console console;
  Renderer renderer(true);
  renderer.render(console.screen());
  console.setCursorShape({0, 7});
  EXPECT_EQ(renderer.render(console.screen()), "\033[1 q");
  console.setCursorShape({32 + 0, 7});
  EXPECT_EQ(renderer.render(console.screen()), "\033[?25l");
  console.setCursorShape({6, 7});
  EXPECT_EQ(renderer.render(console.screen()), "\033[?25h\033[3 q");
}

TEST(Renderer, BlanksThatDifferOnlyInForegroundAreNotSent) {
  Console console;
  Renderer renderer(true);
  renderer.render(console.screen());
  console.setColor(15, 0);
  console.clear();
  // Clearing gave the cells a new foreground, but a blank on black looks the same in any
  // foreground. On blue it is visible, so the space below is sent.
  EXPECT_EQ(renderer.render(console.screen()), "");
  console.setColor(15, 1);
  console.print(" ");
  EXPECT_EQ(renderer.render(console.screen()), "\033[97;44m ");
}

TEST(Renderer, InvalidateRepaintsEverything) {
  Console console;
  console.print("A");
  Renderer renderer(true);
  renderer.render(console.screen());
  renderer.invalidate();
  // The cursor's visibility and shape are sent again as well, which a renderer's first render
  // leaves out.
  EXPECT_EQ(renderer.render(console.screen()), repaint + "A" + "\033[?25h\033[3 q");
}

}  // namespace
}  // namespace jubilaire
