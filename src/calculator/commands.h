// The calculator's commands: each key names an action and the notice that
// shows it as the last operation.
#pragma once
#include "calculator/stack_ops.h"

// A key as getch gave it: an ordinary code, or the second code of an
// extended key (F1 is {true, 59}; Alt E {true, 18} is not Ctrl R {false, 18}).
struct CalcKey {
    bool extended;
    int code;
};

// What a command changed, so that only those boxes are redrawn.
struct Effect {
    bool stack = false;
    bool registers = false;
};

// Shows the command's notice and runs it; keys without a command do nothing.
Effect run_command(CalcKey key);

// The stack as it stands.
double stack_x();
double stack_y();

// Takes the new levels, unless one of them came out infinite or not a
// number: then the stack stays as it was and the MESSAGES line says so.
Effect commit_levels(const StackLevels& next);
Effect set_x_to(double v);
Effect drop_result(double r);
Effect push_value(double v);

// "Result out of range - no execution", in the selected text colour.
void refuse_out_of_range();

// The commands that talk to the user beyond their notice.
Effect store_x_to_register();     // Alt S
Effect push_register();           // G
Effect clear_register();          // C
Effect enter_into_register();     // E
Effect show_calculator_info();    // I
Effect toggle_display_mode();     // T
