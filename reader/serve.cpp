/*
 * Runs the request loop of the reader process: a frame from the parent is read, decoded and
 * answered until the stream ends. The document opened by one request is held in serve and read by
 * later page requests, so an open request has to come first. Ordinary failures go back as failed
 * answers and the loop goes on; running out of memory ends the process after a last answer.
 */
#include "reader/serve.h"

#include "platform/page_reader_wire.h"
#include "reader/page_document.h"
#include "reader/reader_system.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace reader {

namespace wire = platform::page_reader::wire;

namespace {

// Empty when the parent has closed the stream and also when wire::frame_length rejects the head;
// serve leaves its loop on both. A length of 0 yields an empty frame, not an end.
std::optional<QByteArray> receive_frame() {
    char head[wire::frame_head];
    if (!os::receive_from_parent(head, sizeof head))
        return std::nullopt;
    quint32 length = 0;
    try {
        length = wire::frame_length(head);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(length), '\0');
    if (!os::receive_from_parent(bytes.data(), static_cast<std::size_t>(bytes.size())))
        return std::nullopt;
    return bytes;
}

void send_frame(const QByteArray& frame) {
    os::send_to_parent(frame.constData(), static_cast<std::size_t>(frame.size()));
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
        os::die();
    if (std::strcmp(hook, "allocate") == 0)
        os::take_memory(2 * budget);
}

// One answer per page asked for, in order; a page that fails fails alone.
void answer_pages(const wire::Request& request, const PageDocument& document, std::size_t budget) {
    // For indices 0, 9 and 1 of a two-page document the answers are done, failed, done; a scanned
    // page sends recognising ahead of its answer.
    for (int index : request.indices) {
        try {
            overrun_if_asked(budget);
            const auto recognising = [] { send({wire::Answer::recognising, {}}); };
            send({wire::Answer::done, wire::page_bytes(document.page(index, recognising))});
        } catch (const std::bad_alloc&) {
            // std::bad_alloc is a std::exception too, so it is caught first and passed on to
            // serve; the handler below would make it a single page's failure.
            throw;
        } catch (const std::exception& error) {
            send({wire::Answer::failed, QByteArray(error.what())});
        }
    }
}

void answer(const wire::Request& request, std::optional<PageDocument>& document,
            std::size_t budget) {
    if (request.ask == wire::Ask::open) {
        // When opening throws, the assignment does not happen and a document opened before stays
        // in use.
        document = PageDocument::open(request.path, request.languages);
        send({wire::Answer::done, wire::page_count_bytes(document->page_count())});
        return;
    }
    // Reaches the parent as a failed answer through serve, which then waits for the next request.
    if (!document)
        throw std::runtime_error("no document is open");
    answer_pages(request, *document, budget);
}

} // namespace

int serve(std::size_t budget) {
    // Made while memory is still at hand.
    const QByteArray out_of_memory =
        wire::framed(wire::reply_bytes({wire::Answer::out_of_memory, {}}));
    os::limit_address_space(budget);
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
