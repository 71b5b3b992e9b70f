#include "bench/driver_commands.h"

namespace driver {

std::vector<Command> split_commands() { return {}; }

} // namespace driver
