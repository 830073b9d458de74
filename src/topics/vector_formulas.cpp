#include "topics/vector_formulas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/number_format.h"
#include "topics/degrees.h"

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

namespace {

// Components are measured in units of a power of two near the largest of
// them: the squares then neither overflow nor underflow, and since the
// scaling is exact the digits are those of the plain sum of squares
// wherever that fits a double. The exponent is 0 for the zero vector and
// for one that is not finite.
int scale_exponent(std::initializer_list<double> components) {
    double largest = 0.0;
    for (const double c : components) largest = std::max(largest, std::fabs(c));
    return largest == 0.0 || !std::isfinite(largest) ? 0 : std::ilogb(largest);
}

// √(Σ c²) of the components scaled by 2^-exponent, summed in the order given.
double scaled_length(std::initializer_list<double> components, int exponent) {
    double sum = 0.0;
    for (const double c : components) sum += std::ldexp(c, -exponent) * std::ldexp(c, -exponent);
    return std::sqrt(sum);
}

// The length of the vector, whatever a double holds of it.
double length_of(std::initializer_list<double> components) {
    const int exponent = scale_exponent(components);
    return std::ldexp(scaled_length(components, exponent), exponent);
}

}  // namespace

Values to_polar(const Values& x) {
    const double i = x[polar::i], j = x[polar::j];
    const PlaneAngle a = plane_angle(i, j);
    Values r{};
    r[polar::magnitude] = length_of({j, i});
    r[polar::degrees] = a.degrees;
    r[polar::radians] = a.radians;
    return r;
}

Values to_rectangular(const Values& x) {
    const double angle = x[rect::angle];
    Values r{};
    r[rect::i] = topics::cos_degrees(angle) * x[rect::magnitude];
    r[rect::j] = topics::sin_degrees(angle) * x[rect::magnitude];
    return r;
}

Values sum_of_polar(const Values& x) {
    using namespace polar_sum;
    Values r{};
    r[first_x] = topics::cos_degrees(x[a1]) * x[m1];
    r[first_y] = topics::sin_degrees(x[a1]) * x[m1];
    r[second_x] = topics::cos_degrees(x[a2]) * x[m2];
    r[second_y] = topics::sin_degrees(x[a2]) * x[m2];
    r[sum_x] = r[first_x] + r[second_x];
    r[sum_y] = r[first_y] + r[second_y];
    r[magnitude] = length_of({r[sum_y], r[sum_x]});
    const PlaneAngle a = plane_angle(r[sum_x], r[sum_y]);
    r[degrees] = a.degrees;
    r[radians] = a.radians;
    r[determinant] = r[second_y] * r[first_x] - r[second_x] * r[first_y];
    // 1∠0 and -1∠90 make (1, -1): only two vectors of no length have no sum.
    r[given] = x[m1] != 0.0 || x[m2] != 0.0 ? 1.0 : 0.0;
    return r;
}

Values sum_of_rectangular(const Values& x) {
    using namespace rect_sum;
    const double total_x = x[second_x] + x[first_x], total_y = x[second_y] + x[first_y];
    const double xs[] = {x[first_x], x[second_x], total_x}, ys[] = {x[first_y], x[second_y], total_y};
    const std::size_t magnitude_slot[] = {m1, m2, m3}, degrees_slot[] = {degrees1, degrees2, degrees3},
                      radians_slot[] = {radians1, radians2, radians3};
    Values r{};
    for (std::size_t v = 0; v < 3; ++v) {
        r[magnitude_slot[v]] = length_of({ys[v], xs[v]});
        const PlaneAngle a = plane_angle(xs[v], ys[v]);
        r[degrees_slot[v]] = a.degrees;
        r[radians_slot[v]] = a.radians;
    }
    r[sum_x] = total_x;
    r[sum_y] = total_y;
    r[determinant] = x[second_y] * x[first_x] - x[second_x] * x[first_y];
    return r;
}

Values unit_of(const Values& v) {
    using namespace unit;
    const double length = length_of({v[t], v[z], v[y], v[x]});
    Values r{};
    if (length != 0.0)
        for (const std::size_t c : {x, y, z, t}) r[c] = v[c] / length;
    return r;
}

Values dot_and_cross(const Values& x) {
    using namespace dot_cross;
    Values r{};
    r[dot] = x[bz] * x[az] + x[by] * x[ay] + x[bx] * x[ax];
    r[i] = x[ay] * x[bz] - x[az] * x[by];
    r[j] = x[az] * x[bx] - x[ax] * x[bz];
    r[k] = x[ax] * x[by] - x[ay] * x[bx];
    // The cosine from the vectors in their own scales: a dot product or a
    // square beyond a double does not make the angle one.
    const int ea = scale_exponent({x[az], x[ay], x[ax]}), eb = scale_exponent({x[bz], x[by], x[bx]});
    const auto a = [&x, ea](std::size_t c) { return std::ldexp(x[c], -ea); };
    const auto b = [&x, eb](std::size_t c) { return std::ldexp(x[c], -eb); };
    const double length_a = scaled_length({x[az], x[ay], x[ax]}, ea);
    const double length_b = scaled_length({x[bz], x[by], x[bx]}, eb);
    r[a_magnitude] = std::ldexp(length_a, ea);
    r[b_magnitude] = std::ldexp(length_b, eb);
    const double scaled_dot = b(bz) * a(az) + b(by) * a(ay) + b(bx) * a(ax);
    // Parallel vectors can round a little past ±1, where the angle would be lost.
    r[cosine] = std::clamp(scaled_dot / (length_b * length_a), -1.0, 1.0);
    r[degrees] = std::acos(r[cosine]) * kDegreesPerRadian;
    return r;
}

bool makes_angle(const Values& r) {
    using namespace dot_cross;
    return r[b_magnitude] != 0.0 && r[a_magnitude] != 0.0;
}

std::string cross_product_text(const Values& r) {
    using namespace dot_cross;
    const double terms[] = {r[i], r[j], r[k]};
    if (!std::ranges::all_of(terms, [](double v) { return std::isfinite(v); })) return kNotFiniteText;
    constexpr char kUnits[] = {'i', 'j', 'k'};
    std::string text;
    for (std::size_t n = 0; n < 3; ++n) {
        if (terms[n] == 0.0) continue;
        const std::string term = c_format("%.2lf", terms[n]) + kUnits[n];
        if (n > 0) text += term[0] == '-' ? "  " : " + ";
        text += term;
    }
    return text;
}

}  // namespace vectors
