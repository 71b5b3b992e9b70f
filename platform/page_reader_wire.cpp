#include "platform/page_reader_wire.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>
#include <stdexcept>

namespace platform::page_reader::wire {

namespace {

QDataStream& operator<<(QDataStream& out, const page_content::Glyph& glyph) {
    return out << QByteArray::fromStdString(glyph.text) << glyph.x0 << glyph.top << glyph.x1
               << glyph.bottom << glyph.font_size << qint32(glyph.rotation) << glyph.spacing
               << glyph.bold;
}

QDataStream& operator>>(QDataStream& in, page_content::Glyph& glyph) {
    QByteArray text;
    qint32 rotation = 0;
    in >> text >> glyph.x0 >> glyph.top >> glyph.x1 >> glyph.bottom >> glyph.font_size >>
        rotation >> glyph.spacing >> glyph.bold;
    glyph.text = text.toStdString();
    glyph.rotation = rotation;
    return in;
}

QDataStream& operator<<(QDataStream& out, const page_content::Segment& segment) {
    return out << segment.x0 << segment.y0 << segment.x1 << segment.y1;
}

QDataStream& operator>>(QDataStream& in, page_content::Segment& segment) {
    return in >> segment.x0 >> segment.y0 >> segment.x1 >> segment.y1;
}

void check(const QDataStream& in) {
    if (in.status() != QDataStream::Ok)
        throw std::runtime_error("the page reader's answer is damaged");
}

} // namespace

QByteArray request_bytes(const Request& request) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint8(request.ask) << request.path << qint32(request.index);
    return bytes;
}

Request request_from(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint8 ask = 0;
    qint32 index = 0;
    Request request;
    in >> ask >> request.path >> index;
    check(in);
    request.ask = static_cast<Ask>(ask);
    request.index = index;
    return request;
}

QByteArray reply_bytes(const Reply& reply) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint8(reply.answer) << reply.body;
    return bytes;
}

Reply reply_from(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint8 answer = 0;
    Reply reply;
    in >> answer >> reply.body;
    check(in);
    reply.answer = static_cast<Answer>(answer);
    return reply;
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
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << page.width << page.height << quint64(page.glyphs.size());
    for (const auto& glyph : page.glyphs)
        out << glyph;
    out << quint64(page.segments.size());
    for (const auto& segment : page.segments)
        out << segment;
    return bytes;
}

page_content::Page page_from(const QByteArray& bytes) {
    QDataStream in(bytes);
    page_content::Page page;
    quint64 count = 0;
    in >> page.width >> page.height >> count;
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        in >> page.glyphs.emplace_back();
    in >> count;
    for (quint64 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        in >> page.segments.emplace_back();
    check(in);
    return page;
}

QByteArray framed(const QByteArray& bytes) {
    QByteArray frame(frame_head, '\0');
    qToBigEndian(static_cast<quint32>(bytes.size()), frame.data());
    return frame + bytes;
}

quint32 frame_length(const char* head) {
    return qFromBigEndian<quint32>(head);
}

} // namespace platform::page_reader::wire
