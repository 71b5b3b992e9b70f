#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <utility>

namespace platform {

// Thrown out of a long job when its caller asked it to stop. Deliberately not a std::exception:
// handlers that turn failures into boxes must not report a stop as a failure. Outputs are
// written atomically, so a stopped job leaves nothing half-written behind.
struct Cancelled {};

// How a long job tells its caller how far it has come ("Watermarking page 340 of 2,000") and
// learns that it should stop. Engine functions take one by const reference; the default one
// reports nowhere and never stops.
class Progress {
  public:
    using Report = std::function<void(const QString& text, qint64 done, qint64 total)>;

    Progress() = default;
    Progress(Report report, const std::atomic_bool* stop)
        : report_(std::move(report)), stop_(stop) {}

    // Passes the step on and throws Cancelled when a stop was asked.
    void report(const QString& text, qint64 done, qint64 total) const {
        stop_if_asked();
        if (report_)
            report_(text, done, total);
    }
    void stop_if_asked() const {
        if (stop_ && stop_->load())
            throw Cancelled{};
    }

  private:
    Report report_;
    const std::atomic_bool* stop_ = nullptr;
};

} // namespace platform
