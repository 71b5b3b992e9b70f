/*
 * Moves HOME to a temporary folder for the life of each test, so that output lands there, and
 * offers the paths, file names and box messages the tests compare.
 */
#include "tests/watermark/tab_fixture.h"

#include "app/fonts.h"
#include "tests/support/pdf_fixtures.h"

#include <QDir>

// The old HOME is read before the body replaces it, so the destructor can put it back.
TabTest::TabTest() : previous_home_(qgetenv("HOME")) {
    qputenv("HOME", home.path().toLocal8Bit());
    app::create_fonts();
}

TabTest::~TabTest() {
    qputenv("HOME", previous_home_);
}

QString TabTest::source(const QString& name, const std::string& bytes) {
    const QString path = sources.filePath(name);
    fixtures::write_file(path, bytes);
    return path;
}

QString TabTest::output_folder() const {
    return home.filePath("Documents/Glorvane");
}

QString TabTest::output(const QString& name) const {
    return output_folder() + "/" + name;
}

QStringList TabTest::outputs() const {
    // Hidden files are listed too, so leftovers under a dotted name also show.
    return QDir(output_folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList TabTest::box_messages() const {
    QStringList messages;
    for (const auto& box : script.boxes)
        messages << box.message;
    return messages;
}
