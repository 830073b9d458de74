#include "topics/electrostatics_formulas.h"

#include "topics/magnitudes.h"
#include "topics/wide.h"

namespace electrostatics {

using solver::divide_by_zero;
using topics::first_negative;
using topics::kNegativeDistance;
using topics::Wide;

Solved coulombs_law(std::size_t unknown, const Values& x) {
    using namespace coulomb;
    // The unknown's slot may hold a value of an earlier pass: only a typed separation counts.
    if (unknown != separation)
        if (auto refused = first_negative({{x[separation], kNegativeDistance}})) return *refused;
    Solved s{.results = x};
    Values& r = s.results;
    const Wide charges = Wide(x[charge2]) * x[charge1], square_of_r = Wide(x[separation]) * x[separation];
    switch (unknown) {
    case charge2:
        if (x[charge1] == 0.0) return divide_by_zero();
        r[charge2] = (square_of_r / (Wide(kCoulomb) * x[charge1]) * x[force]).value();
        break;
    case separation: {
        if (x[force] == 0.0) return divide_by_zero();
        const Wide square = Wide(kCoulomb) / x[force] * charges;
        // Written in the menu box colour, as the solver's other lines are.
        if (square.mantissa < 0.0) return solver::note_line("Negative Square Root Error.", &ColourScheme::menu_box);
        r[separation] = sqrt(square).value();
        break;
    }
    default:
        if (x[separation] == 0.0) return divide_by_zero();
        r[force] = (Wide(kCoulomb) * charges / square_of_r).value();
    }
    return s;
}

Solved field_and_voltage(std::size_t, const Values& x) {
    using namespace point_charge;
    const double r = x[distance];
    if (auto refused = first_negative({{r, kNegativeDistance}})) return *refused;
    if (r == 0.0) return divide_by_zero();
    // V first, and E = V / r from it: q / (4π εo r²) alone would lose V
    // wherever r² underflows.
    const Wide v = Wide(x[charge]) / (Wide(kFourPiEpsilon) * r);
    Solved s;
    s.results[field] = (v / r).value();
    s.results[voltage] = v.value();
    return s;
}

Solved plate_capacitor(std::size_t, const Values& x) {
    using namespace capacitor;
    if (auto refused = first_negative({{x[area], topics::kNegativeArea}, {x[separation], kNegativeDistance}}))
        return *refused;
    if (x[separation] == 0.0) return divide_by_zero();
    return solver::answer((Wide(kPermittivity) / x[separation] * x[area]).value());
}

Solved inductance(std::size_t, const Values& x) {
    using namespace coil;
    if (x[current] == 0.0) return divide_by_zero();
    return solver::answer((Wide(x[flux]) / x[current] * x[turns]).value());
}

}  // namespace electrostatics
