// Electrostatics/Dynamics and Optics through their catalogue names: each
// solver's formula on values a student would type, against values computed
// apart (python3, with the program's constants: k = 8.988e9, εo = 8.85e-12).
#include "catalogue_data_support.h"

namespace {

using catalogue_test::Case;

const Case kElectrostatics[] = {
    {"electrostatics.coulomb", "Force", {{"Charge Q1", 2e-6}, {"Charge", 3e-6}, {"Separation", 0.05}},
     {{"Force", 21.5712}, {"Electric force", 21.5712}, {"Charge Q1", 2e-6}, {"Charge Q2", 3e-6}}},
    {"electrostatics.coulomb", "Charge", {{"Charge Q1", 2e-6}, {"Separation", 0.05}, {"Force", 21.5712}},
     {{"Charge", 3e-6}, {"Charge Q2", 3e-6}}},
    {"electrostatics.coulomb", "Separation", {{"Charge Q1", 2e-6}, {"Charge", 3e-6}, {"Force", 10}},
     {{"Separation", 0.07343568614781236}}},
    {"electrostatics.coulomb", "Separation", {{"Charge Q1", 1e-6}, {"Charge", -1e-6}, {"Force", 1}},
     {}, {}, "Negative Square Root Error."},
    {"electrostatics.field", "", {{"Charge", 1e-9}, {"Distance", 0.5}},
     {{"Electric field", 35.96721877782946}, {"Electric potential", 17.98360938891473}}},
    {"electrostatics.capacitor", "", {{"Area", 0.02}, {"Distance between plates", 0.001}}, {{"Capacitance", 1.77e-10}}},
    {"electrostatics.capacitor", "", {{"Area", 0.02}, {"Distance between plates", 0}}, {}, {}, "divide by zero"},
    {"electrostatics.inductance", "", {{"Number of turns", 200}, {"Magnetic flux", 0.003}, {"Current", 1.5}},
     {{"Inductance", 0.4}}},
};

const Case kOptics[] = {
    {"optics.critical-angle", "", {{"Index of medium 1", 1.5}, {"Index of medium 2", 1.0}},
     {{"Critical angle", 0.7297276562269663}, {"Critical angle in degrees", 41.810314895778596}}},
    {"optics.critical-angle", "", {{"Index of medium 1", 1.0}, {"Index of medium 2", 1.33}}, {}, {},
     "Total reflection not possible if the\nindex of the material n1 the ray is\n"
     "leaving is less than or equal to\nthe index of the material n2."},
    {"optics.brewster", "", {{"Index of medium 1", 1.0}, {"Index of medium 2", 1.33}},
     {{"Brewster angle", 0.9260932955034623}, {"Brewster angle in degrees", 53.06123726771017}}},
    {"optics.interference", "", {{"Distance between slits", 1e-4}, {"Distance to screen", 1}, {"Wavelength", 5e-7}},
     {{"Angular displacement of max", 0.005000020833567711},
      {"Angular displacement of max in degrees", 0.28648009124091367},
      {"Angular displacement of min", 0.0025000026041739907},
      {"Angular displacement of min in degrees", 0.1432395979908846},
      {"Linear displacement of max", 0.005000062501171899},
      {"Linear displacement of min", 0.002500007812536621}}},
    {"optics.interference", "", {{"Distance between slits", 1e-4}, {"Distance to screen", 1}, {"Wavelength", 1e-4}},
     {}, {}, "Error in data - recheck and enter again"},
    {"optics.rayleigh", "Angular Separation", {{"Wavelength", 5.5e-7}, {"Lens diameter", 0.1}},
     {{"Angular Separation", 6.71e-6}, {"Angular separation in degrees", 0.0003844546805327824}},
     {"Wavelength in angstroms"}},
    {"optics.rayleigh", "Wavelength", {{"Angular Separation", 6.71e-6}, {"Lens diameter", 0.1}},
     {{"Wavelength", 5.5e-7}, {"Wavelength in angstroms", 5500}}, {"Angular separation in degrees"}},
    {"optics.rayleigh", "Lens diameter", {{"Wavelength", 5.5e-7}, {"Angular Separation", 6.71e-6}},
     {{"Lens diameter", 0.1}}, {"Wavelength in angstroms", "Angular separation in degrees"}},
    {"optics.speed-in-medium", "Speed of light in medium", {{"Index of Refraction", 1.33}},
     {{"Speed of light in medium", 225407863.15789473}}},
    {"optics.speed-in-medium", "Index of Refraction", {{"Speed of light in medium", 2.25e8}},
     {{"Index of Refraction", 1.3324109244444444}}},
};

TEST(CatalogueDataElectrostatics, EachSolverGivesTheValuesComputedApart) {
    for (const Case& c : kElectrostatics) catalogue_test::check_case(c);
}

TEST(CatalogueDataOptics, EachSolverGivesTheValuesComputedApart) {
    for (const Case& c : kOptics) catalogue_test::check_case(c);
}

}  // namespace
