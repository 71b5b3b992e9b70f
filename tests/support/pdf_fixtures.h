#pragma once

#include <QString>
#include <functional>
#include <qpdf/QPDFObjectHandle.hh>
#include <random>
#include <string>
#include <vector>

class QPDF;
class QPDFWriter;

// Real PDFs for tests and benchmarks, built with qpdf.
namespace fixtures {

struct PdfOptions {
    int pages = 1;
    double width = 612; // US letter, in points
    double height = 792;
    bool outline = false;     // one bookmark per page, titled "Page N"
    bool form_field = false;  // a text field "name" with value "Ada" on page 1
    bool page_labels = false; // pages labelled "i", "ii", ...
    int image_bytes = 0;      // a random grey image of about this size on every page
};

// Every page shows the text "Page N" (N from 1), so renderings and text extraction tell
// the pages apart.
std::string labelled_pdf(const PdfOptions& options);
inline std::string labelled_pdf(int pages) {
    return labelled_pdf(PdfOptions{.pages = pages});
}

// `pdf` protected with AES-256; an empty user password gives an owner-password-only file.
std::string encrypted_pdf(const std::string& pdf, const std::string& user_password,
                          const std::string& owner_password = "owner-secret");

// `pdf` protected by an owner password alone: it opens without a password, but printing and
// changes are not allowed.
std::string restricted_pdf(const std::string& pdf);

// Whether the file at `path` is encrypted and allows printing and changes.
struct Protection {
    bool encrypted = false;
    bool printing = false;
    bool changes = false;
    bool operator==(const Protection&) const = default;
};
Protection protection_of(const QString& path, const std::string& password = {});

// The N of each page's "Page N" label, in page order (0 for a page without one).
std::vector<int> shown_page_numbers(const QString& path, const std::string& password = "");

// A square grey image stream of about `bytes` pixels of noise, which no filter shrinks.
QPDFObjectHandle random_grey_image(QPDF& pdf, int bytes, std::mt19937& random);

// `pdf` written with a fixed document ID, so equal fixtures are equal bytes; `configure` may
// set further writer options.
std::string write_to_memory(QPDF& pdf, const std::function<void(QPDFWriter&)>& configure = {});

void write_file(const QString& path, const std::string& bytes);
std::string read_file(const QString& path);

} // namespace fixtures
