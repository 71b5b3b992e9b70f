#include "app/long_job.h"

#include "app_core/texts.h"

#include "app/dialog_seam.h"
#include "app/dialogs.h"
#include "app/frames.h"
#include "app/job_input_block.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>

namespace app {

namespace {

QPointer<QLabel> next_progress_line;

// A job longer than this shows the progress window.
constexpr int progress_window_delay_ms = 500;
QString cancel_text() {
    return Texts::tr("The job was cancelled.");
}
QString cancelling_text() {
    return Texts::tr("Cancelling...");
}
QString quit_question() {
    return Texts::tr("A job is still running. Cancel it and quit?");
}

struct Step {
    QString text;
    qint64 done = 0;
    qint64 total = 0;
};

// The GUI side of one running job: takes the worker's reports, keeps the latest one, and
// shows it in the progress window once that is up.
class JobView : public QObject {
  public:
    JobView(const QString& title, bool cancellable)
        : title_(title), cancellable_(cancellable), progress_line_(next_progress_line) {
        next_progress_line = nullptr;
        if (progress_line_ && cancellable_) {
            // Closing the window that carries the steps, or Escape in it, cancels the job.
            block_.let_through(progress_line_->window());
            progress_line_->window()->installEventFilter(this);
        }
        // Installed after the input block, so it sees the main window's close first.
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~JobView() override { delete window_; }

    // Called on the worker thread. Reports that come faster than the window takes them are
    // folded into the latest one, so at most one delivery waits in the queue at a time.
    void report(const QString& text, qint64 done, qint64 total) {
        {
            QMutexLocker lock(&mutex_);
            latest_ = {text, done, total};
            if (delivery_queued_)
                return;
            delivery_queued_ = true;
        }
        // A test that watches the reports sees every one of them, in order, while the
        // worker waits for it.
        const bool watched = seam::active_script() && seam::active_script()->on_progress;
        QMetaObject::invokeMethod(this, &JobView::deliver,
                                  watched ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
    }

    void show_window() {
        if (progress_line_)
            return;
        auto* window = new QProgressDialog(root);
        window->setWindowTitle(title_);
        // Not modal to the toolkit (a modal one would turn the event loop on every setValue);
        // the input block keeps the rest of the program from taking input.
        window->setAutoClose(false);
        window->setAutoReset(false);
        window->setMinimumWidth(380);
        if (cancellable_) {
            QObject::connect(window, &QProgressDialog::canceled, this, &JobView::cancel);
        } else {
            window->setCancelButton(nullptr);
            window->setWindowFlags(window->windowFlags() & ~Qt::WindowCloseButtonHint);
        }
        window_ = window;
        block_.let_through(window_);
        show_step(current_step());
        window_->show();
    }

    void cancel() {
        stop_ = true;
        if (progress_line_)
            progress_line_->setText(cancelling_text());
        if (!window_)
            return;
        // The dialog hides itself on Cancel; it stays up until the work has stopped.
        window_->setLabelText(cancelling_text());
        if (auto* button = window_->findChild<QPushButton*>())
            button->setEnabled(false);
        window_->show();
    }

    bool cancellable() const { return cancellable_; }
    const std::atomic_bool* stop_flag() const { return &stop_; }
    bool quit_asked() const { return quit_asked_; }
    QWidget* progress_line_window() const {
        return progress_line_ ? progress_line_->window() : nullptr;
    }

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == root && event->type() == QEvent::Close) {
            ask_to_quit();
            // The main window stays until the work has stopped.
            event->ignore();
            return true;
        }
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (target != progress_line_window() || (event->type() != QEvent::Close && !escape))
            return QObject::eventFilter(target, event);
        // The window stays until the work has stopped.
        event->ignore();
        cancel();
        return true;
    }

  private:
    // Closing the main window under a job would drop the job unseen: the user chooses between
    // cancelling it, as Cancel does, and quitting afterwards, or going on with it.
    void ask_to_quit() {
        if (!cancellable_ || stop_)
            return;
        if (!ask_yes_no(title_, quit_question()))
            return;
        quit_asked_ = true;
        cancel();
    }

    Step current_step() {
        QMutexLocker lock(&mutex_);
        return latest_;
    }

    void deliver() {
        Step step;
        {
            QMutexLocker lock(&mutex_);
            step = latest_;
            delivery_queued_ = false;
        }
        show_step(step);
        if (auto* script = seam::active_script(); script && script->on_progress)
            if (script->on_progress(step.text, step.done, step.total) && cancellable_)
                cancel();
    }

    void show_step(const Step& step) {
        if (stop_)
            return;
        if (progress_line_)
            progress_line_->setText(step.text);
        if (!window_)
            return;
        window_->setLabelText(step.text);
        // A step of unknown length shows a busy bar.
        window_->setRange(0, step.total > 0 ? 1000 : 0);
        if (step.total > 0)
            window_->setValue(static_cast<int>(step.done * 1000 / step.total));
    }

    QString title_;
    bool cancellable_;
    std::atomic_bool stop_ = false;
    bool quit_asked_ = false;
    QMutex mutex_;
    Step latest_;
    bool delivery_queued_ = false;
    QPointer<QProgressDialog> window_;
    QPointer<QLabel> progress_line_;
    JobInputBlock block_;
};

bool on_gui_thread() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The busy mouse for as long as the job runs.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

bool job_running = false;

} // namespace

void show_progress_in(QLabel* line) {
    next_progress_line = line;
}

void show_cancelled(const QString& title) {
    show_info(title, cancel_text());
}

bool run_long_job(const QString& title, const std::function<void(const platform::Progress&)>& work,
                  bool cancellable, qint64 ran_before_ms) {
    Q_ASSERT(on_gui_thread());
    if (job_running)
        throw std::logic_error("A long job was started while another one runs");
    job_running = true;
    const struct Done {
        ~Done() { job_running = false; }
    } done;

    std::exception_ptr failure;
    QPointer<QWidget> progress_line_window;
    bool cancel_asked = false;
    bool quit_asked = false;
    {
        const BusyCursor busy;
        JobView view(title, cancellable);
        progress_line_window = view.progress_line_window();
        const platform::Progress progress(
            [&view](const QString& text, qint64 step_done, qint64 total) {
                view.report(text, step_done, total);
            },
            view.stop_flag());

        QEventLoop loop;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            try {
                work(progress);
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(std::max<qint64>(0, progress_window_delay_ms - ran_before_ms), &view,
                           &JobView::show_window);
        worker->start();
        // Boxes and dialogs stay with the handler on this thread; the worker only reports.
        loop.exec();
        worker->wait();
        cancel_asked = view.stop_flag()->load();
        quit_asked = view.quit_asked();
    }
    if (quit_asked) {
        // The handler ends quietly and closing the main window quits the program.
        root->close();
        throw platform::Cancelled{};
    }
    if (!failure)
        return cancel_asked;
    try {
        std::rethrow_exception(failure);
    } catch (const platform::Cancelled&) {
        // Every box comes after the window that carried the steps has gone.
        if (progress_line_window)
            progress_line_window->close();
        show_cancelled(title);
        throw;
    }
}

} // namespace app
