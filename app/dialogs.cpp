/*
 * Opens the program's dialogs and boxes, or answers in their place. The two PDF openers look first
 * for a live GivenFiles, then for a live Script, and only then show the real dialog; the other
 * functions skip the first step. Both sources register themselves in a file-level pointer when
 * constructed and clear it when destroyed, so their lifetimes steer all calls made in between.
 * Everything runs on the GUI thread, with `root` as parent.
 */
#include "app/dialogs.h"

#include "app_core/texts.h"

#include "app/dialog_seam.h"
#include "app/frames.h"
#include "app/last_directory.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>
#include <utility>

namespace app {

namespace {

QString pdf_dialog_title() {
    return Texts::tr("Select a File");
}

QString pdf_dialog_filters() {
    return Texts::tr("PDF Files") + " (*.pdf);;" + Texts::tr("All Files") + " (*.*)";
}

// Dialogs and boxes belong to the GUI thread; a long job's worker only reports progress.
void assert_gui_thread() {
    // Checked only in builds that keep Qt's assertions.
    Q_ASSERT_X(QThread::currentThread() == QCoreApplication::instance()->thread(), "app dialogs",
               "a dialog or box was asked for from a long job's worker thread");
}

// An empty queue yields the type's empty value, which callers read as a cancelled dialog (empty
// text or list) or as No (false).
template <typename Answer> Answer take(std::deque<Answer>& answers) {
    if (answers.empty())
        return {};
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

void show_box(seam::BoxKind kind, const QString& title, const QString& message) {
    assert_gui_thread();
    if (auto* script = seam::active_script()) {
        // A local copy goes to on_box, so its reference stays valid if the callback leads to
        // another box and `boxes` reallocates. The box is recorded first, so the callback already
        // finds it there.
        const seam::Box box{kind, title, message};
        script->boxes.push_back(box);
        if (script->on_box)
            script->on_box(box);
        return;
    }
    switch (kind) {
    case seam::BoxKind::information:
        QMessageBox::information(root, title, message);
        break;
    case seam::BoxKind::error:
        QMessageBox::critical(root, title, message);
        break;
    case seam::BoxKind::warning:
        QMessageBox::warning(root, title, message);
        break;
    }
}

} // namespace

namespace seam {

namespace {
// One pointer, not a stack: a Script's end leaves none in force, so two must not overlap.
Script* current = nullptr;
}

Script::Script() {
    current = this;
}
Script::~Script() {
    current = nullptr;
}
Script* active_script() {
    return current;
}

} // namespace seam

namespace {
const GivenFiles* given = nullptr;
}

// Inside the initializer `paths` means the parameter, which is moved into the const member of the
// same name.
GivenFiles::GivenFiles(QStringList paths) : paths(std::move(paths)) {
    given = this;
}

GivenFiles::~GivenFiles() {
    given = nullptr;
}

QString ask_pdf_file() {
    assert_gui_thread();
    // Given files come before the script, so no FileDialog is recorded and no queued answer is
    // used up. value(0) turns an empty list into empty text, the same as a cancelled dialog.
    if (given)
        return given->paths.value(0);
    if (auto* script = seam::active_script()) {
        script->file_dialogs.push_back(
            {pdf_dialog_title(), pdf_dialog_filters(), last_directory, false});
        return take(script->file_answers);
    }
    return QFileDialog::getOpenFileName(root, pdf_dialog_title(), last_directory,
                                        pdf_dialog_filters());
}

QStringList ask_pdf_files() {
    assert_gui_thread();
    if (given)
        return given->paths;
    if (auto* script = seam::active_script()) {
        script->file_dialogs.push_back(
            {pdf_dialog_title(), pdf_dialog_filters(), last_directory, true});
        return take(script->files_answers);
    }
    return QFileDialog::getOpenFileNames(root, pdf_dialog_title(), last_directory,
                                         pdf_dialog_filters());
}

QString ask_open_file(const QString& title, const QString& filters) {
    assert_gui_thread();
    if (auto* script = seam::active_script()) {
        script->file_dialogs.push_back({title, filters, QString(), false});
        return take(script->file_answers);
    }
    return QFileDialog::getOpenFileName(root, title, QString(), filters);
}

QString ask_colour() {
    assert_gui_thread();
    if (auto* script = seam::active_script()) {
        ++script->colour_dialogs;
        return take(script->colour_answers);
    }
    // Cancelling returns an invalid colour, whose name() would still read as a real one, so
    // validity is tested first.
    const QColor colour = QColorDialog::getColor(QColor(), root);
    return colour.isValid() ? colour.name() : QString();
}

bool ask_yes_no(const QString& title, const QString& message) {
    assert_gui_thread();
    if (auto* script = seam::active_script()) {
        script->questions.push_back({title, message});
        return take(script->question_answers);
    }
    // Anything but Yes, including closing the box, counts as No.
    return QMessageBox::question(root, title, message, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void show_info(const QString& title, const QString& message) {
    show_box(seam::BoxKind::information, title, message);
}

void show_error(const QString& title, const QString& message) {
    show_box(seam::BoxKind::error, title, message);
}

void show_warning(const QString& title, const QString& message) {
    show_box(seam::BoxKind::warning, title, message);
}

} // namespace app
