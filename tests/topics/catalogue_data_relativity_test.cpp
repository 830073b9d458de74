// Relativity through its catalogue names: each solver's formula on values a
// student would type, against values computed apart (python3, with
// γ = 1/√(1 - v²/c²) and c = 299792458 m/s).
#include "catalogue_data_support.h"

namespace {

using catalogue_test::Case;

constexpr double kC = 299792458.0;

const Case kRelativity[] = {
    {"relativity.kinetic-energy", "", {{"Velocity", 0.6 * kC}, {"Rest mass", 1}},
     {{"Kinetic energy", 2.246887946842044e16}}},
    {"relativity.kinetic-energy", "", {{"Velocity", 100}, {"Rest mass", 2}}, {{"Kinetic energy", 10000}}},
    {"relativity.kinetic-energy", "", {{"Velocity", kC}, {"Rest mass", 2}}, {}, {},
     "Greater than or equal to speed of light.\nUse a different function."},
    {"relativity.momentum", "", {{"Velocity", 0.6 * kC}, {"Rest mass", 1}}, {{"Momentum", 224844343.49999997}}},
    {"relativity.lorentz", "", {{"Velocity", 0.8 * kC}}, {{"Lorentz factor", 5.0 / 3.0}, {"Speed parameter", 0.8}}},
    {"relativity.lorentz", "", {{"Velocity", kC}}, {}, {}, "Velocity out of range"},
    {"relativity.mass", "", {{"Rest mass", 2}, {"Velocity", 0.6 * kC}},
     {{"Lorentz factor", 1.25}, {"Speed parameter", 0.6}, {"Relativistic mass", 2.5}}},
    {"relativity.dilation", "", {{"Time in S", 1}, {"Velocity", 0.6 * kC}, {"Position in S", 1000}},
     {{"Lorentz factor", 1.25}, {"Speed parameter", 0.6}, {"Time in S'", 1.249997498269286},
      {"Position in S'", -224843093.49999997}}},
    {"relativity.velocity-addition", "",
     {{"Velocity of the moving object", 0.5 * kC}, {"Velocity of the frame moving away", 0.5 * kC}},
     {{"Velocity relative to frame S", 239833966.4}}},
    {"relativity.total-energy", "", {{"Rest mass", 1}, {"Velocity", 0.6 * kC}}, {{"Total energy", 1.123443973421022e17}}},
    {"relativity.velocity-3d", "",
     {{"Velocity of the moving frame", 0.5 * kC}, {"Velocity in x", 0.3 * kC}, {"Velocity in y", 0.2 * kC},
      {"Velocity in z", 0.1 * kC}},
     {{"Velocity in x relative to S'", -70539401.88235295}, {"Velocity in y relative to S'", 61088913.99787749},
      {"Velocity in z relative to S'", 30544456.998938747}}},
    {"relativity.doppler", "", {{"Source velocity", 0.1 * kC}, {"Measured frequency", 1e9}},
     {{"Proper frequency", 1105541596.7851334}, {"Transverse Doppler frequency", 1.1e9}}},
    {"relativity.acceleration", "",
     {{"Velocity of the moving frame", 0.5 * kC}, {"Velocity of the particle", 0.2 * kC}, {"Acceleration", 10}},
     {{"Relativistic acceleration", 8.909726376383112}}},
};

TEST(CatalogueDataRelativity, EachSolverGivesTheValuesComputedApart) {
    for (const Case& c : kRelativity) catalogue_test::check_case(c);
}

}  // namespace
