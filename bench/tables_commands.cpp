#include "bench/driver_commands.h"

namespace driver {

std::vector<Command> tables_commands() { return {}; }

} // namespace driver
