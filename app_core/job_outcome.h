#pragma once

#include "app_core/widget_name.h"
#include "platform/progress.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a tab's job did, for the window (or the command line) to show afterwards. A job touches
// no widget: it runs off the GUI thread, and the handler applies its outcome step by step.
namespace app {

enum class BoxKind { information, error, warning };

struct Box {
    BoxKind kind;
    QString title;
    QString message;
    bool operator==(const Box&) const = default;
};

// A named entry, label or list of the tab shows `text`; empty text empties it.
struct FieldText {
    WidgetName field;
    QString text;
    bool operator==(const FieldText&) const = default;
};

// Line `line` of a named list takes a named text colour ("green", "red").
struct LineColour {
    WidgetName list;
    int line;
    QString colour;
    bool operator==(const LineColour&) const = default;
};

// The keyboard focus moves to a named field.
struct FocusField {
    WidgetName field;
    bool operator==(const FocusField&) const = default;
};

// One diagnostic line for standard output.
struct OutputLine {
    QString text;
    bool operator==(const OutputLine&) const = default;
};

using JobStep = std::variant<Box, FieldText, LineColour, FocusField, OutputLine>;

struct JobOutcome;
using Job = std::function<JobOutcome(const platform::Progress&)>;

struct JobOutcome {
    // In the order the handler shows them.
    std::vector<JobStep> steps;
    QStringList files_written;
    // The job ran to its success.
    bool completed = false;
    // A failure in a stretch the tab does not guard: the job ended there, after `steps`.
    // Its description, byte for byte as the failure gave it.
    std::optional<std::string> failure;
    // The rest of the job, run once these steps have been shown: a box that holds the run until
    // it is dismissed ends one outcome, and what comes after it follows here.
    Job then;

    void info(const QString& title, const QString& message);
    void error(const QString& title, const QString& message);
    void warning(const QString& title, const QString& message);
    void set_text(WidgetName field, const QString& text);
    void clear(WidgetName field);
    void colour_line(WidgetName list, int line, const QString& colour);
    void focus(WidgetName field);
    void print(const QString& line);
    void wrote(const QString& path);
    void stopped_by(const std::exception& error);

    std::vector<Box> boxes() const;
    QStringList output_lines() const;
};

// Runs the rest of `first` (its `then`, theirs, ...) to the end and joins every step, file and
// the last verdict into one outcome: for callers that show nothing between the parts.
JobOutcome run_rest(JobOutcome first, const platform::Progress& progress);

// Runs `job` and records a std::exception that escapes it as the outcome's unguarded failure,
// keeping the steps taken before it.
template <typename Job> JobOutcome guarded_run(Job&& job) {
    JobOutcome outcome;
    try {
        job(outcome);
    } catch (const std::exception& error) {
        outcome.stopped_by(error);
    }
    return outcome;
}

} // namespace app
