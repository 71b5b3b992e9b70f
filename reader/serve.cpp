#include "reader/serve.h"

#include "platform/page_reader_wire.h"
#include "reader/page_document.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <optional>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace reader {

namespace wire = platform::page_reader::wire;

namespace {

constexpr int connection = 0; // the parent's socket stands in for standard input

// The address space in use now plus `budget`: the limit leaves room for what the process
// already maps (its libraries, and under the address sanitizer its shadow memory).
void limit_address_space(std::size_t budget) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + budget;
    const rlimit both{limit, limit};
    setrlimit(RLIMIT_AS, &both);
}

bool receive_exact(char* into, std::size_t count) {
    while (count > 0) {
        const ssize_t got = read(connection, into, count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

std::optional<QByteArray> receive_frame() {
    char head[wire::frame_head];
    if (!receive_exact(head, sizeof head))
        return std::nullopt;
    quint32 length = 0;
    try {
        length = wire::frame_length(head);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(length), '\0');
    if (!receive_exact(bytes.data(), static_cast<std::size_t>(bytes.size())))
        return std::nullopt;
    return bytes;
}

void send_frame(const QByteArray& frame) {
    const char* at = frame.constData();
    std::size_t left = static_cast<std::size_t>(frame.size());
    while (left > 0) {
        const ssize_t sent = ::send(connection, at, left, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            std::_Exit(EXIT_FAILURE);
        at += sent;
        left -= static_cast<std::size_t>(sent);
    }
}

void send(const wire::Reply& reply) {
    send_frame(wire::framed(wire::reply_bytes(reply)));
}

// For tests only: GLORVANE_PAGE_READER_TEST makes the reader overrun a limit at a page request,
// by sleeping ("sleep"), by taking twice its memory budget ("allocate"), or by ending without
// an answer ("die").
void overrun_if_asked(std::size_t budget) {
    const char* hook = std::getenv("GLORVANE_PAGE_READER_TEST");
    if (hook == nullptr)
        return;
    if (std::strcmp(hook, "sleep") == 0)
        std::this_thread::sleep_for(std::chrono::hours(1));
    if (std::strcmp(hook, "die") == 0)
        raise(SIGKILL);
    if (std::strcmp(hook, "allocate") != 0)
        return;
    constexpr std::size_t chunk = 8u << 20;
    for (std::size_t taken = 0; taken < 2 * budget; taken += chunk) {
        if (mmap(nullptr, chunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                 -1, 0) == MAP_FAILED)
            throw std::bad_alloc();
    }
}

// One answer per page asked for, in order; a page that fails fails alone.
void answer_pages(const wire::Request& request, const PageDocument& document, std::size_t budget) {
    for (int index : request.indices) {
        try {
            overrun_if_asked(budget);
            const auto recognising = [] { send({wire::Answer::recognising, {}}); };
            send({wire::Answer::done, wire::page_bytes(document.page(index, recognising))});
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            send({wire::Answer::failed, QByteArray(error.what())});
        }
    }
}

void answer(const wire::Request& request, std::optional<PageDocument>& document,
            std::size_t budget) {
    if (request.ask == wire::Ask::open) {
        document = PageDocument::open(request.path, request.languages);
        send({wire::Answer::done, wire::page_count_bytes(document->page_count())});
        return;
    }
    if (!document)
        throw std::runtime_error("no document is open");
    answer_pages(request, *document, budget);
}

} // namespace

int serve(std::size_t budget) {
    // Made while memory is still at hand.
    const QByteArray out_of_memory =
        wire::framed(wire::reply_bytes({wire::Answer::out_of_memory, {}}));
    limit_address_space(budget);
    std::optional<PageDocument> document;
    while (const auto frame = receive_frame()) {
        try {
            answer(wire::request_from(*frame), document, budget);
        } catch (const std::bad_alloc&) {
            send_frame(out_of_memory);
            return EXIT_FAILURE;
        } catch (const std::exception& error) {
            send({wire::Answer::failed, QByteArray(error.what())});
        }
    }
    return EXIT_SUCCESS;
}

} // namespace reader
