/*
 * Clears the dumpable flag, which covers the whole process, threads included.
 */
#include "platform/process_privacy.h"

#include <sys/prctl.h>

namespace platform {

void keep_memory_private() {
    ::prctl(PR_SET_DUMPABLE, 0);
}

} // namespace platform
