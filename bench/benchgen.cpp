// Writes the generated inputs that the benchmark scripts measure.
#include "tests/support/pdf_fixtures.h"

#include <QString>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5 || std::string(argv[1]) != "pages") {
        std::cerr << "usage: benchgen pages N IMAGE_BYTES_PER_PAGE OUT\n";
        return 2;
    }
    fixtures::PdfOptions options;
    options.pages = std::stoi(argv[2]);
    options.image_bytes = std::stoi(argv[3]);
    options.outline = true;
    fixtures::write_file(QString::fromLocal8Bit(argv[4]), fixtures::labelled_pdf(options));
    return 0;
}
