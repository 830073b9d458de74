#include "companions/ohmwise/colour_code.h"

#include <cmath>

namespace ohmwise {

namespace {

constexpr std::string_view kBandNames[] = {"Black", "Brown", "Red",    "Orange", "Yellow", "Green",
                                           "Blue",  "Violet", "Grey", "White",  "Gold",   "Silver"};

constexpr Band kDigitBands[] = {Band::black, Band::brown, Band::red,    Band::orange, Band::yellow,
                                Band::green, Band::blue,  Band::violet, Band::grey,   Band::white};
constexpr Band kMultiplierBands[] = {Band::black,  Band::brown, Band::red,  Band::orange, Band::yellow, Band::green,
                                     Band::blue,   Band::violet, Band::grey, Band::white, Band::gold,   Band::silver};

constexpr ToleranceBand kToleranceBands[] = {
    {"Brown", 1.0}, {"Red", 2.0},  {"Green", 0.5},  {"Blue", 0.25}, {"Violet", 0.1},
    {"Grey", 0.05}, {"Gold", 5.0}, {"Silver", 10.0}, {"None", 20.0},
};

constexpr int kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr int kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                        33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr StandardSeries kE12Series{"E12", kE12, 10.0};
constexpr StandardSeries kE24Series{"E24", kE24, 5.0};

// The multiplier's power of ten: black 0 to white 9, gold -1, silver -2.
int band_exponent(Band multiplier) {
    if (multiplier == Band::gold) return -1;
    if (multiplier == Band::silver) return -2;
    return static_cast<int>(multiplier);
}

Band multiplier_for(int exponent) {
    if (exponent == -1) return Band::gold;
    if (exponent == -2) return Band::silver;
    return static_cast<Band>(exponent);
}

// Two digits times ten to the exponent, without the rounding a negative
// power would bring in (47 x 0.01 must read 0.47).
double scaled(int two_digits, int exponent) {
    return exponent < 0 ? two_digits / std::pow(10.0, -exponent) : two_digits * std::pow(10.0, exponent);
}

}  // namespace

std::string_view band_name(Band b) { return kBandNames[static_cast<int>(b)]; }
std::span<const Band> digit_bands() { return kDigitBands; }
std::span<const Band> multiplier_bands() { return kMultiplierBands; }
std::span<const ToleranceBand> tolerance_bands() { return kToleranceBands; }
const StandardSeries& e12_series() { return kE12Series; }
const StandardSeries& e24_series() { return kE24Series; }

double band_value(Band first, Band second, Band multiplier) {
    return scaled(10 * static_cast<int>(first) + static_cast<int>(second), band_exponent(multiplier));
}

std::optional<StandardValue> nearest_standard(double ohms, const StandardSeries& series) {
    // Far outside the coded range no band value can be near (and the
    // decade arithmetic below would leave the doubles' range).
    if (!(ohms >= kSmallestCoded / 2.0 && ohms <= kLargestCoded * 2.0)) return std::nullopt;
    // The decade whose two-digit values hold ohms: 10 to 99 times 10^exponent.
    int exponent = static_cast<int>(std::floor(std::log10(ohms))) - 1;
    if (scaled(10, exponent) > ohms) --exponent;
    if (scaled(100, exponent) <= ohms) ++exponent;
    int best_digits = 0, best_exponent = 0;
    double best_distance = INFINITY;
    const auto consider = [&](int digits, int e) {
        const double distance = std::fabs(std::log(scaled(digits, e) / ohms));
        if (distance < best_distance) best_distance = distance, best_digits = digits, best_exponent = e;
    };
    for (int digits : series.values) consider(digits, exponent);
    consider(10, exponent + 1);  // the first value of the next decade
    consider(series.values.back(), exponent - 1);  // the last of the one below
    if (best_exponent < -2 || best_exponent > 9) return std::nullopt;
    return StandardValue{scaled(best_digits, best_exponent),
                         {static_cast<Band>(best_digits / 10), static_cast<Band>(best_digits % 10),
                          multiplier_for(best_exponent)}};
}

}  // namespace ohmwise
