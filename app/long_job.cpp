#include "app/long_job.h"

namespace app {

void run_long_job(const QString&, const std::function<void(const platform::Progress&)>& work,
                  bool) {
    work(platform::Progress{});
}

} // namespace app
