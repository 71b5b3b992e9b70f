#include "bench/driver_commands.h"

namespace driver {

std::vector<Command> watermark_commands() { return {}; }

} // namespace driver
