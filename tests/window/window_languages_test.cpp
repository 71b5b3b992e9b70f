#include "app_core/translations.h"
#include "built_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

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
    for (QObject* child : fixtures::BuiltWindow::frame(tab)->children())
        if (const auto* label = qobject_cast<QLabel*>(child))
            texts << label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(child))
            texts << button->text();
    return texts;
}

struct Language {
    const char* name;
    const char* locale;
    QString caption_of_delete_pages;
    QString delete_label;
    QString title;
};

class WindowLanguage : public testing::TestWithParam<Language> {
  protected:
    void TearDown() override { app::install_translations(QLocale(QLocale::English)); }
};

TEST_P(WindowLanguage, TheWindowSpeaksTheDesktopsLanguage) {
    app::install_translations(QLocale(GetParam().locale));
    const fixtures::BuiltWindow window;
    EXPECT_EQ(captions()[3], GetParam().caption_of_delete_pages);
    EXPECT_EQ(shown_texts(3)[2], GetParam().delete_label);
    EXPECT_EQ(app::root->windowTitle(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WindowLanguage,
    testing::Values(Language{"german", "de_DE", "Seiten löschen",
                             "(Satz 1) Von Seite:", "PDF-Werkzeug - Glorvane2025 - V8.0"},
                    Language{"french", "fr_FR", "Supprimer des pages",
                             "(Série 1) De la page :", "Utilitaire PDF - Glorvane2025 - V8.0"},
                    Language{"english_of_any_country", "en_GB", "Delete Pages",
                             "(Set1) From Page:", "PDF Utility - Glorvane2025 - V8.0"},
                    Language{"untranslated_language", "ja_JP", "Delete Pages",
                             "(Set1) From Page:", "PDF Utility - Glorvane2025 - V8.0"}),
    [](const auto& info) { return std::string(info.param.name); });

QProcessEnvironment without_display(const QString& language) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", language);
    return environment;
}

// --help needs no display: it was read after the window's application, which aborts without.
TEST(StartUpHelp, PrintsWithoutADisplayInTheDesktopsLanguage) {
    for (const auto& [language, option_text] :
         {std::pair<QString, QString>{"C.UTF-8", "PDF files to open."},
          {"de_DE.UTF-8", "Zu öffnende PDF-Dateien."}}) {
        QProcess program;
        program.setProcessEnvironment(without_display(language));
        program.start(GLORVANE_PROGRAM, {"--help"});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(help.contains("--tab <NAME>")) << help.toStdString();
        EXPECT_TRUE(help.contains(option_text)) << help.toStdString();
    }
}

} // namespace
