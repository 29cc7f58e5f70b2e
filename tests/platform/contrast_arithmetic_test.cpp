// Readable colours as plain arithmetic on 8-bit colours, the same on both systems: relative
// luminance and contrast, hue/saturation/lightness and back, and the search for a readable
// shade of an asked colour.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/contrast.h"
#include "platform/hsl.h"

namespace ambrel::platform {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(ContrastArithmeticTest, RatiosFollowRelativeLuminance) {
    struct Case {
        COLORREF first, second;
        double ratio;
    };
    // clang-format off
    const Case cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kWhite, 1.0},
        {RGB(0, 0, 255), kWhite, 8.59},
        {RGB(118, 118, 118), kWhite, 4.54},  // the greyest grey still readable on white
        {RGB(119, 119, 119), kWhite, 4.48},  // and the next one is not
        {RGB(0, 51, 153), RGB(42, 42, 42), 1.32},  // the Help headings on a dark box
        {RGB(255, 0, 0), kBlack, 5.25},
        {RGB(0, 128, 0), kWhite, 5.14},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.01) << std::hex << c.first;
        EXPECT_DOUBLE_EQ(ContrastRatio(c.first, c.second), ContrastRatio(c.second, c.first));
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
    EXPECT_LT(ContrastRatio(RGB(119, 119, 119), kWhite), kReadableContrast);
    EXPECT_GE(ContrastRatio(RGB(118, 118, 118), kWhite), kReadableContrast);
}

// Each channel's share of the luminance is the sRGB curve, ((c + 0.055) / 1.055)^2.4 above the
// linear part near black, for every 8-bit value.
TEST(ContrastArithmeticTest, EveryChannelValueFollowsTheSrgbCurve) {
    for (int byte = 0; byte < 256; ++byte) {
        const double channel = byte / 255.0;
        const double expected = channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        EXPECT_NEAR(RelativeLuminance(RGB(byte, byte, byte)), expected, 1e-14) << byte;
        EXPECT_NEAR(RelativeLuminance(RGB(0, 0, byte)), 0.0722 * expected, 1e-14) << byte;
    }
}

TEST(ContrastArithmeticTest, EveryColourComesBackFromHueSaturationAndLightness) {
    for (int red = 0; red < 256; red += 15) {
        for (int green = 0; green < 256; green += 15) {
            for (int blue = 0; blue < 256; blue += 15) {
                const COLORREF colour = RGB(red, green, blue);
                ASSERT_EQ(ColourOf(HslOf(colour)), colour) << red << "," << green << "," << blue;
            }
        }
    }
    struct Case {
        COLORREF colour;
        double hue, saturation, lightness;
    };
    // clang-format off
    const Case cases[] = {
        {RGB(255, 0, 0), 0.0, 1.0, 0.5},
        {RGB(0, 255, 0), 1.0 / 3, 1.0, 0.5},
        {RGB(0, 0, 255), 2.0 / 3, 1.0, 0.5},
        {RGB(255, 0, 255), 5.0 / 6, 1.0, 0.5},
        {RGB(128, 128, 128), 0.0, 0.0, 128 / 255.0},
        {RGB(0, 51, 153), 0.6111, 1.0, 0.3},
    };
    // clang-format on
    for (const Case& c : cases) {
        const Hsl hsl = HslOf(c.colour);
        EXPECT_NEAR(hsl.hue, c.hue, 1e-4) << std::hex << c.colour;
        EXPECT_NEAR(hsl.saturation, c.saturation, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(hsl.lightness, c.lightness, 1e-9) << std::hex << c.colour;
    }
}

TEST(ContrastArithmeticTest, TheAskedColourThenTheDesktopsThenTheNearestOfItsHue) {
    const COLORREF blue = RGB(0, 0, 255);
    EXPECT_EQ(ReadableTextColour(blue, RGB(239, 239, 239), RGB(255, 0, 0)), blue);
    EXPECT_EQ(ReadableTextColour(blue, kBlack, RGB(255, 255, 0)), RGB(255, 255, 0));

    struct Case {
        COLORREF wanted, background;
        std::optional<COLORREF> themed;
    };
    // clang-format off
    const Case adjusted[] = {
        {RGB(0, 51, 153), RGB(42, 42, 42), RGB(42, 130, 218)},  // the desktop's colour is too dark as well
        {blue, RGB(53, 53, 53), std::nullopt},
        {blue, RGB(40, 40, 40), RGB(0, 0, 204)},  // a dark face with a dark link colour
        {RGB(255, 255, 0), kWhite, RGB(255, 255, 200)},  // made darker, on a light face
        {RGB(128, 128, 128), RGB(120, 120, 120), std::nullopt},
    };
    // clang-format on
    for (const Case& c : adjusted) {
        const COLORREF chosen = ReadableTextColour(c.wanted, c.background, c.themed);
        EXPECT_GE(ContrastRatio(chosen, c.background), kReadableContrast) << std::hex << c.wanted;
        const Hsl wanted = HslOf(c.wanted);
        const Hsl found = HslOf(chosen);
        if (wanted.saturation > 0) {
            EXPECT_NEAR(found.hue, wanted.hue, 0.01) << std::hex << c.wanted;
        }
        // Nearest: one step back towards the asked lightness is no longer readable.
        const double step = found.lightness > wanted.lightness ? -0.02 : 0.02;
        const COLORREF nearer = ColourOf({found.hue, found.saturation, found.lightness + step});
        EXPECT_LT(ContrastRatio(nearer, c.background), kReadableContrast) << std::hex << c.wanted;
    }
}

} // namespace
} // namespace ambrel::platform
