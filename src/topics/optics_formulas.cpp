#include "topics/optics_formulas.h"

#include <cmath>

#include "topics/magnitudes.h"
#include "topics/wide.h"

namespace optics {

using solver::answer;
using solver::answers;
using solver::divide_by_zero;
using solver::error_box;
using solver::error_line;
using topics::Wide;

namespace {

constexpr std::string_view kNoTotalReflection =
    "Total reflection not possible if the\n"
    "index of the material n1 the ray is\n"
    "leaving is less than or equal to\n"
    "the index of the material n2.";
// An index of zero or below describes no material light can cross.
constexpr std::string_view kIndexNotPositive = "A refractive index must be greater than zero.";
constexpr std::string_view kSpeedNotPositive = "The speed of light in a medium must be greater than zero.";
constexpr std::string_view kBadSlitData = "Error in data - recheck and enter again";

// The order is fixed by the slots radians and degrees, which the result lines read.
Solved angle(double radians) { return answers({radians, radians * kDegreesPerRadian}); }

bool indexes_positive(const Values& x) { return x[reflection::n1] > 0.0 && x[reflection::n2] > 0.0; }

}  // namespace

Solved critical_angle(std::size_t, const Values& x) {
    using namespace reflection;
    if (!indexes_positive(x)) return error_line(kIndexNotPositive);
    // Keeps the ratio below 1, inside the domain of the arcsine. From 1.33 into 1.0 it is about
    // 0.752, an angle of about 48.75 degrees. Equal indexes are refused too.
    if (x[n2] >= x[n1]) return error_line(kNoTotalReflection);
    return angle(std::asin(x[n2] / x[n1]));
}

// Every pair of media has a Brewster angle.
Solved brewster_angle(std::size_t, const Values& x) {
    using namespace reflection;
    if (!indexes_positive(x)) return error_line(kIndexNotPositive);
    return angle(std::atan(x[n2] / x[n1]));
}

Solved double_slit(std::size_t, const Values& x) {
    using namespace interference;
    const double d = x[slit_distance], l = x[screen_distance], lambda = x[wavelength];
    if (d == 0.0 || lambda / d <= 0.0 || lambda <= 0.0 || lambda >= d) return error_box(kBadSlitData);
    if (auto refused = topics::first_negative({{l, topics::kNegativeDistance}})) return *refused;
    const double theta_max = std::asin(lambda / d), theta_min = std::asin(kHalfOrder * lambda / d);
    // L·λ/√(d² − λ²), the root taken as √((d − λ)(d + λ)) so that neither
    // square overflows nor cancels; the minimum's alike with λ/2.
    const auto distance = [&](double order) {
        const double path = order * lambda;
        return (Wide(path) * l / sqrt(Wide(d - path) * (d + path))).value();
    };
    return answers({theta_max, theta_max * kDegreesPerRadian, theta_min, theta_min * kDegreesPerRadian,
                    distance(1.0), distance(kHalfOrder)});
}

// A zero anywhere, entered or left by a zero divisor, gives no answer.
Solved rayleigh_criterion(std::size_t unknown, const Values& x) {
    using namespace rayleigh;
    double lambda = x[wavelength], d = x[diameter], theta = x[separation];
    // The unknown's own slot is overwritten unless its divisor is zero; then the division is
    // skipped and the test below catches that zero.
    if (unknown == wavelength) lambda = kOneOverRayleighFactor * theta * d;
    else if (unknown == diameter && theta != 0.0) d = kRayleighFactor / theta * lambda;
    else if (unknown == separation && d != 0.0) theta = kRayleighFactor / d * lambda;
    if (theta == 0.0 || d == 0.0 || lambda == 0.0) return divide_by_zero();
    switch (unknown) {
    case wavelength: return answers({lambda, lambda * kAngstromsPerMetre});
    case diameter: return answer(d);
    default: return answers({theta, theta * kDegreesPerRadian});
    }
}

Solved rayleigh_solver(std::size_t unknown, const Values& x) {
    using namespace rayleigh;
    const Solved s = rayleigh_criterion(unknown, x);
    if (s.refused()) return s;
    Solved r = answer(s.results[solved]);
    r.left_out = 1u << angstroms | 1u << degrees;
    // The wavelength's ångströms or the angle's degrees; the diameter has neither.
    if (unknown != diameter) {
        const std::size_t besides = unknown == wavelength ? angstroms : degrees;
        r.results[besides] = s.results[in_other_units];
        r.left_out &= ~(1u << besides);
    }
    return r;
}

Solved speed_in_medium(std::size_t unknown, const Values& x) {
    const bool for_index = unknown == medium::index;
    // One division serves both directions because index times speed is c. Zero and negative
    // entries are separated since their messages differ, and the text names the value that was
    // entered.
    const double given = for_index ? x[medium::speed] : x[medium::index];
    if (given == 0.0) return divide_by_zero();
    if (given < 0.0) return error_line(for_index ? kSpeedNotPositive : kIndexNotPositive);
    return answer(kSpeedOfLight / given);  // n = c / v and v = c / n alike
}

}  // namespace optics
