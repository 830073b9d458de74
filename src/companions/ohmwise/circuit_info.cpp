/*
 * Keeps the help texts of the circuit solvers as arrays of screen lines and hands each one out
 * through a plain function. The descriptions in ohmwise_menu.cpp store those functions in their
 * info field and not the texts themselves. The arrays have static storage, so a block that refers
 * to them stays valid for the whole run. Each text closes with a line reading "end". The words
 * repeat formulas, limits and input rules that are carried out elsewhere, so a change there has to
 * be made here too.
 */
#include "companions/ohmwise/circuit_info.h"

namespace ohmwise {

namespace {

constexpr std::string_view kOhmsLaw[] = {
    "OHM'S LAW: the current I through a resistor is proportional",
    "to the voltage V across it, V = I*R.  The constant R is the",
    "resistance, in Ohms (Ω): one Volt drives one Ampere through",
    "one Ohm.  Knowing two of V, I and R gives the third:",
    "I = V / R and R = V / I.",
    "The law holds for resistors, wires and most metals at a",
    "steady temperature; lamps, diodes and transistors do not",
    "follow it, and for them V / I changes with the current.",
    "A negative voltage or current only says that it points the",
    "other way round the circuit; a resistance is never negative.",
    "end",
};

// One text serves the three power solvers. The square explains the heat: 2 A through 10 Ohms gives
// 40 W and 4 A gives 160 W.
constexpr std::string_view kPower[] = {
    "ELECTRIC POWER is the energy a part of a circuit turns into",
    "heat, light or work each second, in Watts (W = J/s).",
    "A current I flowing through a voltage V delivers P = V*I.",
    "With Ohm's law V = I*R the same power can be written from",
    "any two of V, I and R:",
    "   P = V*I     P = I²*R     P = V²/R",
    "So doubling the current through a resistor gives it four",
    "times the heat to get rid of.  A resistor's power rating",
    "(1/4 W, 1/2 W ...) must be above the power it takes, or it",
    "overheats.",
    "end",
};

// The last two lines state the input rule that kMaxResistors and the resistor prompts carry out,
// so they change together. For 100, 220 and 330 Ohms the total is 650 Ohms, and 6.5 V across them
// divides into 1, 2.2 and 3.3 V.
constexpr std::string_view kSeries[] = {
    "RESISTORS IN SERIES stand one after the other, so the same",
    "current flows through each of them.  The voltages across",
    "them add up, and so do the resistances:",
    "   Rs = R1 + R2 + ... + Rn",
    "The total is always larger than the largest resistor.",
    "Each resistor takes a share of the voltage in proportion to",
    "its resistance: the larger resistor has the larger voltage.",
    "Type the resistances one by one; a 0 after R2 ends the list",
    "(at most nine).",
    "end",
};

// 100 and 300 Ohms give 30000 / 400 = 75 Ohms, less than the smaller one.
constexpr std::string_view kParallel[] = {
    "RESISTORS IN PARALLEL stand side by side between the same two",
    "points, so each has the same voltage across it.  The currents",
    "through them add up, and so do their conductances 1/R:",
    "   1/Rp = 1/R1 + 1/R2 + ... + 1/Rn",
    "The total is always smaller than the smallest resistor; two",
    "equal resistors in parallel give half the value of one, and",
    "for two resistors Rp = R1*R2 / (R1 + R2).",
    "Type the resistances one by one; a 0 after R2 ends the list",
    "(at most nine).",
    "end",
};

// With 12 V, R1 = 1000 and R2 = 2000 Ohms the output is 8 V. A load of 2000 Ohms across R2 halves
// the lower resistance and pulls the output down to 6 V.
constexpr std::string_view kDivider[] = {
    "A VOLTAGE DIVIDER is two resistors in series across a voltage",
    "Vin.  The output is taken across the lower resistor R2:",
    "   Vout = Vin * R2 / (R1 + R2)",
    "The same current I = Vin / (R1 + R2) flows through both, and",
    "each takes a share of the voltage in proportion to its",
    "resistance.  Vout is always between 0 and Vin.",
    "The formula holds when nothing draws current from the output;",
    "a load across R2 lowers Vout, little when the load's",
    "resistance is far larger than R2.",
    "end",
};

// The percentages are 1 - e^-n after n time constants: e^-5 is 0.0067, which leaves 99.3 %.
constexpr std::string_view kRc[] = {
    "THE RC TIME CONSTANT τ = R*C tells how fast a capacitor C",
    "charges or discharges through a resistor R.  With R in Ohms",
    "and C in Farads, τ is in seconds.",
    "After one τ a charging capacitor has reached 63.2 % of its",
    "final voltage, after 2τ 86.5 %, after 3τ 95.0 %, and after",
    "5τ 99.3 %: within 1 %, which is taken as fully charged.",
    "A discharging capacitor falls to 36.8 % in each τ.",
    "end",
};

constexpr std::string_view kRl[] = {
    "THE RL TIME CONSTANT τ = L / R tells how fast the current in",
    "a coil of inductance L rises or falls through a resistance R.",
    "With L in Henries and R in Ohms, τ is in seconds.",
    "A coil opposes every change of its current, so when a voltage",
    "is switched on the current climbs to 63.2 % of its final",
    "value V/R after one τ, and to within 1 % of it after 5τ.",
    "The larger the resistance, the sooner the current settles.",
    "end",
};

constexpr std::string_view kCharging[] = {
    "A CHARGING CAPACITOR: a capacitor C, empty at t = 0, is",
    "charged from a supply Vs through a resistor R.  Its voltage",
    "rises quickly at first and then ever more slowly:",
    "   Vc = Vs * (1 - e^(-t/RC))",
    "while the current falls from Vs/R towards zero:",
    "   I = (Vs / R) * e^(-t/RC)",
    "At every moment the supply's voltage is shared: Vs = Vc + I*R.",
    "τ = R*C is the time constant; at t = τ the capacitor holds",
    "63.2 % of the supply voltage.  The time t is in seconds from",
    "the moment the switch closes.",
    "end",
};

constexpr std::string_view kResonance[] = {
    "LC RESONANCE: a coil L and a capacitor C together pass their",
    "energy back and forth, from the capacitor's electric field to",
    "the coil's magnetic field and back, at one frequency:",
    "   f = 1 / (2π √(L*C))",
    "With L in Henries and C in Farads, f is in Hertz.  The",
    "angular frequency is w = 2π f = 1 / √(L*C) in radians per",
    "second, and one oscillation takes T = 1 / f seconds.",
    "At this frequency the coil's and the capacitor's reactances",
    "are equal; radio tuners pick a station this way.",
    "end",
};

}  // namespace

TextBlock ohms_law_info() { return kOhmsLaw; }
TextBlock power_info() { return kPower; }
TextBlock series_info() { return kSeries; }
TextBlock parallel_info() { return kParallel; }
TextBlock divider_info() { return kDivider; }
TextBlock rc_info() { return kRc; }
TextBlock rl_info() { return kRl; }
TextBlock charging_info() { return kCharging; }
TextBlock resonance_info() { return kResonance; }

}  // namespace ohmwise
