// ssim A B: the structural similarity (Wang et al., 2004: 11 x 11 Gaussian window, sigma 1.5,
// K1 0.01, K2 0.03) of two renderings of one page, binary PPM or PGM of the same size, on
// their luma. Prints one number from 0 to 1. bench/reduce_images.sh uses it for pages
// rendered at 150 dpi.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Samples lie row by row, the pixel at x, y in values[y * width + x], on the 0 to 255 scale of the
// file's bytes.
struct Grey {
    int width = 0;
    int height = 0;
    std::vector<double> values;
};

Grey read_luma(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    file >> magic >> width >> height >> maximum;
    // Formatted reading stops right behind the maximum. This takes the one whitespace byte that
    // ends the header; left in place, it would shift every sample by a byte.
    file.get();
    // Tested after the reads, so a file that did not open or a header cut short ends here too. A
    // maximum of 255 means one byte per sample, as the indexing below expects.
    if (!file || (magic != "P5" && magic != "P6") || maximum != 255)
        throw std::runtime_error(std::string("not an 8-bit PPM or PGM: ") + path);
    const int channels = magic == "P6" ? 3 : 1;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * height * channels);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Grey grey{width, height, std::vector<double>(static_cast<std::size_t>(width) * height)};
    // A P6 pixel takes three bytes, so pixel 2 reads bytes 6, 7 and 8. The three weights add up to
    // 1, which keeps white at 255, the same scale as a P5 file.
    for (std::size_t i = 0; i < grey.values.size(); ++i)
        grey.values[i] = channels == 1 ? bytes[i]
                                       : 0.299 * bytes[3 * i] + 0.587 * bytes[3 * i + 1] +
                                             0.114 * bytes[3 * i + 2];
    return grey;
}

// The Gaussian-weighted local mean of `values`, separably, edges clamped.
std::vector<double> blurred(const std::vector<double>& values, int width, int height) {
    constexpr int radius = 5;
    double weights[2 * radius + 1];
    double total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += weights[i + radius] = std::exp(-(i * i) / (2 * 1.5 * 1.5));
    // With weights that sum to 1 a flat area keeps its value, so the result is a mean and not a
    // scaled sum.
    for (double& weight : weights)
        weight /= total;
    std::vector<double> across(values.size()), result(values.size());
    // The two-dimensional Gaussian is the product of two one-dimensional ones, so a pass along the
    // rows and then one down the columns takes 22 products per pixel instead of 121. At x = 0 the
    // offsets -5 to 0 all read column 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum +=
                    weights[i + radius] *
                    values[static_cast<std::size_t>(y) * width + std::clamp(x + i, 0, width - 1)];
            across[static_cast<std::size_t>(y) * width + x] = sum;
        }
    // The second pass reads the finished first pass, so it needs a buffer of its own: writing in
    // place would mix blurred rows into later sums.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int i = -radius; i <= radius; ++i)
                sum +=
                    weights[i + radius] *
                    across[static_cast<std::size_t>(std::clamp(y + i, 0, height - 1)) * width + x];
            result[static_cast<std::size_t>(y) * width + x] = sum;
        }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ssim A.ppm B.ppm\n";
        return 2;
    }
    try {
        const Grey a = read_luma(argv[1]);
        const Grey b = read_luma(argv[2]);
        // From here on one index and one width serve both pictures.
        if (a.width != b.width || a.height != b.height)
            throw std::runtime_error("the two pictures differ in size");
        const std::size_t count = a.values.size();
        std::vector<double> aa(count), bb(count), ab(count);
        for (std::size_t i = 0; i < count; ++i) {
            aa[i] = a.values[i] * a.values[i];
            bb[i] = b.values[i] * b.values[i];
            ab[i] = a.values[i] * b.values[i];
        }
        const auto mean_a = blurred(a.values, a.width, a.height);
        const auto mean_b = blurred(b.values, a.width, a.height);
        const auto mean_aa = blurred(aa, a.width, a.height);
        const auto mean_bb = blurred(bb, a.width, a.height);
        const auto mean_ab = blurred(ab, a.width, a.height);
        // These come to 6.5025 and 58.5225. They keep the divisor above zero where both pictures
        // are black and flat.
        const double c1 = std::pow(0.01 * 255, 2), c2 = std::pow(0.03 * 255, 2);
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Variance is the mean of the squares less the square of the mean: 0 and 10 at equal
            // weight give 50 - 25 = 25.
            const double va = mean_aa[i] - mean_a[i] * mean_a[i];
            const double vb = mean_bb[i] - mean_b[i] * mean_b[i];
            const double cov = mean_ab[i] - mean_a[i] * mean_b[i];
            // For equal pictures cov, va and vb agree, so both fractions, and with them the term,
            // are 1.
            sum += ((2 * mean_a[i] * mean_b[i] + c1) * (2 * cov + c2)) /
                   ((mean_a[i] * mean_a[i] + mean_b[i] * mean_b[i] + c1) * (va + vb + c2));
        }
        std::cout << sum / static_cast<double>(count) << "\n";
    } catch (const std::exception& error) {
        std::cerr << "ssim: " << error.what() << "\n";
        return 1;
    }
}
