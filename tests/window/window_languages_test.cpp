/*
 * Checks the window's texts in English and in translation, that translated windows still fit a
 * small screen, and that the program's help speaks the desktop's language. Translations are
 * installed for the whole process and before a window is built, so the tests set the locale, then
 * make a BuiltWindow, and return to English afterwards. Helpers collect the tab captions and the
 * label and button texts of one page, and the tests compare them by position. The help test starts
 * the program itself, with an environment that names a language but no display.
 */
#include "app_core/translations.h"
#include "built_window.h"
#include "split/reduce_size.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <vector>

// Readable failures: texts as texts.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

QStringList captions() {
    QStringList texts;
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab)
        texts << app::pdf_tab->tabText(tab);
    return texts;
}

// Every label's and button's text on `tab`, in the order they were made.
QStringList shown_texts(int tab) {
    QStringList texts;
    // children() lists direct children alone, so texts in nested widgets are not collected. Labels
    // and buttons are taken in a single pass, which keeps them in one common order; the tests
    // address them by index in it.
    for (QObject* child : fixtures::BuiltWindow::frame(tab)->children())
        if (const auto* label = qobject_cast<QLabel*>(child))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(child))
            texts << button->text();
    return texts;
}

// One locale with the texts expected in it. Each text comes from a different place: a tab caption,
// a label, the window's title, a button and an entry of a combo box.
struct Language {
    const char* name;
    const char* locale;
    QString caption_of_delete_pages;
    QString delete_label;
    QString title;
    QString join_pages;
    QString keep_images;
};

class WindowLanguage : public testing::TestWithParam<Language> {
  protected:
    // Runs after a failed assertion too, so that later tests which expect English do not inherit
    // the locale of this case.
    void TearDown() override { app::install_translations(QLocale(QLocale::English)); }
};

TEST_P(WindowLanguage, TheWindowSpeaksTheDesktopsLanguage) {
    app::install_translations(QLocale(GetParam().locale));
    // The window is a local and not a member of the fixture, because a member would be built
    // before the translations are installed.
    const fixtures::BuiltWindow window;
    EXPECT_EQ(captions()[3], GetParam().caption_of_delete_pages);
    // Entry 2 on the fourth tab: the heading is 0, "Source Filename:" is 1 and the first "From
    // Page" label is 2. A label added before it shifts this index.
    EXPECT_EQ(shown_texts(3)[2], GetParam().delete_label);
    EXPECT_EQ(app::root->windowTitle(), GetParam().title);
    // Entry 6 on the last tab, counted with the two empty labels at 2 and 4, which shown_texts
    // keeps.
    EXPECT_EQ(shown_texts(9)[6], GetParam().join_pages);
    // Entries of a combo box are not among the texts that shown_texts collects, so this one is
    // read from the box itself.
    EXPECT_EQ(split::reduce_size::rimages->itemText(0), GetParam().keep_images);
}

// The last two cases expect the same English texts for different reasons: en_GB is English
// already, and for ja_JP the sources are shown because no translation applies.
INSTANTIATE_TEST_SUITE_P(
    Languages, WindowLanguage,
    testing::Values(Language{"german", "de_DE", "Seiten löschen",
                             "(Satz 1) Von Seite:", "PDF-Werkzeug - Glorvane2025 - V8.0",
                             "Über Seiten fortgesetzte Tabellen zusammenfügen",
                             "Bilder unverändert lassen"},
                    Language{"french", "fr_FR", "Supprimer des pages",
                             "(Série 1) De la page :", "Utilitaire PDF - Glorvane2025 - V8.0",
                             "Joindre les tableaux qui continuent sur la page suivante",
                             "Garder les images telles quelles"},
                    Language{"english_of_any_country", "en_GB", "Delete Pages",
                             "(Set1) From Page:", "PDF Utility - Glorvane2025 - V8.0",
                             "Join tables continued over pages", "Keep images as they are"},
                    Language{"untranslated_language", "ja_JP", "Delete Pages",
                             "(Set1) From Page:", "PDF Utility - Glorvane2025 - V8.0",
                             "Join tables continued over pages", "Keep images as they are"}),
    [](const auto& info) { return std::string(info.param.name); });

// The English texts are the translations' sources and stay exactly as users know them, slips
// included: labels and buttons of each tab in the order they are made ("" for a picture or a
// label still empty).
TEST(WindowTexts, AreTheDocumentedEnglishTexts) {
    const fixtures::BuiltWindow window;
    const QString note = "Note: Destination File Location will be the same as Source File Location";
    // The outer index is the number of the tab, and the inner order is that of shown_texts. The
    // loop below runs to the window's own tab count, so a new tab needs an entry here or the
    // lookup goes past the end.
    const std::vector<QStringList> expected{
        {"PDF Password Encryption (Single File) ",
         "Source Filename:", "Password:", "Confirm Password:", "Destination File Name:", note, "",
         "Encrypt File", "Decrypt File (Remove Password)"},
        {"PDF Password Encryption (Multiple File) ", "File List:", "Password:", "Confirm Password:",
         note, "", "Clear List", "Encrypt Files", "Decrypt Multipe Files (Remove Password)",
         "Encrypt Multiple files with Multiple Password"},
        {"MERGE PDF FILES", "List of Files", "", "Move Up", "Move Down", "Clear List",
         "Merge Files"},
        {"Delete Selected Pages from PDF",
         "Source Filename:", "(Set1) From Page:", "(Set1) To Page:", "(Set2) From Page:",
         "(Set2) To Page:", "(Set3) From Page:", "(Set3) To Page:", "", "Delete Page(s)"},
        {"Replace Selected Pages from PDF", "Base File:", "", "Replace Pages:", "To:",
         "Replace From File:", "", "From Pages:", "To:", "", "", "Replace"},
        {"Watermark Pages in PDF Document", "Base File:", "#pages", "", "Watermark Pages:", "To:",
         "Page Orientation", "Select Color", "Watermark Text", "Add Watermark"},
        {"Watermark Pages in Multiple PDF Documents and Protect with Password",
         "Base File:", "#Pages", "", "Watermark Pages:", "To:", "Page Orientation:", "Select Color",
         "Watermark Text:", "Add Text and Press Enter", "Password:", "(if required)",
         "Add Multiple Watermark and Protect", "Clear List"},
        {"Split PDF / Extract Pages", "Source Filename:", "", "#Pages",
         "No. of PDFs:", "(Set1) From Page:", "(Set1) To Page:", "(Set2) From Page:",
         "(Set2) To Page:", "(Set3) From Page:", "(Set3) To Page:", "Split PDF"},
        {"Reduce File Size", "Source Filename:", "", "", "Reduce Size", ""},
        {"Extract All Tables from PDF", "Source Filename:", "", "Page Number(s)[1,2,3]:", "",
         "Page Range[2-5]:", "Join tables continued over pages", "Extract Tables (Single Page)",
         "Extract Tables (Multiple Pages)", "Method 3-Extract Tables (Single / Multiple Pages)"}};
    for (int tab = 0; tab < app::pdf_tab->count(); ++tab)
        EXPECT_EQ(shown_texts(tab), expected[static_cast<size_t>(tab)]) << tab;
    EXPECT_EQ(captions(),
              (QStringList{"Encrypt Single File", "Encrypt Multiple Files", "Merge PDFs",
                           "Delete Pages", "Replace Pages", "Watermark Pages", "Watermark Multiple",
                           "Split PDF", "Reduce PDF Size", "Extract Tables"}));
}

// A longer translation wraps instead of widening the window past a 1024 x 768 screen (where it
// is 1008 wide), which would cut the footer off.
TEST(WindowTexts, LetTheWindowFitASmallScreenInEveryLanguage) {
    for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
        app::install_translations(QLocale(locale));
        // Made inside the loop, so that each window is built under the locale just installed and
        // is gone before the next one is installed.
        const fixtures::BuiltWindow window;
        // The minimum size hint is the least width the layout asks for, so one long text that does
        // not wrap would push it up.
        EXPECT_LE(app::root->minimumSizeHint().width(), 1008) << locale;
    }
    app::install_translations(QLocale(QLocale::English));
}

// Starts from the environment of the test itself and changes only what bears on display and
// language, so the program still finds its libraries and paths.
QProcessEnvironment without_display(const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG and would hide the language set
    // below. QT_QPA_PLATFORM goes as well, because a platform such as "offscreen" would let the
    // program do without a display and the test would prove nothing.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", language);
    return environment;
}

// --help needs no display: it was read after the window's application, which aborts without.
TEST(StartUpHelp, PrintsWithoutADisplayInTheDesktopsLanguage) {
    // The pairs hold QString, so `option_text` can be handed to contains() as it is; the German
    // text differs from the English one and shows that the language was picked up.
    for (const auto& [language, option_text] :
         {std::pair<QString, QString>{"C.UTF-8", "PDF files to open."},
          {"de_DE.UTF-8", "Zu öffnende PDF-Dateien."}}) {
        QProcess program;
        program.setProcessEnvironment(without_display(language));
        program.start(GLORVANE_PROGRAM, {"--help"});
        ASSERT_TRUE(program.waitForFinished(60000));
        // Checked together with the exit code, since Qt gives that code a meaning only after a
        // normal exit; an abort for want of a display would show up here as a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        // Both languages are set with a UTF-8 locale, so the output is decoded as UTF-8; otherwise
        // the umlauts of the German text might not match.
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(help.contains("--tab <NAME>")) << help.toStdString();
        EXPECT_TRUE(help.contains(option_text)) << help.toStdString();
    }
}

} // namespace
