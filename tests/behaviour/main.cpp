// The behaviour tests' entry: the backend's desktop for every case.
#include <gtest/gtest.h>

#include "tests/support/window_driver.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const ambrel::test_support::Desktop desktop(argc, argv);
    return RUN_ALL_TESTS();
}
