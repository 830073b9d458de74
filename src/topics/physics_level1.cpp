// Physics - Level 1: the topic menu, a table over the shared topic menu.
#include "topics/physics_level1.h"

#include "topics/physics_level1_solvers.h"
#include "topics/topic_menu.h"

namespace {

constexpr TopicItem kItems[] = {
    solver_item("*Newtons Second Law", newtons_second_law),
    solver_item("*Momentum", simple_momentum),
    solver_item("*Hooke's Law", hookes_law),
    solver_item("*Wave Numbers", wave_numbers),
    solver_item("*Wave Velocity along a string", wave_velocity_on_string),
    solver_item("*Uniform Circular Motion", uniform_circular_motion),
    conversion_item(" Conversion Utility"),
    calculator_item(" SV Calculator"),
    leave_item(" Return to main menu"),
};

constexpr TopicMenu kMenu{
    .section_title = "> PHYSICS - LEVEL 1 <",
    .notice = "The selections with the '*' have an info screen.",
    .notice_colour = &ColourScheme::menu_text,
    .top = 7,
    .left = 26,
    .columns = 1,
    .title = "Select Option",
    .items = kItems,
};

}  // namespace

void physics_level1_menu() { run_topic_menu(kMenu); }
