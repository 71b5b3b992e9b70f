#pragma once

#include <QString>
#include <string_view>

// How a cell's stored value reads as the text a user sees typed in it.
namespace platform::workbook {

// XML text whose references are still undecoded (&amp;, &#38;, &#x26;), decoded. A reference
// to NUL stays in the text as a null character; a malformed reference is kept as it stands.
QString decoded_text(const char* raw);

// A whole number without a decimal part ("1234", not "1234.0"); any other number in its
// shortest form that reads back to the same value.
QString number_text(double value);

// Whether a number format shows a date: the built-in date formats, or a format code with day,
// month or year fields outside its quoted and bracketed sections.
bool is_date_format(int format_id, std::string_view code);

// The day of a serial date number as YYYY-MM-DD, in the 1900 or the 1904 date system.
QString serial_date_text(double serial, bool date1904);

} // namespace platform::workbook
