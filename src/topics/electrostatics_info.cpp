// The information screens of Electrostatics/Dynamics: what each law says,
// for a student meeting it for the first time.
#include "topics/electrostatics_info.h"

namespace {

constexpr std::string_view kCoulomb[] = {
    "COULOMBS LAW gives the force between two charged particles.",
    "The force depends only on the two charges and the distance",
    "between them, not on the mass or the size of the particles:",
    "doubling one charge doubles it, doubling the distance",
    "divides it by four.",
    "",
    "         q1 *                * q2",
    "            |<------ r ----->|",
    "",
    "Like charges repel and give a positive force; unlike charges",
    "attract, and a negative force means attraction.",
    "The formula used is:  Fe = k*(q1*q2)/r^2",
    "with q1, q2 in coulombs, r in meters and Fe in Newtons.  The",
    "constant k = 1/(4*π*εo) = 8.988e9 N*m²/C², that is,",
    "k contains the permittivity of free space.",
    "end",
};

constexpr std::string_view kFieldVoltage[] = {
    "ELECTRIC FIELD - A charged particle fills the space around it",
    "with an electric field that grows weaker with distance.  A",
    "second charge q placed in the field feels the force F = q*E",
    "and, by Newton's second law, is accelerated by it.",
    "The strength of the field of a point charge is found",
    "by the formula:  E = q/(4*π*εo*r²) where q = charge, εo",
    "= permittivity of free space (8.85e-12 F/m) and r = the",
    "distance from the charge to the point of interest.",
    "The VOLTAGE (electric potential) is the work needed per",
    "coulomb to bring a small test charge from very far away to a",
    "point at the distance r, in J/C (volts), from the charged",
    "particle. The formula V = q/(4*π*εo*r) is used to",
    "calculate it; for a point charge V = E*r.",
    "end",
};

// This text is all that its menu item offers, so it explains its own symbols below the equation.
// Like the other two blocks it closes with the line "end".
constexpr std::string_view kMagneticField[] = {
    "MAGNETIC FIELD - A magnetic field is a property of the space",
    "around a magnet or a current, just as the electric field is a",
    "property of the space around a charge.  The symmetry is not",
    "complete: electric charges exist on their own, but magnetic",
    "charges (a lone north or south pole) have never been observed.",
    "Magnetic fields come instead from moving charges: currents in",
    "wires, and the spin and orbits of the electrons in a magnet.",
    "In 1820 Hans Christian Oersted saw a compass needle swing when",
    "a current was switched on in a wire beside it: the first sign",
    "that electricity and magnetism are two sides of one force.",
    "A charge moving through the field feels a force at right",
    "angles to both its velocity and the field, B, in tesla.",
    "The defining equation for Magnetic Field:",
    "",
    "Fb = q v X B   where q=charge, v=velocity, X=cross",
    "                     Fb=force of field, B=Field vector",
    "end",
};

}  // namespace

// Descriptions store these functions by name in info, so the text is fetched by a call. The arrays
// have static storage, so a block that refers to one stays valid after the return.
TextBlock coulomb_info() { return kCoulomb; }
TextBlock field_voltage_info() { return kFieldVoltage; }
TextBlock magnetic_field_info() { return kMagneticField; }
