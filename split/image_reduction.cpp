/*
 * Replaces the drawn pictures of an open document with smaller codings, a batch at a time.
 * find_image_uses tells which pictures are drawn and how large, read_job copies each suitable one
 * out of the document into an ImageJob, recode works on those copies in parallel, and apply writes
 * the results back. Everything that touches a QPDF object runs on the calling thread; the worker
 * threads see just their own job and the shared, unchanging targets. A picture that fails a check
 * along the way yields no job and keeps its stream.
 */
#include "split/image_reduction.h"

#include "split/image_recoding.h"
#include "split/image_use.h"
#include "split/pdfa_claim.h"

#include <algorithm>
#include <future>
#include <qpdf/Buffer.hh>
#include <thread>
#include <vector>

namespace split {

namespace {

struct Candidate {
    QPDFObjectHandle image;
    DrawnSize drawn;
};

// The default, with 0 components, stands for a colour space that is not handled: it meets neither
// the one-bit nor the eight-bit condition in read_job.
struct Colour {
    int components = 0;
    bool continuous = false; // samples are intensities, not indices or tints
    bool device_rgb = false;
};

Colour colour_of(QPDFObjectHandle space) {
    if (space.isName()) {
        const std::string name = space.getName();
        if (name == "/DeviceGray" || name == "/CalGray")
            return {1, true, false};
        if (name == "/DeviceRGB")
            return {3, true, true};
        return {};
    }
    if (!space.isArray() || space.getArrayNItems() < 2 || !space.getArrayItem(0).isName())
        return {};
    const std::string family = space.getArrayItem(0).getName();
    if (family == "/CalGray")
        return {1, true, false};
    if (family == "/CalRGB")
        return {3, true, false};
    // /N is the profile's number of channels. Four, as for CMYK, is turned down because the JPEG
    // path handles one or three.
    if (family == "/ICCBased" && space.getArrayItem(1).isStream()) {
        auto n = space.getArrayItem(1).getDict().getKey("/N");
        if (n.isInteger() && (n.getIntValue() == 1 || n.getIntValue() == 3))
            return {static_cast<int>(n.getIntValue()), true, false};
        return {};
    }
    // Index numbers cannot be averaged or coded with loss, since a value slightly off may name a
    // quite different colour. With continuous false, such pictures pass only as one-bit data,
    // which is coded losslessly.
    if (family == "/Indexed" || family == "/Separation")
        return {1, false, false};
    return {};
}

std::vector<std::string> filters_of(QPDFObjectHandle dictionary) {
    std::vector<std::string> names;
    auto filter = dictionary.getKey("/Filter");
    if (filter.isName())
        names.push_back(filter.getName());
    // An item that is not a name becomes an empty string, which matches no filter read_job
    // accepts, so the picture is left alone.
    for (auto& item : filter.aitems())
        names.push_back(item.isName() ? item.getName() : "");
    return names;
}

// An empty dictionary, or an array holding nothing but nulls and empty dictionaries, counts as no
// parameters.
bool has_parameters(QPDFObjectHandle dictionary) {
    auto parameters = dictionary.getKey("/DecodeParms");
    if (parameters.isArray())
        for (auto& item : parameters.aitems())
            if (item.isDictionary() && !item.getKeys().empty())
                return true;
    return parameters.isDictionary() && !parameters.getKeys().empty();
}

std::string text_of(const std::shared_ptr<Buffer>& buffer) {
    return {reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()};
}

// A missing or non-integer entry gives 0, which read_job refuses as a width or height and which
// matches no accepted bit depth.
int whole(QPDFObjectHandle number) {
    return number.isInteger() ? number.getIntValueAsInt() : 0;
}

std::optional<ImageJob> read_job(Candidate candidate, const ImageTargets& targets,
                                 bool colour_spaces_kept) {
    auto dictionary = candidate.image.getDict();
    // A /Mask may be a list of exact sample values to leave unpainted, and lossy coding would
    // shift samples in and out of that range.
    if (dictionary.hasKey("/SMask") || dictionary.hasKey("/Mask") ||
        dictionary.hasKey("/SMaskInData"))
        return std::nullopt;
    ImageJob job;
    job.width = whole(dictionary.getKey("/Width"));
    job.height = whole(dictionary.getKey("/Height"));
    const int bits = whole(dictionary.getKey("/BitsPerComponent"));
    if (job.width <= 0 || job.height <= 0)
        return std::nullopt;
    const bool stencil =
        dictionary.getKey("/ImageMask").isBool() && dictionary.getKey("/ImageMask").getBoolValue();
    const Colour colour =
        stencil ? Colour{1, false, false} : colour_of(dictionary.getKey("/ColorSpace"));
    const auto filters = filters_of(dictionary);
    for (const auto& filter : filters)
        if (filter != "/FlateDecode" && filter != "/LZWDecode" && filter != "/ASCII85Decode" &&
            filter != "/ASCIIHexDecode" && filter != "/RunLengthDecode" && filter != "/DCTDecode")
            return std::nullopt;
    const bool jpeg = std::find(filters.begin(), filters.end(), "/DCTDecode") != filters.end();
    const std::size_t pixels =
        static_cast<std::size_t>(job.width) * static_cast<std::size_t>(job.height);
    // A stencil mask may leave out /BitsPerComponent, so it is accepted without looking at bits.
    // The kept sizes and the JPEG quality stay 0 here, because recode returns for one-bit data
    // before it reads them.
    if ((stencil || bits == 1) && colour.components == 1 && !jpeg) {
        job.kind = ImageJob::Data::bits;
        job.data = text_of(candidate.image.getStreamData(qpdf_dl_specialized));
        // Each row fills whole bytes: 10 pixels take 2 bytes, so 100 such rows need 200. Shorter
        // data would let the encoder read past its end.
        if (job.data.size() <
            (static_cast<std::size_t>(job.width) + 7) / 8 * static_cast<std::size_t>(job.height))
            return std::nullopt;
    } else if (bits == 8 && colour.continuous) {
        job.components = colour.components;
        // Only the name /DeviceRGB can simply be swapped for /DeviceGray in apply, and a /Decode
        // array written for three components would not fit a grey picture.
        job.may_turn_grey =
            colour.device_rgb && !colour_spaces_kept && !dictionary.hasKey("/Decode");
        const Sampling& sampling = candidate.drawn.fills_a_page ? targets.scans : targets.pictures;
        // Under the email preset a page scan 2480 pixels wide, drawn 595.2 points wide, needs
        // 1653.3 pixels. It is above the limit of 1984, so it keeps 1654 and takes the scan
        // quality of 40; below the limit in both directions it would take 60.
        job.kept_width = kept_pixels(job.width, candidate.drawn.width, sampling);
        job.kept_height = kept_pixels(job.height, candidate.drawn.height, sampling);
        const bool resampled = job.kept_width < job.width || job.kept_height < job.height;
        job.jpeg_quality = resampled ? sampling.jpeg_quality : targets.kept_size_quality;
        if (jpeg) {
            // Parameters of a JPEG (a colour transform) would change what its samples mean.
            if (filters.size() != 1 || has_parameters(dictionary))
                return std::nullopt;
            // The raw stream is the JPEG itself only because /DCTDecode is the single filter,
            // which the check above ensures.
            job.kind = ImageJob::Data::jpeg;
            job.data = text_of(candidate.image.getRawStreamData());
        } else {
            job.kind = ImageJob::Data::samples;
            job.data = text_of(candidate.image.getStreamData(qpdf_dl_specialized));
            if (job.data.size() < pixels * static_cast<std::size_t>(job.components))
                return std::nullopt;
            // Surplus bytes after the last row are cut off, because looks_grey and grey_of count
            // pixels by the length of the samples.
            job.data.resize(pixels * static_cast<std::size_t>(job.components));
        }
    } else {
        return std::nullopt;
    }
    // The raw length is what the picture takes in its present coding, and recode must come in
    // below it.
    job.coded_length = candidate.image.getRawStreamData()->getSize();
    return job;
}

// The job for one picture, or nothing when it stays as it is. Reads its data: call it on the
// thread that owns the document. A picture whose data cannot be decoded stays as it is.
std::optional<ImageJob> job_for(const Candidate& candidate, const ImageTargets& targets,
                                bool colour_spaces_kept) {
    try {
        return read_job(candidate, targets, colour_spaces_kept);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void apply(QPDFObjectHandle image, const RecodedImage& recoded) {
    auto dictionary = image.getDict();
    if (recoded.coding == RecodedImage::Coding::g4) {
        // The size and colour entries stay, as the pixels are the same ones. /Columns has to be
        // given because the filter otherwise assumes a width of 1728.
        image.replaceStreamData(recoded.data, QPDFObjectHandle::newName("/CCITTFaxDecode"),
                                QPDFObjectHandle::parse("<< /K -1 /Columns " +
                                                        std::to_string(recoded.width) + " /Rows " +
                                                        std::to_string(recoded.height) + " >>"));
        return;
    }
    // The null removes any former /DecodeParms, such as a Flate predictor, which would be
    // misapplied to the JPEG. /BitsPerComponent can stay, since read_job lets only 8 through to
    // this coding.
    image.replaceStreamData(recoded.data, QPDFObjectHandle::newName("/DCTDecode"),
                            QPDFObjectHandle::newNull());
    dictionary.replaceKey("/Width", QPDFObjectHandle::newInteger(recoded.width));
    dictionary.replaceKey("/Height", QPDFObjectHandle::newInteger(recoded.height));
    // One component in a /DeviceRGB picture means recode turned it grey; other grey pictures
    // already have a matching colour space.
    if (recoded.components == 1 && dictionary.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB"))
        dictionary.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
}

// Runs after all pages are walked, since a later page can still put a picture among the kept ones.
// A picture drawn many times appears once, under its object id, with its largest size.
std::vector<Candidate> candidates(platform::pdf::Document& document) {
    const auto uses = find_image_uses(document.pages());
    std::vector<Candidate> found;
    for (const auto& [id, drawn] : uses.drawn)
        if (!uses.kept.contains(id))
            found.push_back({document.qpdf().getObject(id), drawn});
    return found;
}

} // namespace

void reduce_images(platform::pdf::Document& document, ImagePreset preset,
                   const platform::Progress& progress) {
    // Has to come before image_targets, which throws for this preset.
    if (preset == ImagePreset::lossless)
        return;
    const ImageTargets targets = image_targets(preset);
    progress.report("Finding pictures", 0, 0);
    const auto pictures = candidates(document);
    const bool colour_spaces_kept = pdfa_part(document.qpdf()) != 0;
    // hardware_concurrency may return 0 when the number is unknown, and a step of 0 would never
    // end the loop below.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const auto total = static_cast<qint64>(pictures.size());
    // A few pictures per core at a time: their pixels are in memory only while recoded.
    for (std::size_t first = 0; first < pictures.size(); first += 2 * cores) {
        // With 8 cores a batch is 16 pictures, so 40 pictures are reported at 1, 17 and 33.
        progress.report("Reducing picture " + platform::counted(static_cast<qint64>(first) + 1) +
                            " of " + platform::counted(total),
                        static_cast<qint64>(first), total);
        const std::size_t end = std::min(pictures.size(), first + 2 * cores);
        // A future from std::async waits for its task when destroyed, so an exception leaving this
        // loop cannot strand a thread that still reads targets.
        std::vector<std::pair<QPDFObjectHandle, std::future<std::optional<RecodedImage>>>> batch;
        for (std::size_t i = first; i < end; ++i) {
            auto job = job_for(pictures[i], targets, colour_spaces_kept);
            if (job)
                batch.emplace_back(pictures[i].image, std::async(std::launch::async,
                                                                 [job = std::move(*job), &targets] {
                                                                     return recode(job, targets);
                                                                 }));
        }
        // Results are taken in the order the jobs were started, and get() waits for each one and
        // rethrows what its recode threw.
        for (auto& [image, result] : batch)
            if (auto recoded = result.get())
                apply(image, *recoded);
    }
    progress.report("Reducing pictures", total, total);
}

} // namespace split
