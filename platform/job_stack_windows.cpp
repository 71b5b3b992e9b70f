#include "platform/job_stack.h"

#include <cerrno>
#include <process.h>
#include <system_error>
#include <windows.h>

namespace platform {

namespace {

unsigned __stdcall run_body(void* body) {
    (*static_cast<const std::function<void()>*>(body))();
    return 0;
}

} // namespace

void run_on_own_thread(std::size_t stack_bytes, const std::function<void()>& body) {
    // The size is reserved, not committed: only what the job touches takes memory.
    const auto thread = reinterpret_cast<HANDLE>(_beginthreadex(
        nullptr, static_cast<unsigned>(stack_bytes), run_body,
        const_cast<std::function<void()>*>(&body), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    if (thread == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot start the job's thread");
    // The handle is signalled once the thread has ended, its thread-local data released.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

} // namespace platform
