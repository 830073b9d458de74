// Electrostatics, Quantum Physics and Control Systems: each solver as the
// user sees it after one calculation, the work area compared as one block.
// Positions as the solvers' paragraphs give them; the numbers worked out
// independently (see the formula tests).
#include "topic_test_support.h"
#include "registers/panel.h"
#include "topics/control_systems.h"
#include "topics/electrostatics.h"
#include "topics/quantum.h"
#include "topics/topic_menu.h"
#include "winkit/input.h"

namespace {

struct Screen {
    const char* name;
    const TopicMenu& (*topic)();
    std::string_view item;  // the solver's item in the topic menu
    int downs;              // then in its variable menu
    const char* keys;       // after them
    const char* block;  // rows 5 to 18 from column 1, over the save dialogue
};

const Screen kScreens[] = {
    {"Coulomb, the force between two microcoulombs 1 m apart", &electrostatics_topic, "Coulombs Law", 2,
     "\r1e-6\r1e-6\r1\r",
     R"(
   Coulombs Law: This selection uses the formula      ╔══════════════════╗
   Fe = k * q1*q2/r^2   where k = 8.988e9 N ∙ m²/C²   ║ SOLVE FOR FORCE  ║
   Any variable can be solved for.                    ╚══════════════════╝


   Enter charge of point one (in coulombs)  : 1e-6 coulombs
   Enter charge of point two (in coulombs)  : 1e-6 coulombs
   Enter distance between them (in meters)  : 1 m


   Electric Force   : 8.988e-003 N
   Separation       : 1.000 meters
   Charge Q1        : 1.000e-006 coulombs
   Charge Q2        : 1.000e-006 coulombs
)"},
    {"Coulomb, separation of unlike charges: no real root", &electrostatics_topic, "Coulombs Law", 1,
     "\r1e-6\r-1e-6\r1\r",
     R"(
   Coulombs Law: This selection uses the formula   ╔═══════════════════════╗
   Fe = k * q1*q2/r^2   where k = 8.988e9 N ∙ m²/C²║ SOLVE FOR SEPARATION  ║
   Any variable can be solved for.                 ╚═══════════════════════╝


   Enter charge of point one (in coulombs)  : 1e-6 coulombs
   Enter charge of point two (in coulombs)  : -1e-6 coulombs

   Enter Force between them  (in Newtons)   : 1 N



                        Negative Square Root Error.

)"},
    {"field and voltage of 1 nC at 1 m", &electrostatics_topic, "Electric Field & Voltage Potential", 0, "1e-9\r1\r",
     R"(
    Calculation of electric field and voltage at x
    distance from a charged point particle, it assumes
    free space.


    Enter charge        : 1e-9 coulombs
    Distance   (meters) : 1 meters


    Electric Field  : 8.992 N/C
    Voltage         : 8.992 J/C



)"},
    {"plate capacitor of 1 m² at 1 mm", &electrostatics_topic, "Parallel Plate Capacitor", 0, "1\r0.001\r",
     R"(
    This function calculates a Parallel Plate Capacitor
    A is in meters² and d is the distance between plates.
    The formula used is:  C = εoA/d


    Enter area  (m²)   : 1 m²
    Distance in meters : 0.001 m
    Capacitance  : 8.850e-009 F






)"},
    {"inductance of 100 turns", &electrostatics_topic, "Inductance Defined", 0, "100\r0.01\r2\r",
     R"(
    This function calculates inductance by definition.
    The formula used is: L=NΦ/i where N=turns,i=current
    Φ = Magnetic Flux, L=inductance.


    Enter Number of Turns   : 100 turns
    Magnetic Flux           : 0.01 T∙m²
    Current (in amps)       : 2 Amps

    Inductance              : 0.500 Henries




)"},
    {"the sun at 5800 °K", &quantum_topic, "Spectral Radiancy", 0, "5800\r",
     R"(


    Enter temperature of black body in Kelvin : 5800 °K







         Lamda_max :  4.997e+003 Angstroms
         Radiancy  :  6.416e+007 W/m²


)"},
    {"de Broglie at 100 V", &quantum_topic, "De Broglie wavelength of electron as f(V)", 0, "100\r",
     R"(
         This function calculates the De Broglie wavelength of an
         electron which is accelerated by a potential V.
         Formula: lambda = h/√(2*Mo*e*V)




         Enter Accelerating Voltage (Volts) : 100 V


         Lambda     :  1.226 Angstroms



)"},
    {"Compton shift at 90°", &quantum_topic, "Compton Shift", 0, "90\r",
     R"(
                             --- COMPTONS SHIFT ---

    Enter shift of photons (deg)   : 90 °







         Lambda     :  0.024 Angstroms



)"},
    {"energy uncertainty over 1 ns", &quantum_topic, "Uncertainty Principle (simple)", 0, "\r1e-9\r",
     R"(

         █ THE UNCERTAINTY PRINCIPLE █           ╔═════════════════════╗
                                                 ║ Energy Uncertainty  ║
                                                 ╚═════════════════════╝


         Enter Time Uncertainty (secs) : 1e-9 secs


         Uncertainty in E >= 5.273e-026 Joules




)"},
    {"zeta from a 16.303 % overshoot", &control_systems_topic, "Overshoot Percent - OS%", 0, "0\r16.303\r",
     R"(

                       Solve for either zeta or Overshoot.

         Equation Used: OS% = 100*e^(-π*zeta/sqrt(1-zeta^2))

    Enter Zeta  : 0
    Enter 0 to solve for zeta
    Overshoot % : 16.303 %


         Zeta      :  0.500
         Overshoot :  16.303 %


)"},
    {"settling and peak time, zeta 0.5, wn 2", &control_systems_topic, "Settling Time/Peak", 0, "0.5\r2\r",
     R"(

                    Solve for Settling Time and Time to peak

         Equations used:  2nd order approx:  Ts=4/(zeta*natural_freq)
                          Tp = π/(wn*sqrt(1-zeta^2))

    Enter Zeta        : 0.5
    Natural Freq (wn) : 2

         Settling time (ts) :  4.000 secs
         Peak time     (tp) :  1.814 secs



)"},
};

class ElectroQuantumControlScreens : public ScriptedTest {};

TEST_F(ElectroQuantumControlScreens, EachSolverAfterOneCalculation) {
    for (const Screen& s : kScreens) {
        choose_item(s.item);
        for (int i = 0; i < s.downs; ++i) pc.extended(key::down);
        pc.type(s.keys);
        pc.check([&] { EXPECT_EQ(work_area(), s.block + 1 + std::string(kSaveMenuRows)) << s.name; });
        run([&] { run_topic_menu(s.topic()); });
    }
}

// A pass that ends in an error offers the value of the last pass of the
// visit that had one (0.0 before any), as Coulomb's law does.
TEST_F(ElectroQuantumControlScreens, AnErrorPassOffersTheLastResultOfTheVisit) {
    struct Offered {
        const char* name;
        const char* item;
        const char* keys;  // a pass, New values, a pass without a result, Save 3
        double saved;
    } cases[] = {
        {"field and voltage", "Electric Field & Voltage Potential", "1e-9\r1\rn1e-9\r0\r s3\r", 8.991804694456771},  // 1e-9 / 1.1121237993708601e-10
        {"plate capacitor", "Parallel Plate Capacitor", "1\r0.001\rn5\r0\r s3\r", 8.85e-9},
        {"inductance", "Inductance Defined", "100\r0.01\r2\rn1\r1\r0\r s3\r", 0.5},
        {"field and voltage, no pass had one", "Electric Field & Voltage Potential", "1e-9\r0\r s3\r", 0.0},
    };
    for (const Offered& c : cases) {
        registers()[3] = -1.0;
        choose_item(c.item);
        pc.type(c.keys);
        run([] { ::run_topic_menu(electrostatics_topic()); });
        EXPECT_NEAR(registers()[3], c.saved, 1e-15) << c.name;
    }
}

}  // namespace

namespace {

class CoulombPasses : public ScriptedTest {};

TEST_F(CoulombPasses, ASecondPassForAnotherUnknownAsksForEveryOtherValue) {
    // Force first, then New values and Charge: Q1, the separation and the force are asked.
    choose_item("Coulombs Law");
    pc.extended(key::down);
    pc.extended(key::down);
    pc.type("\r1e-6\r1e-6\r1\rN");
    pc.extended(key::up);  // the menu comes back on Force
    pc.extended(key::up);
    pc.type("\r");
    pc.check([&] {
        EXPECT_TRUE(screen_contains("SOLVE FOR CHARGE"));
        EXPECT_EQ(text_at(10, 4, 42), "Enter charge of point one (in coulombs)  :");
    });
    pc.type("1e-6\r1\r0.00899\r");
    pc.check([&] {
        EXPECT_EQ(text_at(11, 4, 75), std::string(75, ' ')) << "Q2 is solved for: its prompt of a pass before goes";
        EXPECT_EQ(text_at(13, 47, 9), "0.00899 N");
        EXPECT_EQ(text_at(18, 4, 38), "Charge Q2        : 1.000e-006 coulombs");
    });
    run([] { ::run_topic_menu(electrostatics_topic()); });
}

// The pass after another leaves nothing of it: no piece of its caption box
// beside the new one, and no prompt row it asked that this pass does not.
TEST_F(CoulombPasses, ANewPassLeavesNothingOfTheOneBefore) {
    choose_item("Coulombs Law");
    pc.extended(key::down);  // Separation
    pc.type("\r1e-6\r1e-6\r1\rN");
    pc.extended(key::down);  // Force
    pc.type("\r1e-6\r1e-6\r2\r");
    pc.check([&] {
        EXPECT_TRUE(screen_contains("SOLVE FOR FORCE"));
        for (int r = 5; r <= 7; ++r) EXPECT_EQ(text_at(r, 52, 3), "   ") << r << "\n" << screen();
        EXPECT_EQ(text_at(13, 4, 75), std::string(75, ' ')) << "the force is solved for, not asked";
        EXPECT_EQ(text_at(12, 4, 42), "Enter distance between them (in meters)  :");
    });
    run([] { ::run_topic_menu(electrostatics_topic()); });
}

TEST_F(CoulombPasses, TheMomentumCaptionStandsInAFrameOfItsOwnColour) {
    choose_item("Uncertainty Principle (simple)");
    for (int i = 0; i < 3; ++i) pc.extended(key::down);
    pc.type("\r");
    pc.check([&] {
        EXPECT_TRUE(screen_contains("Momentum Uncertianty"));
        EXPECT_EQ(attr_at(6, 50), colours().menu_box);
    });
    run([] { ::run_topic_menu(quantum_topic()); });
}

}  // namespace
