#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace app {

// While it lives, the user's input (mouse, keys, wheel, touch, closing a window) reaches no
// window of the program but the ones let through and a modal box the program opens: a running job
// cannot be started twice, its tab cannot be left and its window cannot be closed under it.
// Repaints go on as usual.
class JobInputBlock : public QObject {
  public:
    JobInputBlock();
    ~JobInputBlock() override;
    JobInputBlock(const JobInputBlock&) = delete;
    JobInputBlock& operator=(const JobInputBlock&) = delete;

    void let_through(QWidget* window);

  protected:
    bool eventFilter(QObject* target, QEvent* event) override;

  private:
    bool let_through(const QObject* target) const;

    std::vector<QPointer<QWidget>> open_windows_;
};

} // namespace app
