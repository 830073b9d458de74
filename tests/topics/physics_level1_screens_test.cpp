// Each solver of Physics - Level 1 as the user sees it after one calculation:
// the work area compared as one block, and the colours that matter.
#include "physics_level1_test_support.h"

namespace {

struct Screen {
    const char* name;
    std::string_view item;  // the solver's item in the topic menu
    const char* keys;       // after the item is picked
    const char* block;      // rows 5 to 18 from column 1
    bool save_menu = true;  // on rows 19 to 21, else they are blank
};

// Positions as the solvers' paragraphs give them; the numbers worked out by hand.
const Screen kScreens[] = {
    {"Newton, solving for force with the default acceleration", "Newtons Second Law", "\r2\r\r",
     R"(
         Newtons Second Law -> F = ma
         Force = Mass times Acceleration        ╔══════════════════╗
                                                ║ SOLVE FOR FORCE  ║
                                                ╚══════════════════╝

         Enter Mass    (Kilograms): 2 kg
         Enter acceleration (9.8) : -9.8 m/s²


         Force        : -19.600 Newtons




)"},
    {"momentum from mass and velocity", "Momentum", "\r3\r4\r",
     R"(
         Simple Momentum   --> P = mv
                                                ╔═════════════════════╗
                                                ║ SOLVE FOR MOMENTUM  ║
                                                ╚═════════════════════╝

         Enter Mass    (Kilograms) : 3 kg
         Enter velocity      (m/s) : 4 m/s


         Momentum         : 12.000 Kg · m/s




)"},
    {"Hooke, the force of a stretched spring", "Hooke's Law", "\r5\r2\r",
     R"(
         This function solves Hooke's Law :      ╔══════════════════╗
         F = -kx                                 ║ SOLVE FOR FORCE  ║
                                                 ╚══════════════════╝


         Spring Constant         (N/m)    : 5 N/m
         Enter Distance        (meters)   : 2 m


         Force            : -10.000 Newtons




)"},
    {"wave numbers at 2 m", "Wave Numbers", "2\r",
     R"(
                         █ Traveling Sinusoidal Waves █


    Enter wavelength (meters) : 2 meters

    Wave Number             1/lambda = 0.500 m^-1
    Angular Wave Number   2*π/lambda = 3.142 radian/meter
    Frequency               c/lambda = 1.499e+008 cycles/sec
    Period                       1/f = 6.671e-009 seconds





)",
     false},
    {"wave velocity from the string mass", "Wave Velocity along a string", "100\r0\r2\r0.02\r",
     R"(

                        █ Wave velocity along a string █

    Enter String Tension (newtons)       : 100 Newtons
    Enter linear density         (kg/m)  : 0 kg/m
    Enter length of string (meters)      : 2 meters
    Enter mass of string   (kg)          : 0.02 kg


    Wave Velocity         = 100.000 m/s
    Mass of string        = 0.020 kg
    Travel time of pulse  = 0.020 sec
    Linear Density        = 1.000e-002 kg/m

)",
     false},
    {"circular motion", "Uniform Circular Motion", "3\r2\r",
     R"(
                          █ Uniform Circular Motion █


    Enter velocity  (m/s)       : 3 m/s
    Enter radius of arc (meters): 2 m




    Acceleration   : 4.500 m/s²




)"},
};

TEST_F(PhysicsLevel1Test, EachSolverAfterOneCalculation) {
    for (const Screen& s : kScreens) {
        choose_item(s.item);
        pc.type(s.keys);
        pc.check([&] { EXPECT_EQ(work_area(), s.block + 1 + std::string(s.save_menu ? kSaveMenuRows : "\n\n\n")) << s.name; });
        run_topic_menu();
    }
}

TEST_F(PhysicsLevel1Test, TheColoursOfHeadingsPromptsFieldsAndResults) {
    choose_item("Newtons Second Law");
    pc.type("\r2\r\r");
    pc.check([&] {
        EXPECT_EQ(attr_at(5, 10), colours().menu_box);   // heading
        EXPECT_EQ(attr_at(10, 10), colours().menu_text); // prompt
        EXPECT_EQ(attr_at(10, 37), colours().menu_box);  // the number typed
        EXPECT_EQ(attr_at(11, 37), colours().menu_box);  // the default's echo
        EXPECT_EQ(attr_at(14, 10), colours().menu_text); // result
        EXPECT_EQ(attr_at(7, 51), colours().menu_box);   // caption text
    });
    run_topic_menu();
}

}  // namespace
