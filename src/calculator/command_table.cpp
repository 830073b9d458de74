// Key -> action -> notice, for every command of the calculator. Most letters
// answer in both cases; h is Planck's constant and H deliberately nothing.
#include <cmath>

#include "common/program_values.h"
#include "calculator/commands.h"
#include "winkit/message.h"

namespace {

constexpr double kSpeedOfLight = 299792458.0;
constexpr double kPlanck = 6.6262e-34;
constexpr double kPi = 3.14159265359;
constexpr double kTwoPi = 6.28318530718;
constexpr double kOneOverTwoPi = 0.15915494309188485;

using CommandAction = Effect (*)();

// A key as the table lists it: either_case lets a lower-case letter answer
// to its capital as well.
struct KeyPattern {
    CalcKey key;
    bool either_case;
};
constexpr KeyPattern ch(int c) { return {{false, c}, false}; }
constexpr KeyPattern ext(int c) { return {{true, c}, false}; }
constexpr KeyPattern letter(char lower) { return {{false, lower}, true}; }

bool matches(const KeyPattern& pattern, CalcKey key) {
    if (pattern.key.extended != key.extended) return false;
    return key.code == pattern.key.code || (pattern.either_case && key.code == pattern.key.code - ('a' - 'A'));
}

struct Command {
    KeyPattern key;
    const char* notice;  // nullptr: the action writes the MESSAGES line itself
    CommandAction action;
};

// Extended second codes and control characters.
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66, kF9 = 67;
constexpr int kAltE = 18, kAltS = 31, kAltC = 46;
constexpr int kCtrlE = 5, kCtrlR = 18;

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
Effect rotate_down() { return commit_levels(roll_down(program().calculator.level)); }
Effect rotate_up() { return commit_levels(roll_up(program().calculator.level)); }
Effect clear_stack() { return commit_levels(StackLevels{}); }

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
    {letter('s'), "Sign Change", change_sign},
    {letter('r'), "rotate down stack", rotate_down},
    {ch(kCtrlR), "rotate up stack", rotate_up},
    {ext(kAltC), "Clear stack", clear_stack},
    {letter('l'), "Lightspeed -> stack", push_speed_of_light},
    {ch('h'), "Planks Constant -> x", push_planck},
    {letter('p'), "π -> x", push_pi},
    {ext(kAltS), "Store stack -> reg", store_x_to_register},
    {letter('g'), "Reg -> stack", push_register},
    {letter('c'), "Clear reg", clear_register},
    {letter('e'), "Store direct to reg", enter_into_register},
    {letter('i'), nullptr, show_calculator_info},
    {letter('t'), nullptr, toggle_display_mode},
};

}  // namespace

Effect run_command(CalcKey key) {
    for (const Command& c : kCommands) {
        if (!matches(c.key, key)) continue;
        // The notice goes up first: a command that asks something (a register,
        // a number) then shows what it is doing, and one that refuses writes
        // its own notice over it.
        if (c.notice) show_notice(c.notice, colours().menu_box, false);
        return c.action();
    }
    return {};
}
