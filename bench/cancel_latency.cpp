// How long the page jobs go on after Cancel: each job runs once to the end to learn how much
// processor time its thread takes, then again with a stop asked when its thread has used 10%,
// 30%, 50%, 70% and 90% of that, so the points fall at the same work however busy the machine
// is. Prints, per job, the full run and, at each point, the time from the stop to the job's end,
// on the clock and in processor time of the job's thread (the figure a busy machine does not
// inflate), and the files a stopped run left (the parts a split finished before the stop stay).
//
//   build/bench/cancel_latency BOOK.pdf [COPIES]
//
// Merge joins COPIES copies of BOOK (default 20); the second Merge joins that merged file with
// itself, few files of many pages; Delete, Replace and Split work on the merged file. A Release
// build gives the figures that count.
#include "pages/delete_pages_job.h"
#include "pages/merge_job.h"
#include "pages/replace_pages_job.h"
#include "split/split_pdf_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <pthread.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Job = std::function<void(const QString& folder, const platform::Progress&)>;

double seconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

// The files a run leaves in `folder` besides its inputs.
int outputs_in(const QString& folder, const QStringList& inputs) {
    int count = 0;
    for (const auto& name : QDir(folder).entryList(QDir::Files))
        if (!inputs.contains(name))
            ++count;
    return count;
}

struct Timed {
    double whole = 0;           // start to end
    double processor_whole = 0; // of the job's thread
    double after_stop = -1;
    double processor_after_stop = -1;
    bool stopped = false;
};

double processor_seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs `job` in a thread of its own, asking it to stop once the thread has used `stop_after`
// seconds of processor time (never when negative).
Timed run(const Job& job, const QString& folder, double stop_after) {
    std::atomic_bool stop = false;
    std::atomic_bool done = false;
    Timed timed;
    const auto start = Clock::now();
    Clock::time_point ended;
    double processor_at_end = 0;
    std::thread worker([&] {
        try {
            job(folder, platform::Progress([](const QString&, qint64, qint64) {}, &stop));
        } catch (const platform::Cancelled&) {
            timed.stopped = true;
        }
        ended = Clock::now();
        processor_at_end = processor_seconds(CLOCK_THREAD_CPUTIME_ID);
        done = true;
    });
    clockid_t worker_clock{};
    pthread_getcpuclockid(worker.native_handle(), &worker_clock);
    Clock::time_point asked;
    double processor_at_stop = 0;
    if (stop_after >= 0) {
        while (!done && processor_seconds(worker_clock) < stop_after)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        asked = Clock::now();
        processor_at_stop = processor_seconds(worker_clock);
        stop = true;
    }
    worker.join();
    timed.whole = seconds(ended - start);
    timed.processor_whole = processor_at_end;
    if (stop_after >= 0 && timed.stopped) {
        timed.after_stop = seconds(ended - asked);
        timed.processor_after_stop = processor_at_end - processor_at_stop;
    }
    return timed;
}

void measure(const char* name, const Job& job, const QString& folder, const QStringList& inputs) {
    const auto clean = [&] {
        for (const auto& file : QDir(folder).entryList(QDir::Files))
            if (!inputs.contains(file))
                QFile::remove(folder + "/" + file);
    };
    clean();
    const auto whole = run(job, folder, -1);
    clean();
    std::printf("| %s | %.2f s (%.2f s) |", name, whole.whole, whole.processor_whole);
    double worst = 0;
    double worst_processor = 0;
    for (double share : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const auto timed = run(job, folder, whole.processor_whole * share);
        const int left = outputs_in(folder, inputs);
        clean();
        if (!timed.stopped)
            std::printf(" ended first |");
        else {
            worst = std::max(worst, timed.after_stop);
            worst_processor = std::max(worst_processor, timed.processor_after_stop);
            std::printf(" %.2f s (%.2f s)", timed.after_stop, timed.processor_after_stop);
            std::printf(left ? " %d files |" : " |", left);
        }
    }
    std::printf(" %.2f s (%.2f s) |\n", worst, worst_processor);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cancel_latency BOOK.pdf [COPIES]\n");
        return 2;
    }
    const int copies = argc > 2 ? std::atoi(argv[2]) : 20;
    QTemporaryDir work;
    const QString folder = work.path();
    QStringList inputs;
    for (int i = 0; i < copies; ++i) {
        inputs << QString("book%1.pdf").arg(i);
        QFile::copy(QString::fromLocal8Bit(argv[1]), folder + "/" + inputs.back());
    }
    QStringList paths;
    for (const auto& name : inputs)
        paths << folder + "/" + name;

    // The merged file the other jobs work on.
    pages::merge::merge_listed_files({paths, folder + "/big.pdf"}, {});
    inputs << "big.pdf";
    const QString big = folder + "/big.pdf";

    std::printf("Time from the stop to the end: on the clock (processor time of the job)\n\n");
    std::printf("| job | whole run | stop at 10%% | 30%% | 50%% | 70%% | 90%% | longest |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    measure(
        "Merge",
        [&](const QString& at, const platform::Progress& progress) {
            pages::merge::merge_listed_files({paths, at + "/merged.pdf"}, progress);
        },
        folder, inputs);
    measure(
        "Merge, 2 large files",
        [&](const QString& at, const platform::Progress& progress) {
            pages::merge::merge_listed_files({{big, big}, at + "/merged.pdf"}, progress);
        },
        folder, inputs);
    measure(
        "Delete",
        [&](const QString& at, const platform::Progress& progress) {
            pages::delete_pages::delete_pages({big, "1", "10", {}, {}, {}, {}, at + "/deleted.pdf"},
                                              progress);
        },
        folder, inputs);
    measure(
        "Split",
        [&](const QString&, const platform::Progress& progress) {
            split::split_pdf::split_pdf({big, "4", {}, {}, {}, {}, {}, {}}, progress);
        },
        folder, inputs);
    measure(
        "Replace",
        [&](const QString&, const platform::Progress& progress) {
            // The copy under the base's name is left alone by a stopped run.
            QFile::remove(folder + "/base.pdf");
            QFile::copy(big, folder + "/base.pdf");
            pages::replace_pages::replace_pages(
                {folder + "/base.pdf", paths.front(), "1", "100", "1", "100", false}, progress);
        },
        folder, inputs << "base.pdf");
    return 0;
}
