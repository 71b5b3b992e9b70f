#pragma once

#include <QLocale>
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

    // The same progress with `step` as a first line over every text ("File 3 of 6: ...").
    Progress within(const QString& step) const {
        if (!report_)
            return Progress({}, stop_);
        return Progress(
            [report = report_, step](const QString& text, qint64 done, qint64 total) {
                report(step + "\n" + text, done, total);
            },
            stop_);
    }

    // The same counts and stops under the one text `text`: for a step whose own words would
    // name a temporary file.
    Progress reporting_as(const QString& text) const {
        if (!report_)
            return Progress({}, stop_);
        return Progress([report = report_, text](const QString&, qint64 done,
                                                 qint64 total) { report(text, done, total); },
                        stop_);
    }

    // The same reports, without stops: for a stretch that must not be left half done.
    Progress without_stop() const { return Progress(report_, nullptr); }

    // The same stops, each report going to `report` instead (see job_stages.h).
    Progress reporting_to(Report report) const { return Progress(std::move(report), stop_); }

    // The same stops, without reports: for work that runs beside the one that reports.
    Progress without_reports() const { return Progress({}, stop_); }

  private:
    Report report_;
    const std::atomic_bool* stop_ = nullptr;
};

// A stop heard where no Progress is passed: the library's long calls, such as the repair of a
// damaged file that takes seconds inside one call, read their file through us. While one of
// these lives, reads of PDF files on its thread throw Cancelled once its job is asked to stop.
class StopHeardByReads {
  public:
    explicit StopHeardByReads(const Progress& progress)
        : stops_(progress.without_reports()), outer_(std::exchange(current_, &stops_)) {}
    ~StopHeardByReads() { current_ = outer_; }
    StopHeardByReads(const StopHeardByReads&) = delete;
    StopHeardByReads& operator=(const StopHeardByReads&) = delete;

    static void stop_if_asked() {
        if (current_)
            current_->stop_if_asked();
    }

  private:
    static inline thread_local const Progress* current_ = nullptr;
    Progress stops_;
    const Progress* outer_;
};

// A count as the reports show it, with thousands separators: "2,000".
inline QString counted(qint64 count) {
    return QLocale(QLocale::English).toString(count);
}

} // namespace platform
