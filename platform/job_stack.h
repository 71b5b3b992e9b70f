#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// The stack a job runs on. The PDF library walks nested structures by calling itself, once
// per level; nesting_depth.h lets through what this holds many times over, in every build.
// Only the part a job touches takes memory.
inline constexpr unsigned job_stack_bytes = 512u << 20;

// Runs `work` on a thread of its own with a stack of job_stack_bytes and waits for it; what
// `work` throws is thrown on here.
void run_on_job_stack(const std::function<void()>& work);

// Runs `body`, which throws nothing, on a new thread with a stack of `stack_bytes` and returns
// once that thread has ended completely, its thread-local data (Qt's among it) released too: a
// process may end right after. The system's calls live in job_stack_posix.cpp and
// job_stack_windows.cpp.
void run_on_own_thread(std::size_t stack_bytes, const std::function<void()>& body);

} // namespace platform
