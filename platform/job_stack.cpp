/*
 * Carries an exception from the job's thread back to the caller, since one escaping a thread's
 * function would end the process.
 */
#include "platform/job_stack.h"

#include <exception>

namespace platform {

void run_on_job_stack(const std::function<void()>& work) {
    std::exception_ptr failure;
    run_on_own_thread(job_stack_bytes, [&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace platform
