#pragma once

#include "app_core/job_outcome.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <vector>

// The one test seam for dialogs and boxes: while a Script lives, the functions of dialogs.h
// take their answers from it and record every box instead of showing anything.
namespace app::seam {

using BoxKind = app::BoxKind;
using Box = app::Box;

struct FileDialog {
    QString title;
    QString filters;
    QString folder;
    bool multiple;
};

struct Question {
    QString title;
    QString message;
    bool operator==(const Question&) const = default;
};

class Script {
  public:
    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Queued answers, taken in order; an unanswered dialog is cancelled.
    void answer_file(const QString& path) { file_answers.push_back(path); }
    void answer_files(const QStringList& paths) { files_answers.push_back(paths); }
    void answer_colour(const QString& colour) { colour_answers.push_back(colour); }
    void answer_question(bool yes) { question_answers.push_back(yes); }

    // Runs while each box is up, so a test can look at the window at that moment.
    std::function<void(const Box&)> on_box;

    // Runs on the test's thread for every progress report of a long job, while the job waits
    // for it; returning true presses the job's Cancel button.
    std::function<bool(const QString& text, qint64 done, qint64 total)> on_progress;

    std::vector<Box> boxes;
    std::vector<Question> questions;
    std::vector<FileDialog> file_dialogs;
    int colour_dialogs = 0;

    std::deque<QString> file_answers;
    std::deque<QStringList> files_answers;
    std::deque<QString> colour_answers;
    std::deque<bool> question_answers; // an unanswered question is answered No
};

// The script in force, or nullptr when real dialogs are shown.
Script* active_script();

} // namespace app::seam
