// The formulas of Chemistry as plain functions, and the information text of
// the ideal gas law; the expected values were worked out apart (python3).
#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "info_block_check.h"
#include "formula_values.h"
#include "topics/chemistry_formulas.h"
#include "topics/chemistry_info.h"

namespace {

using namespace chemistry;
using solver::Values;

// Calls the chemistry formula functions directly, without menus or screen, and compares what they
// return with fixed numbers. A row of the table names a function, the slot to solve for and the
// full set of slot values, with 0 in the unknown's own slot. One loop runs the rows that yield a
// plain answer. The tests after it take up second results, refusals by message, division by zero,
// the gas table and the information text.
struct Case {
    const char* what;
    Solved (*formula)(std::size_t, const Values&);
    std::size_t unknown;
    Values x;
    double expected;
    double tolerance;
};

void expect_answers(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Solved s = c.formula(c.unknown, c.x);
        ASSERT_TRUE(s.has(0));
        EXPECT_NEAR(s.results[0], c.expected, c.tolerance);
    }
}

// One answer in slot 0 (the real gas's for van der Waals).
TEST(ChemistryFormulas, Answers) {
    const double co2_real = 22.124076465057975;  // 24.618 / 0.9573 - 3.592
    const Case cases[] = {
        {"ideal gas V, 1 atm, 1 mol, 273.15 K", ideal_gas_law, ideal_gas::volume, v({1, 0, 1, 273.15}),
         22.414688999999996, 1e-12},
        {"ideal gas T, 1 atm, 22.414 L, 1 mol", ideal_gas_law, ideal_gas::temperature, v({1, 22.414, 1, 0}),
         273.14160370460644, 1e-10},
        {"ideal gas P, 22.4 L, 1 mol, 273 K", ideal_gas_law, ideal_gas::pressure, v({0, 22.4, 1, 273}),
         1.00010625, 1e-12},
        {"ideal gas n, 1 atm, 22.4 L, 273 K", ideal_gas_law, ideal_gas::moles, v({1, 22.4, 0, 273}),
         0.9998937612878632, 1e-12},
        {"CO2 real pressure, 1 L, 1 mol, 300 K", van_der_waals, vdw::pressure, v({0, 300, 1, 1, 3.592, 0.0427}),
         co2_real, 1e-12},
        {"CO2 real temperature back from that pressure", van_der_waals, vdw::temperature,
         v({co2_real, 0, 1, 1, 3.592, 0.0427}), 300.0, 1e-10},
        {"He real pressure, 2 L, 0.5 mol, 100 K", van_der_waals, vdw::pressure, v({0, 100, 2, 0.5, 0.034, 0.0237}),
         2.0616025859467344, 1e-12},
        {"rms of nitrogen, 28 kg/kmol at 300 K", rms_velocity, rms::velocity, v({0, 28, 300}), 516.9640081420424,
         1e-9},
        {"molar mass back from 516.964 m/s", rms_velocity, rms::molar_mass, v({516.9640081420424, 0, 300}), 28.0,
         1e-9},
        {"temperature back from 516.964 m/s and 28", rms_velocity, rms::temperature,
         v({516.9640081420424, 28, 0}), 300.0, 1e-9},
    };
    expect_answers(cases);
}

// A result that a double holds is had, whatever the middle steps would be.
TEST(ChemistryFormulas, MiddleStepsNeitherOverflowNorUnderflow) {
    const Case cases[] = {
        // R T n beyond a double, R T n / V not
        {"ideal gas P of a hot crowd in a huge box", ideal_gas_law, ideal_gas::pressure, v({0, 1e300, 1e10, 1e300}),
         8.206e8, 1e-6},
        {"ideal gas n with V P beyond a double", ideal_gas_law, ideal_gas::moles, v({1e300, 1e300, 0, 1e300}),
         1.2186205215695832e301, 1e286},
        // √(3 / 1e-300 · 8.3145 · 1e300 · 1000)
        {"rms of a featherweight gas at 1e300 K", rms_velocity, rms::velocity, v({0, 1e-300, 1e300}),
         1.5793511325857844e302, 1e287},
        {"CO2 real temperature with P (V - nb) beyond a double", van_der_waals, vdw::temperature,
         v({1e300, 0, 1e10, 1e10, 3.592, 0.0427}), 1.1665854252985620e301, 1e286},
        {"molar mass with Urms² below a double", rms_velocity, rms::molar_mass, v({1e-200, 0, 1e-300}),
         2.49435e104, 1e89},
    };
    expect_answers(cases);
}

// A zero divisor is told, never answered with 0.
TEST(ChemistryFormulas, AZeroDivisorIsTold) {
    const Case cases[] = {
        {"ideal gas P without a volume", ideal_gas_law, ideal_gas::pressure, v({0, 0, 1, 273}), 0, 0},
        {"ideal gas V without a pressure", ideal_gas_law, ideal_gas::volume, v({0, 1, 1, 273}), 0, 0},
        {"ideal gas n without a temperature", ideal_gas_law, ideal_gas::moles, v({1, 1, 0, 0}), 0, 0},
        {"ideal gas T without moles", ideal_gas_law, ideal_gas::temperature, v({1, 1, 0, 0}), 0, 0},
        {"molar mass without a velocity", rms_velocity, rms::molar_mass, v({0, 0, 300}), 0, 0},
    };
    for (const Case& c : cases) {
        const Solved s = c.formula(c.unknown, c.x);
        EXPECT_GT(s.by_zero_boxes, 0) << c.what;
        EXPECT_FALSE(s.has(0)) << c.what;
    }
}

// An absolute temperature, a pressure, a volume or a number of moles typed
// negative is refused in words (the ideal gas gave -73.117 K, van der Waals
// -16.426 K); the rms solver keeps its own line.
TEST(ChemistryFormulas, NegativeMagnitudesAreRefusedInWords) {
    struct Refusal {
        const char* what;
        Solved (*formula)(std::size_t, const Values&);
        std::size_t unknown;
        Values x;
        std::string_view message;
    } refusals[] = {
        {"ideal T from P -1", ideal_gas_law, ideal_gas::temperature, v({-1, 6, 1, 0}),
         "The pressure can not be negative."},
        {"ideal P from V -6", ideal_gas_law, ideal_gas::pressure, v({0, -6, 1, 300}), "A volume can not be negative."},
        {"ideal V from n -1", ideal_gas_law, ideal_gas::volume, v({1, 0, -1, 300}),
         "The number of moles can not be negative."},
        {"ideal n from T -300", ideal_gas_law, ideal_gas::moles, v({1, 1, 0, -300}),
         "The absolute temperature can not be negative."},
        {"CO2 T from P -5", van_der_waals, vdw::temperature, v({-5, 0, 1, 1, 3.592, 0.0427}),
         "The pressure can not be negative."},
        {"CO2 P at T -300", van_der_waals, vdw::pressure, v({0, -300, 1, 1, 3.592, 0.0427}),
         "The absolute temperature can not be negative."},
        {"molar mass from a negative rms velocity", rms_velocity, rms::molar_mass, v({-5, 0, 300}),
         "The rms velocity can not be negative."},
        {"energy change of a negative volume", energy_change, 0, v({-1, 2, 1, 0}), "A volume can not be negative."},
        {"energy change at a negative pressure", energy_change, 0, v({1, 2, -1, 0}),
         "The pressure can not be negative."},
    };
    for (const Refusal& r : refusals) EXPECT_EQ(r.formula(r.unknown, r.x).message, r.message) << r.what;
}

TEST(ChemistryFormulas, VanDerWaalsGivesTheIdealGasBesideTheRealOne) {
    const Solved p = van_der_waals(vdw::pressure, v({0, 300, 1, 1, 3.592, 0.0427}));
    EXPECT_NEAR(p.results[vdw::ideal_pressure], 24.618, 1e-12);
    const Solved t = van_der_waals(vdw::temperature, v({22.124076465057975, 0, 1, 1, 3.592, 0.0427}));
    EXPECT_NEAR(t.results[vdw::ideal_temperature], 269.60853601094294, 1e-10);
}

// No volume for the pressure, no moles for the temperature: a zero divisor.
// A volume no larger than the molecules' own (n·b) has no answer.
TEST(ChemistryFormulas, VanDerWaalsGuards) {
    for (const auto& [unknown, x] : {std::pair{vdw::pressure, v({0, 300, 0, 1, 3.592, 0.0427})},
                                     std::pair{vdw::temperature, v({10, 0, 1, 0, 3.592, 0.0427})}}) {
        const Solved s = van_der_waals(unknown, x);
        EXPECT_GT(s.by_zero_boxes, 0);
        EXPECT_FALSE(s.has(vdw::real) || s.has(vdw::ideal_of(unknown)));
    }
    for (const auto& [unknown, x] : {std::pair{vdw::pressure, v({0, 300, 0.0427, 1, 3.592, 0.0427})},
                                     std::pair{vdw::pressure, v({0, 300, 0.04, 1, 3.592, 0.0427})},
                                     std::pair{vdw::temperature, v({10, 0, 0, 1, 3.592, 0.0427})}})
        EXPECT_EQ(van_der_waals(unknown, x).message, "The volume must exceed n·b (moles times b).");
}

TEST(ChemistryFormulas, RmsVelocityGuards) {
    EXPECT_EQ(rms_velocity(rms::velocity, v({0, 0, 300})).by_zero_boxes, 1);
    constexpr std::string_view kNegative = "Molar mass and temperature can not be negative.";
    // One value is negative at a time, so each sign has to be looked at by itself.
    EXPECT_EQ(rms_velocity(rms::velocity, v({0, -28, 300})).message, kNegative);
    EXPECT_EQ(rms_velocity(rms::velocity, v({0, 28, -300})).message, kNegative);
    EXPECT_EQ(rms_velocity(rms::molar_mass, v({500, 0, -300})).message, kNegative);
    EXPECT_EQ(rms_velocity(rms::temperature, v({500, -28, 0})).message, kNegative);
}

// Work is -P·(V2 - V1), from slots V1, V2, P and heat. Expanding from 1 to 2 L at 1 atm gives -1
// L·atm, times 101.3 is -101.3 J, and with no heat that is the whole change.
TEST(ChemistryFormulas, EnergyChange) {
    const Solved s = energy_change(0, v({1, 2, 1, 0}));
    EXPECT_DOUBLE_EQ(s.results[energy::work_litre_atm], -1.0);
    EXPECT_DOUBLE_EQ(s.results[energy::work_joules], -101.3);
    EXPECT_DOUBLE_EQ(s.results[energy::change], -101.3);
    const Solved compressed = energy_change(0, v({3, 1, 2, 50}));  // 4 L·atm of work done on the gas, 50 J of heat
    EXPECT_DOUBLE_EQ(compressed.results[energy::work_litre_atm], 4.0);
    EXPECT_NEAR(compressed.results[energy::work_joules], 405.2, 1e-12);
    EXPECT_NEAR(compressed.results[energy::change], 455.2, 1e-12);
}

// The index is the gas menu's item number less one, so item 10, CO2, is kGases[9]. Moving an entry
// changes which constants a menu choice gets. The blanks around a name belong to the text.
TEST(ChemistryFormulas, GasTableInMenuOrder) {
    ASSERT_EQ(std::size(kGases), 14u);
    EXPECT_EQ(kGases[0].menu_text, " He ");
    EXPECT_EQ(kGases[9].menu_text, " CO2 ");
    EXPECT_DOUBLE_EQ(kGases[9].a, 3.592);
    EXPECT_DOUBLE_EQ(kGases[9].b, 0.0427);
    EXPECT_EQ(kGases[12].menu_text, " H20 ");
    EXPECT_EQ(kGases[13].menu_text, "C3H8");
    EXPECT_DOUBLE_EQ(kGases[13].a, 8.664);
    EXPECT_DOUBLE_EQ(kGases[13].b, 0.0844);
}

TEST(ChemistryInfo, IdealGasBlock) {
    expect_info_block(
        {"Ideal Gas Law", ideal_gas_info, 10, 65, "IDEAL GAS LAW - If you confine a gas to a box and the density",
         {"pV=nRT where p = pressure, V = Volume, n = number of moles of gas",
          "             R = gas constant = 8.31 J/mol· K", "             T = temperature in Kelvins"}});
}

}  // namespace
