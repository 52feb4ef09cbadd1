/*
 * Runs the tests with the error-line check in place throughout.
 */
#include "support/LogWatch.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Testing::ErrorLineCheck check;
    return RUN_ALL_TESTS();
}
