// The resistor colour code of four-band resistors: two digit bands, a
// multiplier band and a tolerance band, both ways.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace ohmwise {

// The colours in the order of their digits; gold and silver only multiply.
enum class Band { black, brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver };

std::string_view band_name(Band b);

// The digit colours (black to white) and the multiplier colours (black to
// white, gold x0.1, silver x0.01).
std::span<const Band> digit_bands();
std::span<const Band> multiplier_bands();

// The tolerance band: its colour name and the tolerance in percent.
struct ToleranceBand {
    std::string_view name;
    double percent;
};
std::span<const ToleranceBand> tolerance_bands();

// The value of the two digit bands and the multiplier, in ohms.
double band_value(Band first, Band second, Band multiplier);

// A standard resistor value and its three bands.
struct StandardValue {
    double ohms;
    std::array<Band, 3> bands;  // first digit, second digit, multiplier
};

// The standard series: E12 (±10 %) and E24 (±5 %), two significant digits.
struct StandardSeries {
    std::string_view name;
    std::span<const int> values;  // in one decade, 10 to 91
    double tolerance_percent;
};
const StandardSeries& e12_series();
const StandardSeries& e24_series();

// The smallest and largest values the bands can give (10 x 0.01 and 91 x 10^9).
inline constexpr double kSmallestCoded = 0.1;
inline constexpr double kLargestCoded = 91e9;

// The member of the series nearest to ohms, nearest by ratio (the series
// step evenly on a logarithmic scale); none outside the coded range.
std::optional<StandardValue> nearest_standard(double ohms, const StandardSeries& series);

}  // namespace ohmwise
