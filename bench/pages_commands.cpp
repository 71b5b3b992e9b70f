#include "bench/driver_commands.h"

namespace driver {

std::vector<Command> pages_commands() { return {}; }

} // namespace driver
