#include "platform/process_privacy.h"

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

namespace platform {

// Windows has no non-dumpable flag. The process's own access list grants the user's other
// processes only to wait for it, ask its name and end it (not to read its memory), and no crash
// dialog or error report is made, whose dump would hold the passwords.
void keep_memory_private() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // SYSTEM keeps every right; the owner: SYNCHRONIZE, PROCESS_QUERY_LIMITED_INFORMATION,
    // PROCESS_TERMINATE.
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(
            L"D:P(A;;GA;;;SY)(A;;0x101001;;;OW)", SDDL_REVISION_1, &descriptor, nullptr) == 0)
        return;
    SetKernelObjectSecurity(GetCurrentProcess(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
}

} // namespace platform
