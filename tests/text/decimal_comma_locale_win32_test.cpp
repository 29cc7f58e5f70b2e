// The Windows answer: the user's locale's decimal separator, as the regional settings hold it
// (set here as the user would, and put back).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "text/decimal_comma_locale.h"

namespace ambrel {
namespace {

class UserDecimalSeparator {
public:
    UserDecimalSeparator() {
        wchar_t saved[8] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8);
        saved_ = saved;
    }
    ~UserDecimalSeparator() { Set(saved_.c_str()); }
    static bool Set(const wchar_t* separator) {
        return SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != 0;
    }

private:
    std::wstring saved_;
};

TEST(UserLocaleDecimalCommaTest, TheUsersDecimalSeparatorDecides) {
    const UserDecimalSeparator restore;
    ASSERT_TRUE(UserDecimalSeparator::Set(L","));
    EXPECT_TRUE(UserLocaleWritesDecimalComma());
    ASSERT_TRUE(UserDecimalSeparator::Set(L"."));
    EXPECT_FALSE(UserLocaleWritesDecimalComma());
    ASSERT_TRUE(UserDecimalSeparator::Set(L"\x066b")); // the Arabic decimal separator is no comma
    EXPECT_FALSE(UserLocaleWritesDecimalComma());
}

} // namespace
} // namespace ambrel
