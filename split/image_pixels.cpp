/*
 * Shrinks pictures by area averaging and turns colour samples into grey, working on unpadded
 * eight-bit rows. covers works out, once per axis, which old pixels feed each new one and in what
 * shares; resampled applies the vertical shares first, then the horizontal ones. looks_grey judges
 * a colour picture by the spread between its channels, and grey_of makes the one-channel copy. The
 * samples must hold width x height x components bytes, because resampled reads by those numbers.
 */
#include "split/image_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace split {

namespace {

// The old pixels one new pixel covers along one axis, each with the share it contributes.
struct Cover {
    int first = 0;
    std::vector<float> shares;
};

// Needs 1 <= to <= from, which resampled checks. From 5 to 2 the scale is 2.5: new pixel 0 takes
// old pixels 0, 1 and 2 with shares 0.4, 0.4 and 0.2, and new pixel 1 starts at old pixel 2 with
// 0.2, 0.4 and 0.4.
std::vector<Cover> covers(int from, int to) {
    const double scale = static_cast<double>(from) / to;
    std::vector<Cover> result(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * scale;
        // The cap keeps rounding in the last product from reaching past the final old pixel, which
        // resampled would then read outside its row.
        const double end = std::min<double>(from, (i + 1) * scale);
        auto& cover = result[static_cast<std::size_t>(i)];
        cover.first = static_cast<int>(std::floor(start));
        for (int j = cover.first; j < end; ++j) {
            const double overlap = std::min<double>(j + 1, end) - std::max<double>(j, start);
            // Dividing by the covered length makes the shares of one new pixel add up to 1, so a
            // flat area keeps its value.
            cover.shares.push_back(static_cast<float>(overlap / (end - start)));
        }
    }
    return result;
}

// Rounded float sums can land a little above 255, which would wrap round to a dark value without
// the clamp.
unsigned char sample_byte(float value) {
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

Pixels resampled(const Pixels& from, int width, int height) {
    if (width < 1 || height < 1 || width > from.width || height > from.height)
        throw std::invalid_argument("a picture is only made smaller");
    const auto across = covers(from.width, width);
    const auto down = covers(from.height, height);
    const std::size_t channels = static_cast<std::size_t>(from.components);
    const std::size_t old_row = static_cast<std::size_t>(from.width) * channels;
    Pixels to{width, height, from.components, {}};
    to.samples.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                      channels);
    std::vector<float> column_sums(old_row);
    auto* out = reinterpret_cast<unsigned char*>(to.samples.data());
    const auto* in = reinterpret_cast<const unsigned char*>(from.samples.data());
    // Rows first, one new row at a time: memory stays at one row of sums.
    for (const auto& rows : down) {
        std::fill(column_sums.begin(), column_sums.end(), 0.0f);
        for (std::size_t k = 0; k < rows.shares.size(); ++k) {
            const auto* row = in + (static_cast<std::size_t>(rows.first) + k) * old_row;
            const float share = rows.shares[k];
            for (std::size_t x = 0; x < old_row; ++x)
                column_sums[x] += share * static_cast<float>(row[x]);
        }
        // column_sums is laid out like an old row, channels interleaved, so each channel is
        // averaged apart from the others.
        for (const auto& columns : across) {
            for (std::size_t c = 0; c < channels; ++c) {
                float sum = 0;
                for (std::size_t k = 0; k < columns.shares.size(); ++k)
                    sum +=
                        columns.shares[k] *
                        column_sums[(static_cast<std::size_t>(columns.first) + k) * channels + c];
                *out++ = sample_byte(sum);
            }
        }
    }
    return to;
}

bool looks_grey(const Pixels& colour) {
    if (colour.components != 3)
        return false;
    // Colour noise from a scanner's sensor and JPEG stays small on average and rarely strong;
    // a stamp, a logo or a highlighted line is strong colour over many pixels.
    constexpr int strong_colour = 48;
    constexpr double most_strong_share = 0.001;
    constexpr double most_mean_spread = 6.0;
    const auto* pixel = reinterpret_cast<const unsigned char*>(colour.samples.data());
    const std::size_t count = colour.samples.size() / 3;
    std::uint64_t spread_sum = 0;
    std::size_t strong = 0;
    for (std::size_t i = 0; i < count; ++i, pixel += 3) {
        const int spread =
            std::max({pixel[0], pixel[1], pixel[2]}) - std::min({pixel[0], pixel[1], pixel[2]});
        spread_sum += static_cast<std::uint64_t>(spread);
        strong += spread > strong_colour ? 1 : 0;
    }
    // Both limits must hold: of 1,000,000 pixels at most 1000 may be strong, and the spreads may
    // add up to at most 6,000,000. A picture without pixels does not count as grey.
    return count > 0 &&
           static_cast<double>(strong) <= most_strong_share * static_cast<double>(count) &&
           static_cast<double>(spread_sum) <= most_mean_spread * static_cast<double>(count);
}

Pixels grey_of(const Pixels& colour) {
    Pixels grey{colour.width, colour.height, 1, {}};
    const std::size_t count = colour.samples.size() / 3;
    grey.samples.resize(count);
    const auto* pixel = reinterpret_cast<const unsigned char*>(colour.samples.data());
    // The three weights add up to 1, so a pixel that is already grey keeps its value.
    for (std::size_t i = 0; i < count; ++i, pixel += 3)
        grey.samples[i] = static_cast<char>(
            sample_byte(0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2]));
    return grey;
}

} // namespace split
