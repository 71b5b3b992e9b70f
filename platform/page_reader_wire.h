#pragma once

#include "platform/page_content.h"

#include <QByteArray>
#include <QString>
#include <vector>

// What the table finder's page reader and the program that starts it say to each other over
// their socket: frames of a length and bytes, requests one way, answers the other.
namespace platform::page_reader::wire {

enum class Ask : quint8 { open = 'o', pages = 'p' };
// For a pages request, one answer per page in order (done, failed or out_of_memory), each
// perhaps preceded by recognising when the page's text is read from its picture.
enum class Answer : quint8 { done = 'k', failed = 'e', out_of_memory = 'm', recognising = 'r' };

struct Request {
    Ask ask = Ask::open;
    QString path;             // for open
    QString languages;        // for open: text recognition languages ("deu+eng"), empty: automatic
    std::vector<int> indices; // for pages, counted from 0
};

struct Reply {
    Answer answer = Answer::failed;
    QByteArray body; // the page count or page for done, the failure in UTF-8 for failed
};

QByteArray request_bytes(const Request& request);
Request request_from(const QByteArray& bytes);
QByteArray reply_bytes(const Reply& reply);
Reply reply_from(const QByteArray& bytes);

QByteArray page_count_bytes(int count);
int page_count_from(const QByteArray& bytes);
QByteArray page_bytes(const page_content::Page& page);
page_content::Page page_from(const QByteArray& bytes);

// A frame is its length as four bytes, then its bytes.
QByteArray framed(const QByteArray& bytes);
// The length of a frame from its first four bytes; throws std::runtime_error past
// `longest_frame`.
quint32 frame_length(const char* head);
inline constexpr int frame_head = 4;
// Longer frames are damage, not pages: the reader's pages stay far below this.
inline constexpr quint32 longest_frame = 1u << 30;

} // namespace platform::page_reader::wire
