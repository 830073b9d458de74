// The command line over the program's own catalogue: solvers of every topic
// solved by name, each value worked out apart from the program (python3):
//   F = −k·x = −200·0.05 = −10            K = 1/2, k = 2π/2, f = c/2, T = 2/c
//   Vf = 3 + 2·4 = 11                      f' = 1000·343/(343 ± 34.3) = 909.091, 1111.111
//   R = 20²·sin 90°/9.8 = 40.816           I = 2·2·0.5²/5 = 0.2
//   p = 0.08206·273.15/22.414 = 1.000      P = 0.08206·300/(1 − 0.0427) − 3.59 = 22.126
//   Urms = √(3·8.3145·300/0.028) = 516.964 Fe = 8.98755e9·1e-6·2e-6/0.1² = 1.798
//   θc = asin(1/1.5) = 41.810°             γ = 1/√(1 − (1.5e8/c)²) = 1.155
//   K = (γ − 1)·c² at 1e8 m/s = 5.460e15   Δλ = h/(m₀c)·(1 − cos 90°) = 0.024 Å
//   λ = h/√(2·m₀·e·100) = 1.226 Å          ΔP = h/(4π·1e-10) = 5.273e-25
//   ts = 4/(0.5·2) = 4, tp = π/(2·√0.75) = 1.814   OS = 100·e^(−π·0.5/√0.75) = 16.30
//   x² − 3x + 2 = 0: x = 2, 1, vertex 1.5    x1 + 2·x2 = 5, 3·x1 + 4·x2 = 6: x = −4, 4.5, det −2
//   (1, 1) is √2 at 45°
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "shell/command_line.h"
#include "support/scripted_test.h"
#include "topics/catalogue.h"
#include "topics/topic_list.h"

namespace {

const std::string kTry = "Try 'solvarium --help' for more information.\n";

CommandLineAnswer answer(const std::vector<std::string_view>& arguments) {
    return answer_command_line(arguments, "").value_or(CommandLineAnswer{-1, "", "not answered"});
}

TEST(CommandLineCatalogue, SolversOfEveryTopicSolveByTheirNamesAsTheScreenShows) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::vector<std::string> shown;  // each in the output, a value with its unit
    } cases[] = {
        {{"solve", "physics1.newton", "--for", "force", "mass=2", "acceleration=-9.8"}, {"Force        : -19.600 Newtons\n"}},
        {{"solve", "physics1.hooke", "--for", "force", "spring-constant=200", "distance=0.05"}, {" -10.000 Newtons"}},
        {{"solve", "physics1.wave-numbers", "wavelength=2"}, {" 0.500 m^-1", " 3.142 radian/meter", " 1.499e+008 cycles/sec", " 6.671e-009 seconds"}},
        {{"solve", "physics2.kinematics1", "--for", "final-velocity", "Vi=3", "a=2", "t=4"}, {" 11.000 m/s"}},
        {{"solve", "physics2.doppler", "vd=0", "vs=34.3", "f=1000"}, {" 909.091 Hz", " 1.111e+003 Hz"}},
        {{"solve", "physics2.projectile", "v=20", "launch-angle=45", "gravity=9.8"}, {" 40.816 meters"}},
        {{"solve", "physics2.inertia-solid-sphere", "m=2", "R=0.5"}, {" 0.200 kg·m²"}},
        {{"solve", "chemistry.ideal-gas", "--for", "pressure", "V=22.414", "n=1", "T=273.15"}, {" 1.000 atm"}},
        {{"solve", "chemistry.van-der-waals", "--for", "pressure", "V=1", "n=1", "T=300", "a=3.59", "b=0.0427"},
         {" 22.126 atm", " 24.618 atm"}},
        {{"solve", "chemistry.rms-velocity", "--for", "urms", "T=300", "M=28"}, {" 516.964 m/s"}},
        {{"solve", "electrostatics.coulomb", "--for", "force", "q1=1e-6", "q2=2e-6", "r=0.1"}, {" 1.798 N"}},
        {{"solve", "optics.critical-angle", "n1=1.5", "n2=1"}, {" 41.810 deg"}},
        {{"solve", "relativity.lorentz", "v=1.5e8"}, {" 1.155\n", " 0.500\n"}},
        {{"solve", "relativity.kinetic-energy", "v=1e8", "m0=1"}, {" 5.460e+015 Joules"}},
        {{"solve", "quantum.compton", "θ=90"}, {" 0.024 Angstroms"}},
        {{"solve", "quantum.de-broglie", "V=100"}, {" 1.226 Angstroms"}},
        {{"solve", "quantum.uncertainty", "--for", "momentum", "location=1e-10"}, {" 5.273e-025 "}},
        {{"solve", "control.settling-peak", "zeta=0.5", "ωn=2"}, {" 4.000 secs", " 1.814 secs"}},
        {{"--digits", "2", "solve", "control.overshoot", "zeta=0.5"}, {" 16.30 %"}},
        {{"solve", "math.quadratic", "a=1", "b=-3", "c=2"}, {" 2.000\n", " 1.000\n", " 1.500\n"}},
        {{"solve", "math.matrix-2x3", "a11=1", "a12=2", "a13=5", "a21=3", "a22=4", "a23=6"}, {" -4.000\n", " 4.500\n", " -2.000\n"}},
        {{"solve", "math.rect-to-polar", "i=1", "j=1"}, {" 1.414\n", " 45.000 °"}},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer a = answer(c.arguments);
        EXPECT_EQ(a.status, 0) << c.arguments[1] << ": " << a.errors;
        EXPECT_EQ(a.errors, "");
        for (const std::string& shown : c.shown) EXPECT_NE(a.output.find(shown), std::string::npos) << c.arguments[1] << ":\n" << a.output;
    }
}

// Each topic's own refusals, worded as its screen words them, on standard
// error with status 1.
TEST(CommandLineCatalogue, ARefusalIsTheScreensWordsOnStandardError) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string refusal;
    } cases[] = {
        {{"solve", "physics1.wave-numbers", "wavelength=-2"}, "The wavelength can not be negative.\n"},
        {{"solve", "physics2.kinematics1", "--for", "acceleration", "vi=3", "vf=4", "t=0"}, "Divide by Zero error - Calculation aborted\n"},
        {{"solve", "chemistry.rms-velocity", "--for", "urms", "T=-5", "M=28"}, "Molar mass and temperature can not be negative.\n"},
        {{"solve", "electrostatics.coulomb", "--for", "charge", "q1=0", "fe=1", "r=1"}, "Divide by Zero error - Calculation aborted\n"},
        {{"solve", "optics.critical-angle", "n1=1", "n2=1.5"}, "Total reflection not possible if the\n"},
        {{"solve", "relativity.lorentz", "v=3e8"}, "Velocity out of range\n"},
        {{"solve", "quantum.de-broglie", "V=-1"}, "The accelerating voltage must be greater than zero.\n"},
        {{"solve", "control.settling-peak", "zeta=1.5", "ωn=2"}, "Zeta must be between 0 and 1 (an underdamped system).\n"},
        {{"solve", "math.quadratic", "a=0", "b=1", "c=1"}, "You've got a line not a quadratic (X² term=0)\n"},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer a = answer(c.arguments);
        EXPECT_EQ(a.status, 1) << c.arguments[1];
        EXPECT_EQ(a.output, "") << c.arguments[1];
        EXPECT_EQ(a.errors.rfind(c.refusal, 0), 0u) << c.arguments[1] << ": " << a.errors;
    }
}

TEST(CommandLineCatalogue, AUsageErrorOfEachKindNamesItsFault) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string fault;
    } cases[] = {
        {{"solve", "physics1.newtn"}, "no solver has the ID 'physics1.newtn'; did you mean physics1.newton?"},
        {{"solve", "physics1.newton", "--for", "force", "acceleration=-9.8"}, "missing value: mass [kg] (give NAME=VALUE)"},
        {{"solve", "physics2.doppler", "vd=0", "vs=1", "vs=2", "f=1"}, "source-speed is given twice"},
        {{"solve", "physics2.doppler", "vd=0", "speed=1", "f=1"},
         "no quantity 'speed' in physics2.doppler; it takes detector-speed, source-speed, frequency-of-source"},
        {{"solve", "physics2.doppler", "vd=0", "vs=x", "f=1"}, "the value of source-speed, 'x', is not a number"},
        {{"solve", "physics2.kinematics1", "--for", "time", "vi=3", "vf=4", "a=1e999"},
         "the value of acceleration, '1e999', is out of range of a double"},
        {{"solve", "relativity.lorentz", "--for", "v", "v=1"}, "relativity.lorentz solves for its results only; --for does not apply"},
        {{"solve", "physics2.kinematics1", "--for", "bogus"},
         "--for bogus: physics2.kinematics1 solves for one of final-velocity, initial-velocity, acceleration, time"},
        {{"solve", "electrostatics.magnetic-field"},
         "electrostatics.magnetic-field is an explanation with nothing to solve (see 'solvarium show electrostatics.magnetic-field')"},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer a = answer(c.arguments);
        EXPECT_EQ(a.status, 2) << c.fault;
        EXPECT_EQ(a.errors, "solvarium: " + c.fault + "\n" + kTry);
    }
}

TEST(CommandLineCatalogue, ListFindsTheDopplerShiftsAndEveryIdIsShownAndListed) {
    CommandLineAnswer a = answer({"list", "doppler"});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.output.rfind("physics2.doppler ", 0), 0u) << a.output;
    EXPECT_NE(a.output.find("Dopler Shift (sound)"), std::string::npos) << a.output;
    EXPECT_NE(a.output.find("\nrelativity.doppler "), std::string::npos) << a.output;
    a = answer({"list"});
    std::size_t listed = 0;
    for (std::size_t at = 0; (at = a.output.find('\n', at)) != std::string::npos; ++at) {
        const std::size_t start = a.output.rfind('\n', at - 1) == std::string::npos ? 0 : a.output.rfind('\n', at - 1) + 1;
        const std::string id = a.output.substr(start, a.output.find(' ', start) - start);
        const CommandLineAnswer shown = answer({"show", id});
        EXPECT_EQ(shown.status, 0) << id;
        EXPECT_EQ(shown.output.rfind(id + "\nTopic:    ", 0), 0u) << id;
        ++listed;
    }
    EXPECT_GT(listed, 0u);
}

}  // namespace

namespace {

// Every value every solver takes can be given on the command line by its
// name and by its symbol, whichever quantity it solves for.
TEST(CommandLineCatalogue, EveryValueOfEverySolverCanBeNamed) {
    for (const catalogue::Entry& e : catalogue::entries_of(program_topics())) {
        const solver::Description& d = *e.description;
        if (d.formula == nullptr) continue;
        const std::size_t choices = std::max<std::size_t>(catalogue::solvable(d).size(), 1);
        for (std::size_t unknown = 0; unknown < choices; ++unknown) {
            const std::vector<catalogue::Given> given = catalogue::values_given(d, unknown);
            std::vector<const solver::Named*> accepted;
            for (const catalogue::Given& g : given) {
                EXPECT_NE(g.named, nullptr) << e.id << ": the value of slot " << g.slot << " has no name";
                if (g.named != nullptr) accepted.push_back(g.named);
            }
            for (const solver::Named* n : accepted) {
                std::string typed(n->name);
                std::ranges::replace(typed, ' ', '-');
                EXPECT_EQ(catalogue::quantity_named(accepted, typed), n) << e.id << ": " << typed;
                if (!n->symbol.empty()) {
                    EXPECT_EQ(catalogue::quantity_named(accepted, n->symbol), n) << e.id << ": " << n->symbol;
                }
            }
        }
    }
}

}  // namespace

namespace {

// A result its screen writes in a form of its own comes out as the screen
// writes it (the command line draws it on a screen in memory): the two
// times of Δx = Vi·t + ½·a·t², 10 = 0·t ± 4.9·t², are ±√(10/4.9) = ±1.43 s,
// real with a = 9.8 and a complex pair with a = −9.8.
class CommandLineOnAScreen : public ScriptedTest {};

TEST_F(CommandLineOnAScreen, AResultInAFormOfItsOwnIsWrittenAsTheScreenWritesIt) {
    CommandLineAnswer a = answer({"solve", "physics2.kinematics2", "--for", "time", "displacement=10", "vi=0", "a=9.8"});
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.output, "Solutions for time\n1)   1.43 seconds\n2)   -1.43 seconds\n");
    a = answer({"solve", "physics2.kinematics2", "--for", "time", "displacement=10", "vi=0", "a=-9.8"});
    EXPECT_EQ(a.output, "Solutions for time are complex\n1)   0.00 + 1.43i\n2)   0.00 - 1.43i\n");
}

}  // namespace
