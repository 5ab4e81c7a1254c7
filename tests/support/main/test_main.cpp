// The main of every test program.
#include <gtest/gtest.h>

#include "support/fresh_world.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new test::FreshWorld);
    return RUN_ALL_TESTS();
}
