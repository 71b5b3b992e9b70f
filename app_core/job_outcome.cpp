/*
 * Records what a job did as one ordered list of steps, and reads it back. The recording methods
 * append to `steps`, so the order of the calls is the order of showing. run_rest folds a chain of
 * parts into a single outcome.
 */
#include "app_core/job_outcome.h"

#include <utility>

namespace app {

void JobOutcome::info(const QString& title, const QString& message) {
    steps.emplace_back(Box{BoxKind::information, title, message});
}

void JobOutcome::error(const QString& title, const QString& message) {
    steps.emplace_back(Box{BoxKind::error, title, message});
}

void JobOutcome::warning(const QString& title, const QString& message) {
    steps.emplace_back(Box{BoxKind::warning, title, message});
}

void JobOutcome::set_text(WidgetName field, const QString& text) {
    steps.emplace_back(FieldText{field, text});
}

void JobOutcome::clear(WidgetName field) {
    // Clearing has no step type of its own: it is a FieldText with empty text.
    set_text(field, {});
}

void JobOutcome::colour_line(WidgetName list, int line, const QString& colour) {
    steps.emplace_back(LineColour{list, line, colour});
}

void JobOutcome::focus(WidgetName field) {
    steps.emplace_back(FocusField{field});
}

void JobOutcome::print(const QString& line) {
    steps.emplace_back(OutputLine{line});
}

void JobOutcome::wrote(const QString& path) {
    files_written.append(path);
}

void JobOutcome::stopped_by(const std::exception& error) {
    // The text is copied, so it outlives the exception.
    failure = error.what();
}

JobOutcome run_rest(JobOutcome first, const platform::Progress& progress) {
    JobOutcome joined = std::move(first);
    // The exchange leaves `then` empty before the part runs; the loop ends when a part brings no
    // rest of its own.
    while (Job next = std::exchange(joined.then, nullptr)) {
        JobOutcome part = next(progress);
        joined.steps.insert(joined.steps.end(), part.steps.begin(), part.steps.end());
        joined.files_written.append(part.files_written);
        // Steps and files add up, but the verdict is replaced: parts with 2 and 3 steps give 5
        // steps and the second part's verdict.
        joined.completed = part.completed;
        joined.failure = part.failure;
        joined.then = std::move(part.then);
    }
    return joined;
}

std::vector<Box> JobOutcome::boxes() const {
    std::vector<Box> shown;
    for (const auto& step : steps)
        if (const auto* box = std::get_if<Box>(&step))
            shown.push_back(*box);
    return shown;
}

QStringList JobOutcome::output_lines() const {
    QStringList lines;
    for (const auto& step : steps)
        if (const auto* line = std::get_if<OutputLine>(&step))
            lines.append(line->text);
    return lines;
}

} // namespace app
