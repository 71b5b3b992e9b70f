// How the window answers while each long job runs on a large PDF: the longest stall of the GUI
// thread (the gap between ticks of a 10 ms timer) while the file is picked through Select File
// and from the button press to the handler's end, when a window with the job's progress first
// stands, when it first shows real counts and what it says, the longest time its text and bar
// stood still, and, in a second run that presses that window's Cancel (Escape in the batch's
// "Please wait" window), what the job left behind: new files, changed sources or workbook, boxes.
// One table row per job and one for its cancelled run.
//
//   build/bench/benchgen pages 2000 24000 /tmp/big.pdf
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/job_responsiveness /tmp/big.pdf [JOB...]
//
// JOB picks rows by the start of their names (Reduce, Watermark, Encrypt, ...); a Release
// build gives the figures that count.
#include "app/dialog_seam.h"
#include "app/frames.h"
#include "pages/merge.h"
#include "protect/multiple_files.h"
#include "protect/single_file.h"
#include "split/split_pdf.h"
#include "tables/extract_tables.h"
#include "tests/window/built_window.h"
#include "tests/support/workbook_fixtures.h"
#include "watermark/watermark_multiple.h"
#include "watermark/watermark_pages.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

QString source_pdf;

// One run's folder: the sources beside each other, and the home folder the user output folders
// go to.
struct Run {
    QTemporaryDir folder;
    app::seam::Script script;

    QString in(const QString& name) const { return folder.filePath("in/" + name); }
    QString source(const QString& name) const {
        QDir().mkpath(folder.filePath("in"));
        QFile::copy(source_pdf, in(name));
        return in(name);
    }
};

struct Job {
    const char* name;
    QWidget* const* frame;
    std::function<void(Run&)> fill;
    const char* button;
};

void type(QLineEdit* entry, const QString& text) {
    entry->clear();
    QTest::keyClicks(entry, text);
}

QPushButton* button_in(QWidget* frame, const QString& text) {
    for (auto* button : frame->findChildren<QPushButton*>())
        if (button->text() == text || button->accessibleName().startsWith(text))
            return button;
    qFatal("No button %s", qPrintable(text));
}

// The longest the GUI thread went without turning while `action` ran; `on_tick` hears every
// turn, with the nanoseconds since `action` began.
double longest_stall_during(const std::function<void()>& action,
                            const std::function<void(qint64 now)>& on_tick = {}) {
    QElapsedTimer clock;
    qint64 last = 0;
    double longest = 0;
    auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, (now - last) / 1e9);
        last = now;
        if (on_tick)
            on_tick(now);
    };
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(10);
    clock.start();
    action();
    tick();
    return longest;
}

// The longest stall while files were picked for the job.
double pick_stall = 0;

// Picks files through the tab's Select File icon, as the user does.
void pick(QWidget* frame, Run& run, const QStringList& files) {
    if (files.size() == 1)
        run.script.answer_file(files.front());
    else
        run.script.answer_files(files);
    pick_stall = std::max(pick_stall,
                          longest_stall_during([&] { button_in(frame, "Select File")->click(); }));
}

const char* secret = "s3cret-bench";

std::vector<Job> jobs() {
    return {
        {"Reduce", &app::reduce_file_size_frame,
         [](Run& run) { pick(app::reduce_file_size_frame, run, {run.source("a.pdf")}); },
         "Reduce Size"},
        {"Watermark Pages", &app::watermark_pages_frame,
         [](Run& run) {
             pick(app::watermark_pages_frame, run, {run.source("a.pdf")});
             type(watermark::watermark_pages::water_single_text, "CONFIDENTIAL");
         },
         "Add Watermark"},
        {"Watermark Multiple (6 texts)", &app::watermark_mult_pages_frame,
         [](Run& run) {
             pick(app::watermark_mult_pages_frame, run, {run.source("a.pdf")});
             for (const char* text : {"DRAFT", "COPY", "INTERNAL", "SECRET", "VOID", "SAMPLE"}) {
                 type(watermark::watermark_multiple::water_text, text);
                 QTest::keyClick(watermark::watermark_multiple::water_text, Qt::Key_Return);
             }
         },
         "Add Multiple Watermark and Protect"},
        {"Encrypt single", &app::single_file_frame,
         [](Run& run) {
             pick(app::single_file_frame, run, {run.source("a.pdf")});
             type(protect::single_file::password, secret);
             type(protect::single_file::cpassword, secret);
         },
         "Encrypt File"},
        {"Encrypt multiple (3 files)", &app::multiple_file_frame,
         [](Run& run) {
             pick(app::multiple_file_frame, run,
                  {run.source("a.pdf"), run.source("b.pdf"), run.source("c.pdf")});
             type(protect::multiple_files::passwordM, secret);
             type(protect::multiple_files::cpasswordM, secret);
         },
         "Encrypt Files"},
        {"Merge (2 files)", &app::merge_file_frame,
         [](Run& run) {
             pick(app::merge_file_frame, run, {run.source("a.pdf"), run.source("b.pdf")});
         },
         "Merge Files"},
        {"Split (4 parts)", &app::split_pages_frame,
         [](Run& run) {
             pick(app::split_pages_frame, run, {run.source("a.pdf")});
             type(split::split_pdf::noofpdf, "4");
         },
         "Split PDF"},
        {"Extract Tables (all, CSV)", &app::extract_table_frame,
         [](Run& run) { pick(app::extract_table_frame, run, {run.source("a.pdf")}); },
         "Extract Tables (Single Page)"},
        {"Extract Tables (1-2000, method 3)", &app::extract_table_frame,
         [](Run& run) {
             pick(app::extract_table_frame, run, {run.source("a.pdf")});
             type(tables::extract_tables::range_pg, "1-2000");
         },
         "Method 3-Extract Tables (Single / Multiple Pages)"},
        {"Workbook batch (3 rows)", &app::multiple_file_frame,
         [](Run& run) {
             for (const char* name : {"a", "b", "c"})
                 run.source(QString(name) + ".pdf");
             fixtures::write_batch_workbook(run.in("list.xlsx"),
                                            {{"a", secret}, {"b", secret}, {"c", secret}});
             run.script.answer_file(run.in("list.xlsx"));
         },
         "Encrypt Multiple files with Multiple Password"},
    };
}

// Every file under the run's folder with a digest of its bytes.
std::map<QString, QByteArray> files_in(const QString& folder) {
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&file);
        files[file.fileName()] = hash.result();
    }
    return files;
}

// The window other than the main one that shows the job's steps, with its texts.
std::optional<std::pair<QWidget*, QString>> progress_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == app::root || !window->isVisible())
            continue;
        QStringList texts;
        for (auto* label : window->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text().replace('\n', " / ");
        // A bar with a range shows real counts as well.
        if (auto* dialog = qobject_cast<QProgressDialog*>(window); dialog && dialog->maximum() > 0)
            texts << QString("%1 of %2").arg(dialog->value()).arg(dialog->maximum());
        return std::pair{window, texts.join(" | ")};
    }
    return std::nullopt;
}

bool has_counts(const QString& text) {
    static const QRegularExpression count(R"(\d of \d)");
    return text.contains(count);
}

void press_cancel(QWidget* window) {
    if (auto* dialog = qobject_cast<QProgressDialog*>(window))
        dialog->findChild<QPushButton*>()->click();
    else
        QTest::keyClick(window, Qt::Key_Escape);
}

struct Measure {
    double pick_s = 0;
    double run_s = 0;
    double stall_s = 0;
    double window_s = -1;
    double counts_s = -1;
    double still_s = 0; // the longest time the window's text and bar stood still
    QString text;
    double cancel_to_end_s = -1;
    std::vector<app::Box> boxes;
};

Measure run_job(const Job& job, Run& run, bool cancel) {
    QPushButton* button = button_in(*job.frame, job.button);

    Measure measure;
    qint64 last_tick = 0;
    qint64 cancelled_at = -1;
    QString shown;
    qint64 shown_since = 0;
    auto tick = [&](qint64 now) {
        last_tick = now;
        auto window = progress_window();
        if (!window)
            return;
        if (measure.window_s < 0)
            measure.window_s = now / 1e9;
        if (window->second != shown) {
            shown = window->second;
            shown_since = now;
        }
        measure.still_s = std::max(measure.still_s, (now - shown_since) / 1e9);
        if (measure.counts_s < 0)
            measure.text = window->second;
        if (measure.counts_s < 0 && has_counts(window->second)) {
            measure.counts_s = now / 1e9;
            measure.text = window->second;
        }
        if (cancel && cancelled_at < 0 && measure.counts_s >= 0) {
            cancelled_at = now;
            press_cancel(window->first);
        }
    };
    measure.stall_s = longest_stall_during([&] { button->click(); }, tick);
    measure.run_s = last_tick / 1e9;
    if (cancelled_at >= 0)
        measure.cancel_to_end_s = (last_tick - cancelled_at) / 1e9;
    measure.boxes = run.script.boxes;
    return measure;
}

QString boxes_text(const std::vector<app::Box>& boxes) {
    QStringList texts;
    for (const auto& box : boxes)
        texts << box.message.left(40).replace('\n', ' ');
    return texts.join(" + ");
}

// The files the cancelled run added, and the ones it changed.
QString left_behind(const std::map<QString, QByteArray>& before,
                    const std::map<QString, QByteArray>& after) {
    int added = 0;
    int changed = 0;
    for (const auto& [path, digest] : after) {
        const auto was = before.find(path);
        added += was == before.end();
        changed += was != before.end() && was->second != digest;
    }
    return QString("%1 new, %2 changed").arg(added).arg(changed);
}

void fill(const Job& job, Run& run) {
    qputenv("HOME", run.folder.filePath("home").toLocal8Bit());
    app::pdf_tab->setCurrentIndex(app::tab_of(*job.frame));
    // Lists keep their lines from the run before.
    for (auto* button : (*job.frame)->findChildren<QPushButton*>())
        if (button->text() == "Clear List")
            button->click();
    job.fill(run);
}

void measure_job(const Job& job) {
    Measure done;
    {
        Run run;
        pick_stall = 0;
        fill(job, run);
        done = run_job(job, run, false);
        done.pick_s = pick_stall;
    }
    Run run;
    fill(job, run);
    const auto before = files_in(run.folder.path());
    run.script.boxes.clear();
    const Measure cancelled = run_job(job, run, true);
    const auto after = files_in(run.folder.path());

    std::printf("| %-33s | %4.2f | %5.1f | %5.3f | %4.2f | %4.2f | %4.2f | %-45s | %s |\n",
                job.name, done.pick_s, done.run_s, std::max(done.stall_s, cancelled.stall_s),
                done.window_s, done.counts_s, done.still_s, qPrintable(done.text.left(45)),
                qPrintable(boxes_text(done.boxes)));
    const QString cancel = cancelled.cancel_to_end_s < 0
                               ? QString("ended before its window was due, not cancelled")
                               : QString("cancel at %1 s, ended %2 s later")
                                     .arg(cancelled.counts_s, 0, 'f', 2)
                                     .arg(cancelled.cancel_to_end_s, 0, 'f', 2);
    std::printf("| %-33s | | | %s; %s; boxes: %s |\n", "", qPrintable(cancel),
                qPrintable(left_behind(before, after)), qPrintable(boxes_text(cancelled.boxes)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: job_responsiveness BIG.pdf [JOB...]\n");
        return 2;
    }
    source_pdf = QFileInfo(argv[1]).absoluteFilePath();
    const QStringList picked = application.arguments().mid(2);

    const fixtures::BuiltWindow window;

    std::printf(
        "| job | pick stall s | run s | longest stall s | window s | counts s | still s | first "
        "text with counts | boxes |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Job& job : jobs())
        if (picked.isEmpty() || std::any_of(picked.begin(), picked.end(), [&](const QString& name) {
                return QString(job.name).startsWith(name);
            }))
            measure_job(job);
    return 0;
}
