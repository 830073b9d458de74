// The ideal gas law, for a student meeting it for the first time.
#include "topics/chemistry_info.h"

namespace {

// The two values of R are one constant in two units: 0.08206 times 101.3 joules per
// litre-atmosphere is about 8.31. The figure 0.08206 is typed into the text, so it must follow any
// change of kGasConstantLitreAtm.
constexpr std::string_view kIdealGasInfo[] = {
    "IDEAL GAS LAW - If you confine a gas to a box and the density",
    "is low, its pressure, volume, amount and temperature are tied",
    "together by one simple relation, the ideal gas law:",
    "pV=nRT where p = pressure, V = Volume, n = number of moles of gas",
    "             R = gas constant = 8.31 J/mol· K",
    "             T = temperature in Kelvins",
    "The solver takes R in other units, 0.08206 L·atm/(mol·K), for",
    "pressure in atmospheres and volume in liters.  Gases of low",
    "density obey the law well, and every gas approaches it when its",
    "molecules are so far apart that their size and pull don't count.",
    "end",
};

}  // namespace

TextBlock ideal_gas_info() { return kIdealGasInfo; }
