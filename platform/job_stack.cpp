#include "platform/job_stack.h"

#include <QThread>
#include <exception>
#include <memory>

namespace platform {

void run_on_job_stack(const std::function<void()>& work) {
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    worker->setStackSize(job_stack_bytes);
    worker->start();
    worker->wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace platform
