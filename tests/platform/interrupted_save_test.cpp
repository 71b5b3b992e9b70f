/*
 * Interrupts saves part-way, by signal or by a file size limit, and checks that the target folder
 * ends up empty. The saves run in child processes through EXPECT_EXIT, because most of these
 * endings kill the process; the parent then checks how the child ended and lists the folder, which
 * both share.
 */
#include "platform/atomic_save.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {

// Each save writes its bytes, then `after` runs while the temporary is still there.
void write_bytes_then(const QString& target, const std::function<void()>& after) {
    platform::save_atomically(target, [&](QIODevice& out) {
        out.write(QByteArray(200'000, 'x'));
        after();
    });
}

void write_by_name_then(const QString& target, const std::function<void()>& after) {
    platform::save_atomically_via_path(target, [&](const QString& temporary) {
        QFile file(temporary);
        file.open(QIODevice::WriteOnly);
        // Turns a short write into an exception, which is how the save learns that its callback
        // failed.
        if (file.write(QByteArray(200'000, 'x')) != 200'000)
            throw std::runtime_error(file.errorString().toStdString());
        file.close();
        after();
    });
}

// A file size limit the default way: the system sends SIGXFSZ, which ends a process that does
// not expect it. A save must end with a failure it can report instead.
[[noreturn]] void save_past_the_size_limit(const QString& target, bool by_name) {
    // Restores the default action in case the signal was being ignored, so the save has to deal
    // with it by itself.
    std::signal(SIGXFSZ, SIG_DFL);
    // The 200,000 bytes written go far past this limit. The hard limit is lowered too, which an
    // ordinary process cannot undo, so this belongs in a child process.
    const rlimit limit{10'000, 10'000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
        if (by_name)
            write_by_name_then(target, [] {});
        else
            write_bytes_then(target, [] {});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // Code 3 tells a reported failure from success (0) and from death by signal. _Exit skips
        // exit handlers, so they cannot tidy the folder before the parent looks.
        std::_Exit(3);
    }
    std::_Exit(0);
}

class InterruptedSave : public testing::Test {
  protected:
    void expect_nothing_left() const {
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
    QTemporaryDir folder_;
    // Must stay below folder_, from which it is initialised.
    QString target_ = folder_.filePath("out.pdf");
};

TEST_F(InterruptedSave, AKilledProcessLeavesNoTemporary) {
    // SIGKILL cannot be caught, so no cleanup code can run; the save by name is not held to this.
    EXPECT_EXIT(write_bytes_then(target_, [] { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    expect_nothing_left();
}

TEST_F(InterruptedSave, AnInterruptOrTerminationRemovesTheTemporary) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        const auto signal_it = [signal_number] { std::raise(signal_number); };
        // The process must still die of the signal itself after the cleanup, not exit with an
        // ordinary code.
        EXPECT_EXIT(write_bytes_then(target_, signal_it), testing::KilledBySignal(signal_number),
                    "");
        EXPECT_EXIT(write_by_name_then(target_, signal_it), testing::KilledBySignal(signal_number),
                    "");
        expect_nothing_left();
    }
}

TEST_F(InterruptedSave, TheFileSizeLimitIsAFailureNamingTheFile) {
    for (const bool by_name : {false, true}) {
        SCOPED_TRACE(by_name);
        EXPECT_EXIT(save_past_the_size_limit(target_, by_name), testing::ExitedWithCode(3), "");
        expect_nothing_left();
    }
    // A further run matches the message on stderr, for the save that writes through a device.
    EXPECT_EXIT(save_past_the_size_limit(target_, false), testing::ExitedWithCode(3),
                "File too large: " + QDir::toNativeSeparators(target_).toStdString());
}

} // namespace
