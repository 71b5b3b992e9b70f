#pragma once

#include "cli/command.h"

// A command never writes over a file it reads, whatever name either is given by.
namespace cli {

// Throws UsageError when a command's output (at `files`) names one of its inputs, the same file by
// any name (a link, another path to it), as qpdf refuses it; checked before anything is read.
void refuse_output_among_inputs(const FileArguments& files, const Arguments& arguments);

} // namespace cli
