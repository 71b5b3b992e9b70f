/*
 * Reads and rewrites zip packages held in memory with libzip. check, has_part and part each open
 * the bytes read-only, do one job and discard the archive, so no state is kept between calls.
 * with_parts instead opens a private copy for writing, swaps the named entries, and reads the new
 * package back from the same source once the archive is closed. Every failure leaves through fail
 * as a WorkbookError.
 */
#include "platform/workbook_module/zip_package.h"

#include "platform/workbook_error.h"
#include "platform/workbook_module.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <zip.h>

namespace platform::workbook::zip_package {

namespace {

// zlib's own default: libzip would otherwise take the slowest, smallest level.
constexpr zip_uint32_t deflate_level = 6;

[[noreturn]] void fail(const std::string& reason) {
    throw WorkbookError(reason);
}

// The text is copied before zip_error_fini, which may free the string it came from. The error is
// used up afterwards.
std::string zip_error_text(zip_error_t& error) {
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Discarding closes an archive without writing changes, which suits both the read-only uses and a
// rewrite given up halfway.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The source only borrows `bytes` (the 0 means do not free), so the string must outlive the
// returned archive. A successful open hands the source over to the archive; after a failed one it
// is still ours, hence the zip_source_free.
Archive open_archive(const std::string& bytes, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr)
        fail(zip_error_text(error));
    zip_t* archive = zip_open_from_source(source, flags, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        fail("File is not a workbook (" + zip_error_text(error) + ")");
    }
    return Archive(archive);
}

// Adds up the sizes stated in the archive's directory, so nothing is inflated to find out. Exactly
// 256 MB passes; parts of 200 MB and 57 MB fail at the second one.
void check_inflated_size(zip_t* archive) {
    std::uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, i, 0, &stat) != 0)
            fail(std::string("Damaged workbook: ") + zip_strerror(archive));
        total += stat.size;
        if (total > max_inflated_bytes)
            fail("The workbook would inflate to more than 256 MB");
    }
}

std::string read_entry(zip_t* archive, zip_int64_t index, const std::string& name) {
    zip_stat_t stat;
    // The stated size is held to the limit before it is used to allocate the string below.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || stat.size > max_inflated_bytes)
        fail("Damaged workbook part " + name);
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (file == nullptr)
        fail("Cannot read workbook part " + name + ": " + zip_strerror(archive));
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    // The message belongs to the open file, so it is copied before zip_fclose.
    const std::string reason = zip_error_strerror(zip_file_get_error(file));
    zip_fclose(file);
    // Catches both a short read and the -1 that libzip returns for an error.
    if (read != static_cast<zip_int64_t>(bytes.size()))
        fail("Damaged workbook part " + name + ": " + reason);
    return bytes;
}

// Reads a whole source from its start. with_parts calls it after zip_close, when the size reported
// is that of the new package.
std::string read_source(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        fail(zip_error_strerror(zip_source_error(source)));
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(bytes.size()))
        fail(zip_error_strerror(zip_source_error(source)));
    return bytes;
}

} // namespace

void check(const std::string& package) {
    // ZIP_CHECKCONS makes libzip run its stricter consistency checks on opening. The archive
    // itself is not kept: the outcome is an exception or none.
    const Archive archive = open_archive(package, ZIP_RDONLY | ZIP_CHECKCONS);
    check_inflated_size(archive.get());
}

bool has_part(const std::string& package, const std::string& name) {
    const Archive archive = open_archive(package, ZIP_RDONLY);
    return zip_name_locate(archive.get(), name.c_str(), 0) >= 0;
}

std::string part(const std::string& package, const std::string& name) {
    const Archive archive = open_archive(package, ZIP_RDONLY);
    const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), 0);
    if (index < 0)
        fail("Damaged workbook: the part " + name + " is missing");
    return read_entry(archive.get(), index, name);
}

// Replaces existing parts only: a name not found in the package is an error, and nothing is added.
// `package` itself is not changed, and an empty `replaced` gives back the same content.
std::string with_parts(const std::string& package,
                       const std::map<std::string, std::string>& replaced) {
    zip_error_t error;
    zip_error_init(&error);
    // When libzip keeps the package's unchanged start it may free the buffer it was given, lent
    // or not: it gets a malloc'd copy of its own.
    void* copy = std::malloc(package.size());
    if (copy == nullptr)
        fail("Not enough memory to rewrite the workbook");
    std::memcpy(copy, package.data(), package.size());
    // The 1 hands the copy to the source, which frees it from here on. Only when no source was
    // made must it be freed by hand.
    zip_source_t* buffer = zip_source_buffer_create(copy, package.size(), 1, &error);
    if (buffer == nullptr) {
        std::free(copy);
        fail(zip_error_text(error));
    }
    zip_t* archive = zip_open_from_source(buffer, 0, &error);
    if (archive == nullptr) {
        zip_source_free(buffer);
        fail("File is not a workbook (" + zip_error_text(error) + ")");
    }
    // The buffer source outlives the archive: it receives the new package on close.
    zip_source_keep(buffer);
    // Declared before `open` so that it is destroyed after it: on a failure the archive is
    // discarded first and the last reference to the buffer is dropped next.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> result(buffer, zip_source_free);
    Archive open(archive);
    for (const auto& [name, bytes] : replaced) {
        const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
        // The new bytes are borrowed from `replaced` and read only when zip_close writes the
        // package, so the map must stay unchanged until then.
        zip_source_t* part = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (index < 0 || part == nullptr || zip_file_replace(archive, index, part, 0) != 0) {
            // The archive owns the part only after a successful replace. Freeing a null source
            // does nothing.
            zip_source_free(part);
            fail("Cannot replace the workbook part " + name + ": " + zip_strerror(archive));
        }
        if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, deflate_level) != 0)
            fail("Cannot compress the workbook part " + name + ": " + zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        fail(std::string("Cannot build the workbook: ") + zip_strerror(archive));
    // A successful zip_close has already freed the archive, so the guard must let go of it or it
    // would be freed twice. A failed close leaves it allocated, and there the guard still discards
    // it.
    open.release();
    return read_source(buffer);
}

} // namespace platform::workbook::zip_package
