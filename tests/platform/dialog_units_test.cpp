// Dialog units to pixels: the rounding is the system dialog manager's (to the nearest pixel,
// halves away from zero), and edges are converted rather than sizes, so that controls laid
// side by side in a template meet in pixels too.
#include <gtest/gtest.h>

#include "platform/dialog_units.h"

namespace ambrel::platform {
namespace {

struct AxisCase {
    int averageCharWidth, charHeight;
    int du;
    int x, y; // pixels across and down
};

// Worked by hand: x = du * width / 4, y = du * height / 8, to the nearest, halves away from 0.
// clang-format off
const AxisCase kAxisCases[] = {
    {6, 13, 0, 0, 0},
    {6, 13, 4, 6, 7},           // y: 6.5 up
    {6, 13, 1, 2, 2},           // x: 1.5 up; y: 1.625 up
    {6, 13, 3, 5, 5},           // x: 4.5 up; y: 4.875 up
    {6, 13, 8, 12, 13},
    {6, 13, 5, 8, 8},           // x: 7.5 up; y: 8.125 down
    {6, 13, -3, -5, -5},        // halves go away from zero on the negative side too
    {6, 13, -1, -2, -2},
    {7, 16, 2, 4, 4},           // x: 3.5 up
    {7, 16, 1, 2, 2},           // x: 1.75 up; y: 2 exactly
    {5, 12, 2, 3, 3},           // x: 2.5 up; y: 3 exactly
    {5, 12, 1, 1, 2},           // x: 1.25 down; y: 1.5 up
};
// clang-format on

TEST(DialogUnitsTest, EachAxisRoundsToTheNearestPixelWithHalvesAwayFromZero) {
    for (const AxisCase& c : kAxisCases) {
        const DialogUnits units(c.averageCharWidth, c.charHeight);
        EXPECT_EQ(units.ToPixelsX(c.du), c.x) << c.averageCharWidth << " wide, " << c.du << " du";
        EXPECT_EQ(units.ToPixelsY(c.du), c.y) << c.charHeight << " high, " << c.du << " du";
    }
}

TEST(DialogUnitsTest, NeighboursInTheTemplateMeetInPixels) {
    const DialogUnits units(6, 13);
    // Three controls 3 du wide side by side, then three 3 du high one above the other.
    int left = 1, top = 1;
    RECT previous = units.ToPixels(left, top, 3, 3);
    for (int k = 1; k < 3; ++k) {
        const RECT across = units.ToPixels(left + 3 * k, top, 3, 3);
        EXPECT_EQ(across.left, previous.right) << k;
        previous = across;
    }
    previous = units.ToPixels(left, top, 3, 3);
    for (int k = 1; k < 3; ++k) {
        const RECT down = units.ToPixels(left, top + 3 * k, 3, 3);
        EXPECT_EQ(down.top, previous.bottom) << k;
        previous = down;
    }
    // So a control's pixel size depends on where it stands: 3 du from x = 1 are 6 - 2 = 4
    // pixels across, from x = 4 they are 11 - 6 = 5.
    EXPECT_EQ(units.ToPixels(1, 1, 3, 3).right - units.ToPixels(1, 1, 3, 3).left, 4);
    EXPECT_EQ(units.ToPixels(4, 1, 3, 3).right - units.ToPixels(4, 1, 3, 3).left, 5);
}

TEST(DialogUnitsTest, TheAverageWidthIsHalfTheLettersAdvanceOverTwentySixRoundedUp) {
    // The advance over 26, its remainder dropped, then halved with the half rounded up.
    const struct {
        int advanceOf52Letters;
        int average;
    } cases[] = {{312, 6}, {337, 6}, {338, 7}, {363, 7}, {364, 7}, {390, 8}, {0, 0}, {25, 0}, {26, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(DialogUnits::AverageCharWidthOfLetters(c.advanceOf52Letters), c.average) << c.advanceOf52Letters;
    }
}

} // namespace
} // namespace ambrel::platform
