/*
 * Runs a job part by part through run_long_job and replays what each part recorded onto the tab's
 * widgets and in boxes. Each step goes through StepShower, whose overload for the step's type does
 * the showing. The next part starts only after the steps of the one before were shown without a
 * throw.
 */
#include "app/outcome_display.h"

#include "app/dialogs.h"
#include "app/long_job.h"
#include "app/named_colours.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace app {

namespace {

QWidget* widget_named(const NamedWidgets& widgets, WidgetName name) {
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [&](const NamedWidget& named) { return named.name == name; });
    // An entry with a null widget counts as missing, so callers can use the returned pointer
    // unchecked.
    if (found == widgets.end() || !found->widget)
        throw std::logic_error("The outcome names a widget the tab does not have: " +
                               name.text().toStdString());
    return found->widget;
}

void show_box(const Box& box) {
    switch (box.kind) {
    case BoxKind::information:
        show_info(box.title, box.message);
        break;
    case BoxKind::error:
        show_error(box.title, box.message);
        break;
    case BoxKind::warning:
        show_warning(box.title, box.message);
        break;
    }
}

// A list accepts only empty text, which empties it; other text for a list throws, as does an
// unsupported widget kind.
void show_text(QWidget* widget, WidgetName name, const QString& text) {
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        entry->clear();
        entry->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(widget); list && text.isEmpty()) {
        list->clear();
    } else {
        throw std::logic_error("No text can be shown in " + name.text().toStdString());
    }
}

struct StepShower {
    const NamedWidgets& widgets;

    void operator()(const Box& box) const { show_box(box); }
    void operator()(const FieldText& step) const {
        show_text(widget_named(widgets, step.field), step.field, step.text);
    }
    void operator()(const LineColour& step) const {
        auto* list = qobject_cast<QListWidget*>(widget_named(widgets, step.list));
        if (!list || !list->item(step.line))
            throw std::logic_error("No such list line: " + step.list.text().toStdString());
        list->item(step.line)->setForeground(named_colour(step.colour));
    }
    void operator()(const FocusField& step) const { widget_named(widgets, step.field)->setFocus(); }
    void operator()(const OutputLine& step) const {
        std::cout << step.text.toStdString() << std::endl;
    }
};

void show_outcome(const JobOutcome& outcome, const NamedWidgets& widgets) {
    for (const auto& step : outcome.steps)
        std::visit(StepShower{widgets}, step);
    // Thrown last, so the user has seen every step recorded before the failure.
    if (outcome.failure)
        throw std::runtime_error(*outcome.failure);
}

} // namespace

void run_job(const QString& title, const Job& job, const NamedWidgets& widgets,
             const PartEnded& part_ended) {
    // The parts are one job to the user: its progress window is due half a second into the
    // work, not into each part.
    qint64 worked_ms = 0;
    for (Job next = job; next;) {
        JobOutcome outcome;
        QElapsedTimer part;
        part.start();
        const bool cancel_asked = run_long_job(
            title, [&](const platform::Progress& progress) { outcome = next(progress); }, true,
            worked_ms);
        // Read before the outcome is shown, so time spent in open boxes does not count. After a
        // first part of 300 ms, the second part's progress window is due about 200 ms in.
        worked_ms += part.elapsed();
        // Taken out before part_ended and the steps run, so neither may rely on outcome.then. An
        // empty `then` ends the loop.
        next = std::move(outcome.then);
        if (part_ended)
            part_ended(outcome);
        show_outcome(outcome, widgets);
        // A Cancel pressed as a part ended stops the job before the next part.
        if (cancel_asked && next) {
            show_cancelled(title);
            throw platform::Cancelled{};
        }
    }
}

} // namespace app
