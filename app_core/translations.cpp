#include "app_core/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

// Kept for the whole run: the application holds only pointers to them.
QTranslator& program_translator() {
    static QTranslator translator;
    return translator;
}

QTranslator& toolkit_translator() {
    static QTranslator translator;
    return translator;
}

} // namespace

void install_translations(const QLocale& language) {
    QCoreApplication::removeTranslator(&program_translator());
    QCoreApplication::removeTranslator(&toolkit_translator());
    // Built into the program from translations/ (a resource): no file to find at run time.
    if (program_translator().load(language, "glorvane", "_", ":/translations"))
        QCoreApplication::installTranslator(&program_translator());
    if (toolkit_translator().load(language, "qtbase", "_",
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit_translator());
}

} // namespace app
