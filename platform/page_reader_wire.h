#pragma once

#include "platform/page_content.h"

#include <QByteArray>
#include <QString>
#include <optional>

// What the table finder's page reader and the program that starts it say to each other over
// their socket: frames of a length and bytes, requests one way, answers the other.
namespace platform::page_reader::wire {

enum class Ask : quint8 { open = 'o', page = 'p' };
enum class Answer : quint8 { done = 'k', failed = 'e', out_of_memory = 'm' };

struct Request {
    Ask ask = Ask::open;
    QString path;  // for open
    int index = 0; // for page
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
// The length of a frame from its first four bytes.
quint32 frame_length(const char* head);
inline constexpr int frame_head = 4;

} // namespace platform::page_reader::wire
