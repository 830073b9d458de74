// Quantum Physics and Control Systems through their catalogue names: each
// solver's formula on values a student would type, against values computed
// apart (python3, with the program's constants: h = 6.6262e-34,
// h/4π = 5.273e-35, π = 3.14159265359).
#include "catalogue_data_support.h"

namespace {

using catalogue_test::Case;

const Case kQuantum[] = {
    {"quantum.radiancy", "", {{"Temperature", 5800}}, {{"Peak wavelength", 4996.551724137931}, {"Radiancy", 64164532.32}}},
    {"quantum.radiancy", "", {{"Temperature", 0}}, {}, {}, "divide by zero"},
    {"quantum.de-broglie", "", {{"Accelerating voltage", 100}}, {{"Wavelength", 1.226482854991938}}},
    {"quantum.compton", "", {{"Scattering angle", 90}}, {{"Wavelength shift", 0.024262202742093706}}},
    {"quantum.compton", "", {{"Scattering angle", 0}}, {{"Wavelength shift", 0}}},
    // Each quantity is had from its partner, whatever else is given.
    {"quantum.uncertainty", "Energy", {{"Time", 1e-9}, {"Location", 7}}, {{"Energy", 5.273e-26}}},
    {"quantum.uncertainty", "Time", {{"Energy", 1e-20}, {"Momentum", 7}}, {{"Time", 5.273e-15}}},
    {"quantum.uncertainty", "Location", {{"Momentum", 1e-24}, {"Time", 7}}, {{"Location", 5.273e-11}}},
    {"quantum.uncertainty", "Momentum", {{"Location", 1e-10}, {"Energy", 7}}, {{"Momentum", 5.273e-25}}},
    {"quantum.uncertainty", "Energy", {{"Time", 0}, {"Energy", 3}}, {}, {}, "divide by zero"},
};

const Case kControl[] = {
    {"control.overshoot", "", {{"Zeta", 0.5}}, {{"Zeta", 0.5}, {"Overshoot", 16.303353482156098}}},
    {"control.overshoot", "", {{"Zeta", 0}, {"Overshoot", 16.303}}, {{"Zeta", 0.5000044826552191}, {"Overshoot", 16.303}}},
    {"control.overshoot", "", {{"Zeta", 1.5}}, {}, {}, "Zeta must be between 0 and 1 (an underdamped system)."},
    {"control.settling-peak", "", {{"Zeta", 0.5}, {"Natural frequency", 2}},
     {{"Settling time", 4}, {"Peak time", 1.8137993642343373}}},
    {"control.settling-peak", "", {{"Zeta", 0.5}, {"Natural frequency", 0}}, {}, {}, "divide by zero"},
};

TEST(CatalogueDataQuantum, EachSolverGivesTheValuesComputedApart) {
    for (const Case& c : kQuantum) catalogue_test::check_case(c);
}

// Each quantity has the unit of the quantity solved for, whatever the
// prompt of its direction asks, and its menu item's name.
TEST(CatalogueDataQuantum, TheUncertaintyPrinciplesQuantitiesHaveTheirOwnUnits) {
    const solver::Description* d = catalogue_test::described("quantum.uncertainty");
    ASSERT_NE(d, nullptr);
    const std::pair<std::string_view, std::string_view> kUnits[] = {
        {"Energy", "J"}, {"Time", "s"}, {"Location", "m"}, {"Momentum", "kg·m/s"}};
    for (const auto& [name, unit] : kUnits) {
        const solver::Named* q = catalogue_test::named(d->inputs, name);
        ASSERT_NE(q, nullptr) << name;
        EXPECT_EQ(q->unit, unit) << name;
        EXPECT_EQ(d->menu->items[q->slot], name);
    }
}

TEST(CatalogueDataControl, EachSolverGivesTheValuesComputedApart) {
    for (const Case& c : kControl) catalogue_test::check_case(c);
}

}  // namespace
