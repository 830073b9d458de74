// Key -> action -> notice, for every command of the calculator. Letters are
// listed in both cases where the command is case-blind; h is Planck's
// constant and H deliberately nothing.
#include <cmath>

#include "common/program_values.h"
#include "registers/calculator/commands.h"
#include "solver/save_dialogue.h"
#include "winkit/message.h"

namespace {

constexpr double kSpeedOfLight = 299792458.0;
constexpr double kPlanck = 6.6262e-34;
constexpr double kPi = 3.14159265359;
constexpr double kTwoPi = 6.28318530718;
// Carries more digits than kTwoPi, so F4 followed by F5 brings x back only to within about 7 parts
// in 10^14.
constexpr double kOneOverTwoPi = 0.15915494309188485;

// The flag keeps two code ranges apart: 67 is 'C' as a plain character, which clears a register,
// but F9 as an extended code, which turns peak into RMS.
constexpr CalcKey ch(int c) { return {false, c}; }
constexpr CalcKey ext(int c) { return {true, c}; }

// Extended second codes and control characters.
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67;
constexpr int kAltE = 18, kAltS = 31, kAltC = 46;
// Ctrl-R has the same number as Alt-E above, 18; only ch() against ext() in the table separates
// rotating the stack from multiplying by 1000.
constexpr int kCtrlE = 5, kCtrlR = 18;

// Level y is the dividend: y = 6 and x = 3 give 2. The test comes before the division and also
// catches negative zero, since -0.0 == 0.0; on refusal drop_result is not reached and an empty
// Effect goes back.
Effect divide() {
    if (stack_x() == 0.0) {
        report_divide_by_zero();
        return {};
    }
    return drop_result(stack_y() / stack_x());
}

Effect reciprocal() {
    if (stack_x() == 0.0) {
        report_divide_by_zero();
        return {};
    }
    return set_x_to(1.0 / stack_x());
}

// Only values below zero are refused; zero passes and gives 0.
Effect square_root() {
    if (stack_x() < 0.0) {
        show_notice("Imaginary solution - no execution", colours().selected_text, false);
        return {};
    }
    return set_x_to(std::pow(stack_x(), 0.5));
}

Effect push_speed_of_light() { return push_value(kSpeedOfLight); }
Effect push_planck() { return push_value(kPlanck); }
Effect push_pi() { return push_value(kPi); }
Effect change_sign() { return set_x_to(-stack_x()); }
// The three whole-stack commands build a complete new set of levels and hand it to commit_levels,
// rather than changing the levels in place.
Effect rotate_down() { return commit_levels(roll_down(program().calculator.level)); }
Effect rotate_up() { return commit_levels(roll_up(program().calculator.level)); }
Effect clear_stack() { return commit_levels(StackLevels{}); }

// No key and flag pair occurs twice, so the order of rows does not matter; a duplicate added
// further down would never be reached. Two-operand rows take y on the left: with y = 2 and x = 3,
// minus gives -1 and F6 gives 2 cubed, 8. A null notice makes run_command post nothing before the
// action.
const Command kCommands[] = {
    {ch('+'), "+", [] { return drop_result(stack_y() + stack_x()); }},
    {ch('-'), "-", [] { return drop_result(stack_y() - stack_x()); }},
    {ch('*'), "*", [] { return drop_result(stack_y() * stack_x()); }},
    {ch('/'), "/", divide},
    {ext(kF1), "^2", [] { return set_x_to(stack_x() * stack_x()); }},
    {ext(kF2), "√", square_root},
    {ext(kF3), "1/x", reciprocal},
    {ext(kF4), "*2π", [] { return set_x_to(kTwoPi * stack_x()); }},
    {ext(kF5), "x/2*π", [] { return set_x_to(kOneOverTwoPi * stack_x()); }},
    {ext(kF6), "x^y", [] { return drop_result(std::pow(stack_y(), stack_x())); }},
    {ext(kF7), "x^3", [] { return set_x_to(stack_x() * stack_x() * stack_x()); }},
    {ext(kF8), "RMS to Peak", [] { return set_x_to(std::sqrt(2.0) * stack_x()); }},
    {ext(kF9), "Peak to RMS", [] { return set_x_to(1.0 / std::sqrt(2.0) * stack_x()); }},
    {ext(kAltE), "*10^3", [] { return set_x_to(1000.0 * stack_x()); }},
    {ch(kCtrlE), "10^3", [] { return set_x_to(0.001 * stack_x()); }},
    {ch('S'), "Sign Change", change_sign},
    {ch('s'), "Sign Change", change_sign},
    {ch('R'), "rotate down stack", rotate_down},
    {ch('r'), "rotate down stack", rotate_down},
    {ch(kCtrlR), "rotate up stack", rotate_up},
    {ext(kAltC), "Clear stack", clear_stack},
    {ch('L'), "Lightspeed -> stack", push_speed_of_light},
    {ch('l'), "Lightspeed -> stack", push_speed_of_light},
    {ch('h'), "Planks Constant -> x", push_planck},
    {ch('P'), "π -> x", push_pi},
    {ch('p'), "π -> x", push_pi},
    {ext(kAltS), "Store stack -> reg", store_x_to_register},
    {ch('G'), "Reg -> stack", push_register},
    {ch('g'), "Reg -> stack", push_register},
    {ch('C'), "Clear reg", clear_register},
    {ch('c'), "Clear reg", clear_register},
    {ch('E'), "Store direct to reg", enter_into_register},
    {ch('e'), "Store direct to reg", enter_into_register},
    {ch('I'), nullptr, show_calculator_info},
    {ch('i'), nullptr, show_calculator_info},
    {ch('T'), nullptr, toggle_display_mode},
    {ch('t'), nullptr, toggle_display_mode},
};

}  // namespace

// Searches the table from the top and runs the first row whose flag and code both match. A key
// without a row, such as H, shows no notice and returns an empty Effect.
Effect run_command(CalcKey key) {
    for (const Command& c : kCommands) {
        if (c.key.extended != key.extended || c.key.code != key.code) continue;
        // The notice goes up first: a command that asks something (a register,
        // a number) then shows what it is doing, and one that refuses writes
        // its own notice over it.
        if (c.notice) show_notice(c.notice, colours().menu_box, false);
        return c.action();
    }
    return {};
}
