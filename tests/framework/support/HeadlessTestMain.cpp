// The tests' main: the framework starts on the headless backend before any test runs.
#include "SaverTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    varno_test::StartHeadlessFramework(argc, argv);
    return RUN_ALL_TESTS();
}
