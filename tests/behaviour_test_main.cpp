// The behaviour tests, in the locale of their environment.
#include <gtest/gtest.h>

#include "support/user_locale.h"

int main(int argc, char** argv) {
    if (!wisplet::testing::TakeUserLocale()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
