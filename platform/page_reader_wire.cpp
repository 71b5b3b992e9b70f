/*
 * Turns requests, replies, page counts and pages into bytes and back, and puts a length in front
 * of each message. Requests and page counts go through QDataStream, while a page is copied as raw
 * memory by Writer and taken apart by Reader. A page's bytes carry no field names or types, so
 * page_size, page_bytes and page_from must agree on the order and width of every field and change
 * together. Input that ends early or cannot fit throws std::runtime_error.
 */
#include "platform/page_reader_wire.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform::page_reader::wire {

namespace {

// Pages go as plain bytes in the machine's own order (both ends are the same build): read and
// written field by field through QDataStream, or appended field by field, they cost more than
// finding their tables. The writer fills a buffer made to the page's size at once.
class Writer {
  public:
    // Writes without a bounds check: the buffer must have room for all that is put, which
    // page_bytes ensures by sizing it with page_size.
    explicit Writer(char* into) : at_(into) {}
    template <typename T> void put(T value) {
        std::memcpy(at_, &value, sizeof value);
        at_ += sizeof value;
    }
    // Overload resolution prefers this plain function to the template for a std::string; the
    // template would copy the string object itself, pointer included, instead of its characters.
    void put(const std::string& text) {
        put(quint32(text.size()));
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }

  private:
    char* at_;
};

constexpr std::size_t glyph_numbers = 6;
constexpr std::size_t segment_numbers = 4;
constexpr std::size_t fill_numbers = 4;
// The bytes of a glyph with empty text: 4 for the text length, 48 for six doubles, 4 for the
// rotation and 1 for bold, 57 in all.
constexpr std::size_t smallest_glyph =
    sizeof(quint32) + glyph_numbers * sizeof(double) + sizeof(qint32) + sizeof(quint8);

// An empty page takes 40 bytes, two doubles and three counts. One glyph with the text "A" adds 58
// and one segment 32, giving 130.
std::size_t page_size(const page_content::Page& page) {
    std::size_t size = 2 * sizeof(double) + 3 * sizeof(quint64) +
                       page.segments.size() * segment_numbers * sizeof(double) +
                       page.fills.size() * fill_numbers * sizeof(double);
    for (const auto& glyph : page.glyphs)
        size += smallest_glyph + glyph.text.size();
    return size;
}

class Reader {
  public:
    // Keeps pointers into `bytes`, which must outlive the reader and stay unchanged.
    explicit Reader(const QByteArray& bytes) : at_(bytes.constData()), end_(at_ + bytes.size()) {}
    template <typename T> T take() {
        T value;
        // Copied rather than read through a cast pointer, since texts of any length leave later
        // fields unaligned.
        std::memcpy(&value, span(sizeof value), sizeof value);
        return value;
    }
    std::string take_text() {
        const auto length = take<quint32>();
        // span checks the length before the string is built, so a damaged one throws instead of
        // asking for memory.
        return std::string(span(length), length);
    }
    bool at_end() const { return at_ == end_; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }

  private:
    const char* span(std::size_t length) {
        // Compares with the bytes left before moving, so at_ never passes end_.
        if (length > static_cast<std::size_t>(end_ - at_))
            throw std::runtime_error("the page reader's answer is damaged");
        const char* start = at_;
        at_ += length;
        return start;
    }
    const char* at_;
    const char* end_;
};

// QDataStream notes a short read in its status instead of throwing, so each decoder calls this
// after its reads.
void check(const QDataStream& in) {
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("the page reader's answer is damaged");
}

} // namespace

QByteArray request_bytes(const Request& request) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint8(request.ask) << request.path << request.languages
        << quint64(request.indices.size());
    for (int index : request.indices)
        out << qint32(index);
    return bytes;
}

Request request_from(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint8 ask = 0;
    quint64 count = 0;
    Request request;
    in >> ask >> request.path >> request.languages >> count;
    // Stops at the first failed read, so a damaged count cannot keep the loop filling the list;
    // check then throws.
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 index = 0;
        in >> index;
        request.indices.push_back(index);
    }
    check(in);
    request.ask = static_cast<Ask>(ask);
    return request;
}

// An answer is its kind in one byte, then its body.
QByteArray reply_bytes(const Reply& reply) {
    return char(reply.answer) + reply.body;
}

Reply reply_from(const QByteArray& bytes) {
    if (bytes.isEmpty())
        throw std::runtime_error("the page reader's answer is damaged");
    return {static_cast<Answer>(bytes.front()), bytes.mid(1)};
}

QByteArray page_count_bytes(int count) {
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << qint32(count);
    return bytes;
}

int page_count_from(const QByteArray& bytes) {
    QDataStream in(bytes);
    qint32 count = 0;
    in >> count;
    check(in);
    return count;
}

QByteArray page_bytes(const page_content::Page& page) {
    // Left uninitialised because the puts below fill every byte page_size counted.
    QByteArray bytes(static_cast<qsizetype>(page_size(page)), Qt::Uninitialized);
    Writer out(bytes.data());
    out.put(page.width);
    out.put(page.height);
    out.put(quint64(page.glyphs.size()));
    for (const auto& glyph : page.glyphs) {
        out.put(glyph.text);
        for (double value :
             {glyph.x0, glyph.top, glyph.x1, glyph.bottom, glyph.font_size, glyph.spacing})
            out.put(value);
        // The casts fix the width on the wire; page_from takes the same types back.
        out.put(qint32(glyph.rotation));
        out.put(quint8(glyph.bold));
    }
    out.put(quint64(page.segments.size()));
    for (const auto& segment : page.segments) {
        for (double value : {segment.x0, segment.y0, segment.x1, segment.y1})
            out.put(value);
    }
    out.put(quint64(page.fills.size()));
    for (const auto& fill : page.fills) {
        for (double value : {fill.x0, fill.top, fill.x1, fill.bottom})
            out.put(value);
    }
    return bytes;
}

page_content::Page page_from(const QByteArray& bytes) {
    Reader in(bytes);
    page_content::Page page;
    page.width = in.take<double>();
    page.height = in.take<double>();
    auto count = in.take<quint64>();
    // A damaged count asks for no more room than the bytes left could fill.
    page.glyphs.reserve(std::min<std::size_t>(count, in.left() / smallest_glyph));
    // A count larger than the page really holds ends in span's exception once the bytes run out.
    for (; count > 0; --count) {
        auto& glyph = page.glyphs.emplace_back();
        glyph.text = in.take_text();
        for (double* value :
             {&glyph.x0, &glyph.top, &glyph.x1, &glyph.bottom, &glyph.font_size, &glyph.spacing})
            *value = in.take<double>();
        glyph.rotation = in.take<qint32>();
        glyph.bold = in.take<quint8>() != 0;
    }
    for (auto count = in.take<quint64>(); count > 0; --count) {
        auto& segment = page.segments.emplace_back();
        for (double* value : {&segment.x0, &segment.y0, &segment.x1, &segment.y1})
            *value = in.take<double>();
    }
    for (auto count = in.take<quint64>(); count > 0; --count) {
        auto& fill = page.fills.emplace_back();
        for (double* value : {&fill.x0, &fill.top, &fill.x1, &fill.bottom})
            *value = in.take<double>();
    }
    // Bytes left over mean the counts and the contents disagree, so the page is refused.
    if (!in.at_end())
        throw std::runtime_error("the page reader's answer is damaged");
    return page;
}

QByteArray framed(const QByteArray& bytes) {
    QByteArray frame(frame_head, '\0');
    // The length leaves out the head itself: 300 bytes give the head 00 00 01 2c and a frame of
    // 304 bytes.
    qToBigEndian(static_cast<quint32>(bytes.size()), frame.data());
    return frame + bytes;
}

// `head` must point to at least frame_head readable bytes. A length of exactly longest_frame still
// passes.
quint32 frame_length(const char* head) {
    const auto length = qFromBigEndian<quint32>(head);
    if (length > longest_frame)
        throw std::runtime_error("the page reader's answer is damaged");
    return length;
}

} // namespace platform::page_reader::wire
