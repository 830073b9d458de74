/*
 * Solves Coulomb's law for the chosen unknown and computes a point charge's field and voltage, a
 * plate capacitance and an inductance. Each function tests its divisor for zero and returns a
 * refusal before dividing. Nothing is stored between calls.
 */
#include "topics/electrostatics_formulas.h"

#include <cmath>

namespace electrostatics {

using solver::divide_by_zero;

Solved coulombs_law(std::size_t unknown, const Values& x) {
    using namespace coulomb;
    // Starts from the entries so that the caller gets all four values back, with only the
    // unknown's slot overwritten through r.
    Solved s{.results = x};
    Values& r = s.results;
    switch (unknown) {
    case charge2:
        if (x[charge1] == 0.0) return divide_by_zero();
        r[charge2] = (x[separation] * x[separation]) / (kCoulomb * x[charge1]) * x[force];
        break;
    case separation: {
        if (x[force] == 0.0) return divide_by_zero();
        // Charges of opposite sign with a positive force make this negative, and then no real
        // distance exists. Two charges of 1e-6 with 0.00899 N give 1, so 1 m.
        const double square = (kCoulomb / x[force]) * x[charge2] * x[charge1];
        // Written in the menu box colour, as the solver's other lines are.
        if (square < 0.0) return solver::note_line("Negative Square Root Error.", &ColourScheme::menu_box);
        r[separation] = std::sqrt(square);
        break;
    }
    default:
        if (x[separation] == 0.0) return divide_by_zero();
        r[force] = (kCoulomb * x[charge2] * x[charge1]) / (x[separation] * x[separation]);
    }
    return s;
}

Solved field_and_voltage(std::size_t, const Values& x) {
    using namespace point_charge;
    const double r = x[distance];
    if (r == 0.0) return divide_by_zero();
    Solved s;
    s.results[field] = x[charge] / ((kFourPiEpsilon * r) * r);
    // Uses the field just stored: dividing by r² and multiplying by r once leaves q/(4π εo r).
    s.results[voltage] = s.results[field] * r;
    return s;
}

Solved plate_capacitor(std::size_t, const Values& x) {
    using namespace capacitor;
    if (x[separation] == 0.0) return divide_by_zero();
    return solver::answer((kPermittivity / x[separation]) * x[area]);
}

Solved inductance(std::size_t, const Values& x) {
    using namespace coil;
    if (x[current] == 0.0) return divide_by_zero();
    return solver::answer((x[flux] / x[current]) * x[turns]);
}

}  // namespace electrostatics
