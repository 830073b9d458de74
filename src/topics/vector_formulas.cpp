/*
 * Computes vector results as plain functions that read the entered values by slot and return a
 * fresh Values, so no state passes between calls. Conversion to polar form and both sums take
 * their directions from plane_angle. For two three-dimensional vectors dot_and_cross must run
 * first, since makes_angle and cross_product_text read its results and not the entered values.
 */
#include "topics/vector_formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"

namespace vectors {

PlaneAngle plane_angle(double x, double y) {
    if (x != 0.0) {
        // y + 0.0: a typed -0 is no vector below the axis, so (-1, -0) points at 180 degrees.
        const double radians = std::atan2(y + 0.0, x);
        return {radians * kDegreesPerRadian, radians};
    }
    // Both signs of zero come here, so (-0, 0) gives 0 degrees where atan2 would give 180, and (0,
    // 5) gives exactly 90.
    const double degrees = y > 0.0 ? 90.0 : y < 0.0 ? -90.0 : 0.0;
    return {degrees, degrees * kDegreesToRadians};
}

Values to_polar(const Values& x) {
    const double i = x[polar::i], j = x[polar::j];
    const PlaneAngle a = plane_angle(i, j);
    Values r{};
    r[polar::magnitude] = std::sqrt(j * j + i * i);
    r[polar::degrees] = a.degrees;
    r[polar::radians] = a.radians;
    return r;
}

Values to_rectangular(const Values& x) {
    const double angle = x[rect::angle] * kDegreesToRadians;
    Values r{};
    r[rect::i] = std::cos(angle) * x[rect::magnitude];
    r[rect::j] = std::sin(angle) * x[rect::magnitude];
    return r;
}

Values sum_of_polar(const Values& x) {
    using namespace polar_sum;
    const double r1 = kDegreesToRadians * x[a1], r2 = kDegreesToRadians * x[a2];
    Values r{};
    r[first_x] = std::cos(r1) * x[m1];
    r[first_y] = std::sin(r1) * x[m1];
    r[second_x] = std::cos(r2) * x[m2];
    r[second_y] = std::sin(r2) * x[m2];
    r[sum_x] = r[first_x] + r[second_x];
    r[sum_y] = r[first_y] + r[second_y];
    r[magnitude] = std::sqrt(r[sum_y] * r[sum_y] + r[sum_x] * r[sum_x]);
    const PlaneAngle a = plane_angle(r[sum_x], r[sum_y]);
    r[degrees] = a.degrees;
    r[radians] = a.radians;
    r[determinant] = r[second_y] * r[first_x] - r[second_x] * r[first_y];
    r[magnitudes] = x[m2] + x[m1];
    return r;
}

Values sum_of_rectangular(const Values& x) {
    using namespace rect_sum;
    const double total_x = x[second_x] + x[first_x], total_y = x[second_y] + x[first_y];
    const double xs[] = {x[first_x], x[second_x], total_x}, ys[] = {x[first_y], x[second_y], total_y};
    // The slot arrays run parallel to xs and ys, with index 2 standing for the sum: (3, 4) and (1,
    // -1) put 5, 1.41 and 5 in m1, m2 and m3.
    const std::size_t magnitude_slot[] = {m1, m2, m3}, degrees_slot[] = {degrees1, degrees2, degrees3},
                      radians_slot[] = {radians1, radians2, radians3};
    Values r{};
    for (std::size_t v = 0; v < 3; ++v) {
        r[magnitude_slot[v]] = std::sqrt(ys[v] * ys[v] + xs[v] * xs[v]);
        const PlaneAngle a = plane_angle(xs[v], ys[v]);
        r[degrees_slot[v]] = a.degrees;
        r[radians_slot[v]] = a.radians;
    }
    r[sum_x] = total_x;
    r[sum_y] = total_y;
    r[determinant] = x[second_y] * x[first_x] - x[second_x] * x[first_y];
    return r;
}

namespace {

constexpr std::size_t kUnitComponents[] = {unit::t, unit::z, unit::y, unit::x};  // summed in this order

// Divides before squaring: with the largest component as scale, each term is at most 1 and the sum
// lies between 1 and 4.
double sum_of_squares(const Values& v, double scale) {
    double sum = 0.0;
    for (const std::size_t c : kUnitComponents) sum += (v[c] / scale) * (v[c] / scale);
    return sum;
}

}  // namespace

// Tries a scale of 1 and measures again only when that fails. For (3e200, 4e200, 0, 0) the squares
// overflow, so scale becomes 4e200, the magnitude 1.25 and the result (0.6, 0.8, 0, 0).
Values unit_of(const Values& v) {
    double scale = 1.0;
    double magnitude = std::sqrt(sum_of_squares(v, scale));
    // Squares beyond a double, or too small for one, leave a vector that
    // still has a direction: it is measured in units of its largest component.
    const bool zero_vector = std::ranges::all_of(kUnitComponents, [&v](std::size_t c) { return v[c] == 0.0; });
    if (!std::isfinite(magnitude) || (magnitude == 0.0 && !zero_vector)) {
        scale = 0.0;
        for (const std::size_t c : kUnitComponents) scale = std::max(scale, std::fabs(v[c]));
        magnitude = std::sqrt(sum_of_squares(v, scale));
    }
    Values r{};
    // Two divisions, because scale times magnitude could itself overflow; a zero vector skips them
    // and returns zeros.
    if (magnitude != 0.0)
        for (const std::size_t c : kUnitComponents) r[c] = v[c] / scale / magnitude;
    return r;
}

Values dot_and_cross(const Values& x) {
    using namespace dot_cross;
    Values r{};
    r[dot] = x[bz] * x[az] + x[by] * x[ay] + x[bx] * x[ax];
    r[a_squared] = x[az] * x[az] + x[ay] * x[ay] + x[ax] * x[ax];
    r[b_squared] = x[bz] * x[bz] + x[by] * x[by] + x[bx] * x[bx];
    r[i] = x[ay] * x[bz] - x[az] * x[by];
    r[j] = x[az] * x[bx] - x[ax] * x[bz];
    r[k] = x[ax] * x[by] - x[ay] * x[bx];
    // Each root below is taken by itself, as the product of two finite squares can overflow: 1e200
    // times 1e200 does, while 1e100 times 1e100 does not.
    if (std::isfinite(r[dot]) && std::isfinite(r[a_squared]) && std::isfinite(r[b_squared])) {
        // Parallel vectors can round a little past ±1, where the angle would be lost.
        r[cosine] = std::clamp(r[dot] / (std::sqrt(r[b_squared]) * std::sqrt(r[a_squared])), -1.0, 1.0);
    } else {
        // Overflowed: shown as the program's word for it, never as a number.
        r[cosine] = std::numeric_limits<double>::quiet_NaN();
    }
    r[degrees] = std::acos(r[cosine]) * kDegreesPerRadian;
    return r;
}

// NaN and infinity differ from zero, so overflowed results pass; perpendicular vectors do not.
bool makes_angle(const Values& r) {
    using namespace dot_cross;
    return r[b_squared] != 0.0 && r[a_squared] != 0.0 && r[dot] != 0.0;
}

// One non-finite term replaces the whole text, and three zero terms give an empty string.
std::string cross_product_text(const Values& r) {
    using namespace dot_cross;
    const double terms[] = {r[i], r[j], r[k]};
    if (!std::ranges::all_of(terms, [](double v) { return std::isfinite(v); })) return kNotFiniteText;
    std::string text = terms[0] != 0.0 ? c_format("%.2lfi", terms[0]) : "";
    // The first form of each pair serves negative terms, whose minus comes from the number itself:
    // (0, -2, 3) becomes "  -2.00j + 3.00k".
    const char* const later[][2] = {{"  %.2lfj", " + %.2lfj"}, {"  %.2lfk", " + %.2lfk"}};
    for (std::size_t n = 1; n < 3; ++n)
        if (terms[n] != 0.0) text += c_format(later[n - 1][terms[n] > 0.0 ? 1 : 0], terms[n]);
    return text;
}

}  // namespace vectors
