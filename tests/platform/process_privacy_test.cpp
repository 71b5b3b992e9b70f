#include "platform/process_privacy.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace {

// Checked in a child process, which exits with the dumpable flag it ends up with.
TEST(ProcessPrivacy, AProcessHoldingPasswordsCannotBeDumped) {
    EXPECT_EXIT(
        {
            platform::keep_memory_private();
            std::_Exit(::prctl(PR_GET_DUMPABLE));
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
