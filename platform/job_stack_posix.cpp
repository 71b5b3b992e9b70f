/*
 * Starts a POSIX thread with the requested stack size and joins it; the body is passed by address,
 * which holds because the caller's function object outlives the join.
 */
#include "platform/job_stack.h"

#include <pthread.h>
#include <system_error>

namespace platform {

namespace {

void* run_body(void* body) {
    (*static_cast<const std::function<void()>*>(body))();
    return nullptr;
}

} // namespace

void run_on_own_thread(std::size_t stack_bytes, const std::function<void()>& body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stack_bytes);
    pthread_t thread;
    // pthread_create returns its error number instead of setting errno.
    const int failed =
        pthread_create(&thread, &attributes, run_body, const_cast<std::function<void()>*>(&body));
    pthread_attr_destroy(&attributes);
    if (failed != 0)
        throw std::system_error(failed, std::generic_category(), "cannot start the job's thread");
    // Unlike QThread::wait(), joining waits for the thread's exit handlers too.
    pthread_join(thread, nullptr);
}

} // namespace platform
