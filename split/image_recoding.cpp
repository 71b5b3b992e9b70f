/*
 * Turns one self-contained job into a smaller Group 4 or JPEG picture, or into nothing when the
 * old coding should stay. One-bit jobs are coded at once; others are decoded, checked against the
 * job's figures, turned grey if allowed, averaged down and coded. kept_pixels serves whoever fills
 * in the job, and recode then compares the kept size with the full one.
 */
#include "split/image_recoding.h"

#include "split/image_codecs.h"
#include "split/image_pixels.h"

#include <algorithm>
#include <cmath>

namespace split {

namespace {

std::optional<RecodedImage> smaller(RecodedImage image, const ImageJob& job) {
    // An equal size counts as no gain, so the untouched stream wins a tie.
    if (image.data.size() >= job.coded_length)
        return std::nullopt;
    return image;
}

std::optional<Pixels> pixels_of(const ImageJob& job) {
    if (job.kind == ImageJob::Data::jpeg)
        return decode_jpeg(job.data);
    return Pixels{job.width, job.height, job.components, job.data};
}

} // namespace

// At 150 ppi with a factor of 1.5, a picture drawn 144 points wide needs 300 pixels: 450 stay as
// they are, 451 become 300.
int kept_pixels(int pixels, double points, const Sampling& targets) {
    const double needed = points / 72.0 * targets.ppi;
    if (pixels <= needed * targets.resample_factor)
        return pixels;
    // One pixel remains even for a drawn size of 0, as resampled refuses anything smaller.
    return std::clamp(static_cast<int>(std::ceil(needed)), 1, pixels);
}

std::optional<RecodedImage> recode(const ImageJob& job, const ImageTargets& targets) {
    if (job.kind == ImageJob::Data::bits)
        return smaller({RecodedImage::Coding::g4, encode_g4(job.data, job.width, job.height),
                        job.width, job.height, 1},
                       job);
    const bool resampling = job.kept_width < job.width || job.kept_height < job.height;
    if (job.kind == ImageJob::Data::samples && !resampling && !targets.recode_unresampled)
        return std::nullopt;
    auto pixels = pixels_of(job);
    // A JPEG's own header can disagree with the job, whose kept sizes were worked out from the
    // document's figures.
    if (!pixels || pixels->width != job.width || pixels->height != job.height ||
        pixels->components != job.components)
        return std::nullopt;
    // Grey comes before resampling, so the noise is judged on the source pixels and one channel is
    // averaged instead of three.
    if (job.may_turn_grey && looks_grey(*pixels))
        pixels = grey_of(*pixels);
    if (resampling)
        pixels = resampled(*pixels, job.kept_width, job.kept_height);
    // Progressive coding saves bytes where coding is a small part of the time: for a resampled
    // picture (decoding and averaging its larger source take most), not one kept at its size.
    const JpegCoding coding{.quality = job.jpeg_quality,
                            .subsampled_colour = targets.subsampled_colour,
                            .progressive = resampling};
    return smaller({RecodedImage::Coding::dct, encode_jpeg(*pixels, coding), pixels->width,
                    pixels->height, pixels->components},
                   job);
}

} // namespace split
