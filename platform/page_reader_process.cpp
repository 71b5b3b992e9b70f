#include "platform/page_reader_process.h"

#include "platform/child_process.h"
#include "platform/page_reader_wire.h"
#include "platform/program_location.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace platform::page_reader {

namespace {

using Clock = std::chrono::steady_clock;

// How a request to the child ended when it brought no answer.
enum class Overrun { time, memory, ended };

struct Unanswered {
    Overrun why;
};

// The page reader program, found from the folder of the running program.
std::string reader_program() {
    return (running_program().parent_path() / GLORVANE_READER_FROM_PROGRAMS)
        .lexically_normal()
        .string();
}

// Starts the page reader program, connected through a stream on its standard input. Text
// recognition is held to one thread unless the user set its threads: on a machine of few cores
// the threads of one page only wait for each other, and the reader already works beside the
// table finder.
ChildProcess start_child(std::size_t memory) {
    const std::string program = reader_program();
    try {
        return ChildProcess::start(program, {std::to_string(memory)}, {"OMP_THREAD_LIMIT=1"});
    } catch (const std::system_error& error) {
        throw std::runtime_error(std::string("cannot start the page reader: ") + error.what());
    }
}

} // namespace

struct Document::Child {
    explicit Child(ChildProcess started) : process(std::move(started)) {}

    ChildProcess process;
    Limits limits;
    int page_count = 0;
    std::string overrun; // set once a limit was overrun: every later request fails with it

    void end() { process.end(); }

    void check_usable() const {
        if (!overrun.empty())
            throw std::runtime_error(overrun);
    }

    // Ends the child for good after `why`: every later request fails with `what` + why.
    [[noreturn]] void give_up(const std::string& what, Overrun why) {
        end();
        overrun = what + description(why);
        throw std::runtime_error(overrun);
    }

    // The next answer, within `deadline` (a recognising answer moves it on); a stop asked
    // through `progress` ends the child.
    wire::Reply next_reply(Clock::time_point& deadline, const Progress& progress,
                           const std::function<void()>& on_recognising = {}) {
        for (;;) {
            char head[wire::frame_head];
            receive(head, sizeof head, deadline, progress);
            QByteArray bytes(static_cast<qsizetype>(wire::frame_length(head)), '\0');
            receive(bytes.data(), static_cast<std::size_t>(bytes.size()), deadline, progress);
            wire::Reply reply = wire::reply_from(bytes);
            if (reply.answer != wire::Answer::recognising)
                return reply;
            deadline = Clock::now() + limits.recognition;
            if (on_recognising)
                on_recognising();
        }
    }

    // The answer's body, or the failure it brings.
    static QByteArray body_of(wire::Reply reply) {
        if (reply.answer == wire::Answer::out_of_memory)
            throw Unanswered{Overrun::memory};
        if (reply.answer == wire::Answer::failed)
            throw std::runtime_error(reply.body.toStdString());
        return std::move(reply.body);
    }

    QByteArray open(const QString& path, const QString& languages) {
        const std::string what = "the document could not be opened";
        try {
            Clock::time_point deadline = Clock::now() + limits.time;
            send(wire::framed(wire::request_bytes({wire::Ask::open, path, languages, {}})));
            return body_of(next_reply(deadline, {}));
        } catch (const Unanswered& unanswered) {
            give_up(what, unanswered.why);
        }
    }

    void read_pages(const std::vector<int>& indices, const Progress& progress,
                    const std::function<void(page_content::Page)>& take) {
        check_usable();
        const std::string what = "the page could not be read";
        std::size_t taken = 0;
        bool answered = false; // the page at `taken` came back whole
        try {
            send(wire::framed(wire::request_bytes({wire::Ask::pages, {}, {}, indices})));
            const auto total = static_cast<qint64>(indices.size());
            for (; taken < indices.size(); ++taken) {
                const auto done = static_cast<qint64>(taken);
                const QString of = platform::counted(done + 1) + " of " + platform::counted(total);
                progress.report("Reading page " + of, done, total);
                Clock::time_point deadline = Clock::now() + limits.time;
                answered = false;
                const wire::Reply reply = next_reply(deadline, progress, [&] {
                    progress.report("Recognising text on page " + of, done, total);
                });
                answered = true;
                take(wire::page_from(body_of(reply)));
            }
        } catch (const Unanswered& unanswered) {
            give_up(what, unanswered.why);
        } catch (...) {
            // Answers still on their way would be taken for the next request's.
            if (!answered || taken + 1 < indices.size()) {
                end();
                overrun = "the page reader was stopped";
            }
            throw;
        }
    }

    static const char* description(Overrun why) {
        switch (why) {
        case Overrun::time:
            return " in time";
        case Overrun::memory:
            return " within the memory limit";
        case Overrun::ended:
            break;
        }
        return ": the page reader ended unexpectedly";
    }

    void send(const QByteArray& frame) const {
        if (!process.send(frame.constData(), static_cast<std::size_t>(frame.size())))
            throw Unanswered{Overrun::ended};
    }

    // Waits in short slices, so a stop asked meanwhile is heard.
    void receive(char* into, std::size_t count, Clock::time_point deadline,
                 const Progress& progress) const {
        constexpr auto slice = std::chrono::milliseconds(100);
        while (count > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                throw Unanswered{Overrun::time};
            if (process.wait_readable(std::min(left, slice)) == ChildProcess::Wait::timed_out) {
                progress.stop_if_asked();
                continue;
            }
            const std::size_t got = process.receive_some(into, count);
            if (got == 0)
                throw Unanswered{Overrun::ended};
            into += got;
            count -= got;
        }
    }
};

Document::Document(std::unique_ptr<Child> child) : child_(std::move(child)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::open(const QString& path, Options options) {
    auto child = std::make_unique<Child>(start_child(options.limits.memory));
    child->limits = options.limits;
    child->page_count = wire::page_count_from(child->open(path, options.languages));
    return Document(std::move(child));
}

int Document::page_count() const {
    return child_->page_count;
}

page_content::Page Document::page(int index) const {
    page_content::Page page;
    read_pages({index}, {}, [&](page_content::Page read) { page = std::move(read); });
    return page;
}

void Document::read_pages(const std::vector<int>& indices, const Progress& progress,
                          const std::function<void(page_content::Page)>& take) const {
    for (int index : indices) {
        if (index < 0 || index >= page_count())
            throw std::out_of_range("page index outside the document");
    }
    child_->read_pages(indices, progress, take);
}

} // namespace platform::page_reader
