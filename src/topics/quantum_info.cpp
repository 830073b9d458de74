// The information screens of Quantum Physics: the experiments and ideas
// behind each formula.
#include "topics/quantum_info.h"

namespace {

// The figures repeat kWien and kStefanBoltzmann of quantum_formulas.h as text, so a change of
// either constant must be made here too. The sun example agrees with the formula: 0.002898 / 5800
// = 4.997e-7 m, or about 4997 angstroms.
constexpr std::string_view kSpectralRadiancy[] = {
    "SPECTRAL RADIANCY - Every body radiates light because of its",
    "temperature.  A black body, which absorbs all the light that",
    "falls on it, radiates a spectrum set by its temperature alone.",
    "Wien's displacement law says that the wavelength at which it",
    "radiates most is inversely proportional to its absolute",
    "temperature: the hotter the body, the bluer its light.",
    "The formula used is: Lamda(max) * T = Wiens Constant.",
    "Where Wiens constant = 2.898E-3 m-°K",
    "This function also calculates the Radiancy R(t).",
    "R = σ*T^4 is the power radiated per square meter of surface",
    "(σ = 5.67E-8 W/m²-°K^4).  The sun's surface, near 5800 °K,",
    "radiates most strongly near 5000 angstroms: blue-green light.",
    "end",
};

constexpr std::string_view kCompton[] = {
    "COMPTON SHIFT - In 1923 Arthur Compton aimed a beam of X-rays",
    "of one wavelength at a graphite target and measured the X-rays",
    "scattered at different angles.  Besides the first wavelength",
    "he found a second, longer one, and the shift grew with the",
    "scattering angle.",
    "A wave picture can not explain this: a light wave would make",
    "the electrons vibrate at its own frequency and send out the",
    "same wavelength again.  Compton treated the X-rays as particles",
    "(photons) of energy h*f and momentum h/lambda that collide with",
    "free electrons.  The photon gives part of its energy to the",
    "recoiling electron and leaves with less energy and so a longer",
    "wavelength.  The shift is shown in angstroms.",
    "The following formula calculates this shift in wavelength.",
    "Lambda = (h/(Mo*c))*(1-cos(theta))",
    "Where h=planks constant, Mo=rest mass, c=speed of light",
    "and theta equals the scattered angle.",
    "end",
};

constexpr std::string_view kUncertainty[] = {
    "THE UNCERTAINTY PRINCIPLE - Heisenberg showed that some pairs",
    "of quantities can not both be known exactly at the same",
    "instant.  The more precisely the position of a particle is",
    "measured, the less precisely its momentum can be known, and",
    "the reverse.  In the same way the energy of a state that",
    "lasts only a short time is not sharply defined.",
    "This is not a fault of the instruments: it comes from the",
    "wave nature of matter itself.",
    "Formulas Used: delta X * delta P >= h/(4*PIE)",
    "               delta E * delta T >= h/(4*PIE)",
    "where h/(4*PIE) = 5.273E-35 J*s.  Enter one uncertainty and",
    "the smallest possible value of the other one is calculated.",
    "end",
};

}  // namespace

// The array has static storage, so its lines outlive the call. The function itself, not its
// result, is put in the info field of the solver's description.
TextBlock spectral_radiancy_info() { return kSpectralRadiancy; }
TextBlock compton_info() { return kCompton; }
TextBlock uncertainty_info() { return kUncertainty; }
