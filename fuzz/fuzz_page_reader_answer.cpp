// The page reader's answers as the program that started it decodes them: an answer, then the
// page count or the page it carries. A damaged answer must fail as an exception, never worse.
#include "platform/page_reader_wire.h"

#include <cstddef>
#include <cstdint>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    namespace wire = platform::page_reader::wire;
    try {
        const wire::Reply reply = wire::reply_from(bytes);
        if (reply.answer != wire::Answer::done)
            return 0;
        try {
            wire::page_count_from(reply.body);
        } catch (const std::exception&) {
        }
        wire::page_from(reply.body);
    } catch (const std::exception&) {
    }
    return 0;
}
