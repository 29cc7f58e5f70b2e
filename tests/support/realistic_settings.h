// A settings file as a user's looks after some use, for the tests and benchmarks that watch
// what one start and one close cost: every key a close writes, the General page's options,
// three favourite pairs and two custom categories with their units.
#pragma once

#include <string>

#include "catalogue/catalogue.h"

namespace ambrel::test_support {

inline std::string RealisticSettings() {
    const Catalogue builtIn;
    std::string text =
        "[Settings]\r\nFormat=2\r\nPrecision=4\r\nDenominator=16\r\nLastCategory=Distance\r\nLastUnitTo=3\r\n"
        "LastUnitFrom=5\r\nRememberCategory=TRUE\r\nOnTop=FALSE\r\nCustom_1=Money\r\nCustom_2=Screen\r\n";
    for (int row = 0; row < kBuiltInCategories; ++row) {
        text += "[" + builtIn.UnitNames[std::size_t(row)][0] +
                "]\r\nVisibility=" + std::to_string(builtIn.CategoryVisible[std::size_t(row)]) + "\r\n";
    }
    text +=
        "[Favorites]\r\nCategory_1=Mass\r\nFrom_1=Kilograms\r\nTo_1=Pounds\r\nCategory_2=Temperature\r\n"
        "From_2=Celsius\r\nTo_2=Fahrenheit\r\nCategory_3=Money\r\nFrom_3=Euro\r\nTo_3=Dollar\r\n"
        "[Money]\r\nCustomUnit_1=Euro\r\nCustomValue_1=1\r\nCustomUnits=2\r\nCustomUnit_2=Dollar\r\n"
        "CustomValue_2=0.92000000000000\r\n"
        "[Screen]\r\nCustomUnit_1=Pixel\r\nCustomValue_1=1\r\nCustomUnits=2\r\nCustomUnit_2=Point\r\n"
        "CustomValue_2=1.33333333333333\r\n";
    return text;
}

} // namespace ambrel::test_support
