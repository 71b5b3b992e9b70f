/*
 * Turns JPEG data into pixels and back with libjpeg-turbo, and codes one-bit rows as bare CCITT
 * Group 4 data with libtiff. libtiff puts its coded data inside a TIFF file, so encode_g4 writes
 * one into a MemoryFile through the memory_ callbacks and closes it; coded_strip then opens the
 * same bytes again and takes out the strip alone. Failures are thrown, except that decode_jpeg
 * returns no value for a picture it cannot decode cleanly or whose colour space it does not take.
 */
#include "split/picture_module/codecs.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tiffio.h>
#include <turbojpeg.h>

namespace split::codecs {

namespace {

// Frees the handle on every way out of the codecs, by return or by exception.
struct TurboJpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpeg = std::unique_ptr<void, TurboJpegFree>;

// A TIFF file in memory: libtiff writes the coded strip into it.
struct MemoryFile {
    std::string bytes;
    toff_t position = 0;
};

// Reads no further than the end: with 100 bytes held and the position at 90, a request for 20
// copies 10 and returns 10, which libtiff sees as a short read.
tmsize_t memory_read(thandle_t handle, void* data, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    const auto available =
        file->bytes.size() - std::min<std::size_t>(file->position, file->bytes.size());
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(size), available);
    std::memcpy(data, file->bytes.data() + file->position, count);
    file->position += count;
    return static_cast<tmsize_t>(count);
}

// Overwrites from the position and grows the file only as needed: with 100 bytes held and the
// position at 96, writing 8 replaces 4 and extends the file to 104. libtiff depends on the
// overwriting, as it goes back to fill in the header.
tmsize_t memory_write(thandle_t handle, void* data, tmsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    const auto end = file->position + static_cast<std::size_t>(size);
    if (file->bytes.size() < end)
        file->bytes.resize(end);
    std::memcpy(file->bytes.data() + file->position, data, static_cast<std::size_t>(size));
    file->position = end;
    return size;
}

// SEEK_SET takes the offset as it is. A position past the end is accepted without growing the
// file; the next write fills the gap with zeros.
toff_t memory_seek(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (whence == SEEK_CUR)
        offset += file->position;
    else if (whence == SEEK_END)
        offset += file->bytes.size();
    file->position = offset;
    return offset;
}

// Nothing is released here: the bytes belong to the caller's MemoryFile and must outlive
// TIFFClose, since coded_strip opens them again.
int memory_close(thandle_t) {
    return 0;
}

toff_t memory_size(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->bytes.size();
}

// Returning 0 says that the file cannot be mapped, so libtiff reads through memory_read instead.
int no_map(thandle_t, void**, toff_t*) {
    return 0;
}

void no_unmap(thandle_t, void*, toff_t) {}

// libtiff prints its warnings and errors unless told otherwise; failures are seen by results.
void silence_libtiff() {
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

// libtiff keeps the address of `file`, which must therefore stay in place until TIFFClose. Going
// back to position 0 lets a file just written be read from its header.
TIFF* open_memory(MemoryFile& file, const char* mode) {
    file.position = 0;
    return TIFFClientOpen("picture", mode, &file, memory_read, memory_write, memory_seek,
                          memory_close, memory_size, no_map, no_unmap);
}

// The coded rows of the one strip of a TIFF file in memory.
std::string coded_strip(MemoryFile& file) {
    TIFF* tiff = open_memory(file, "r");
    if (!tiff)
        throw std::runtime_error("libtiff cannot read the picture it coded");
    // Strip 0 is the whole picture, because encode_g4 puts all rows in one strip. The raw read
    // returns the bytes still coded; a size of 0 or less counts as a failure.
    const tmsize_t size = TIFFRawStripSize(tiff, 0);
    std::string strip(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    const bool read = size > 0 && TIFFReadRawStrip(tiff, 0, strip.data(), size) == size;
    TIFFClose(tiff);
    if (!read)
        throw std::runtime_error("libtiff cannot read the picture it coded");
    return strip;
}

} // namespace

std::optional<Pixels> decode_jpeg(const std::string& jpeg) {
    TurboJpeg decoder(tjInitDecompress());
    if (!decoder)
        throw std::runtime_error(tjGetErrorStr2(nullptr));
    auto* data = reinterpret_cast<const unsigned char*>(jpeg.data());
    const auto size = static_cast<unsigned long>(jpeg.size());
    int width = 0, height = 0, subsampling = 0, colour_space = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling,
                            &colour_space) != 0)
        return std::nullopt;
    const bool grey = colour_space == TJCS_GRAY;
    // CMYK and YCCK pictures end here, as Pixels is filled with one grey or three RGB components
    // only.
    if (!grey && colour_space != TJCS_YCbCr && colour_space != TJCS_RGB)
        return std::nullopt;
    Pixels pixels{width, height, grey ? 1 : 3, {}};
    // Rows are packed without padding, which the pitch of 0 below also says: 100 by 50 pixels in
    // RGB take 15000 bytes.
    pixels.samples.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                          static_cast<std::size_t>(pixels.components));
    // A warning (data cut short, a bad marker) means pixels the viewer may show otherwise.
    if (tjDecompress2(decoder.get(), data, size,
                      reinterpret_cast<unsigned char*>(pixels.samples.data()), width, 0, height,
                      grey ? TJPF_GRAY : TJPF_RGB, TJFLAG_ACCURATEDCT) != 0)
        return std::nullopt;
    return pixels;
}

std::string encode_jpeg(const Pixels& pixels, const JpegCoding& coding) {
    TurboJpeg encoder(tjInitCompress());
    if (!encoder)
        throw std::runtime_error(tjGetErrorStr2(nullptr));
    const bool grey = pixels.components == 1;
    const int subsampling = grey ? TJSAMP_GRAY : coding.subsampled_colour ? TJSAMP_420 : TJSAMP_444;
    // Progressive coding, with tables made for the picture, is read by every reader since
    // PDF 1.3.
    const int flags = TJFLAG_ACCURATEDCT | (coding.progressive ? TJFLAG_PROGRESSIVE : 0);
    // Starting from null makes the library allocate the buffer, which has to go back through
    // tjFree, also after a failure.
    unsigned char* coded = nullptr;
    unsigned long coded_size = 0;
    if (tjCompress2(encoder.get(), reinterpret_cast<const unsigned char*>(pixels.samples.data()),
                    pixels.width, 0, pixels.height, grey ? TJPF_GRAY : TJPF_RGB, &coded,
                    &coded_size, subsampling, coding.quality, flags) != 0) {
        tjFree(coded);
        throw std::runtime_error(tjGetErrorStr2(encoder.get()));
    }
    std::string result(reinterpret_cast<const char*>(coded), coded_size);
    tjFree(coded);
    return result;
}

std::string encode_g4(const std::string& rows, int width, int height) {
    silence_libtiff();
    // Each row starts on a whole byte: a width of 10 gives (10 + 7) / 8 = 2 bytes, the last 6 bits
    // being padding.
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
    if (rows.size() < row_bytes * static_cast<std::size_t>(height))
        throw std::invalid_argument("fewer rows than the picture's height");
    MemoryFile file;
    TIFF* tiff = open_memory(file, "w");
    if (!tiff)
        throw std::runtime_error("libtiff cannot code a picture");
    // Fax coding calls a 1 bit black; in the PDF's rows a 0 bit is what decodes as black.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    // One strip for all rows: coded_strip reads strip 0 only, so smaller strips would lose the
    // rest of the picture.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Each row is inverted in this scratch copy, leaving the caller's rows untouched: a byte 0xF0
    // is written as 0x0F.
    std::string row(row_bytes, '\0');
    bool written = true;
    for (int y = 0; y < height && written; ++y) {
        const char* source = rows.data() + static_cast<std::size_t>(y) * row_bytes;
        for (std::size_t i = 0; i < row_bytes; ++i)
            row[i] = static_cast<char>(~static_cast<unsigned char>(source[i]));
        written = TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    // Closing writes out the pending strip and the TIFF directory, without which coded_strip could
    // not open the file. It comes before the check so that a failed write releases the handle too.
    TIFFClose(tiff);
    if (!written)
        throw std::runtime_error("libtiff could not code a picture in Group 4");
    return coded_strip(file);
}

} // namespace split::codecs
