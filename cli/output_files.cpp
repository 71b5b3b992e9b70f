#include "cli/output_files.h"

#include "platform/readable_file.h"

#include <optional>

namespace cli {

namespace {

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Nothing for a path that names no readable file: an output that does not exist yet, or an
// input whose job will report it.
std::optional<FileIdentity> identity_of(const std::string& path) {
    try {
        const platform::FileStamp stamp = platform::ReadableFile::open(text_argument(path)).stamp();
        return FileIdentity{stamp.device, stamp.inode};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void refuse_output_among_inputs(const FileArguments& files, const Arguments& arguments) {
    if (files.output >= arguments.size())
        return;
    const std::string& output = arguments[files.output];
    const auto written = identity_of(output);
    if (!written)
        return;
    const size_t last =
        files.input_count == 0 ? arguments.size() : files.first_input + files.input_count;
    for (size_t at = files.first_input; at < last && at < arguments.size(); ++at)
        if (identity_of(arguments[at]) == written)
            throw UsageError("the output " + output + " is the input " + arguments[at] +
                             "; write the output to another file");
}

} // namespace cli
