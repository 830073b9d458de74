// Boxed messages that wait for one key, and notices on the MESSAGES line.
#pragma once
#include <string_view>

// Pops up a one-line box, waits for a key or click and puts the screen back.
// Returns the code get_input_event delivered.
int message_box(int row, int col, int frame_attr, int text_attr, std::string_view text);

// Writes a notice on row 23 from column 14 (after clearing 14..78); waits for
// a key when wait is true and returns its code, else returns 0 at once.
int show_notice(std::string_view text, int attr, bool wait);

// A notice the user dismisses with any key; an extended key is taken whole,
// so its second code cannot act in the menu that follows.
void show_notice_and_wait(std::string_view text, int attr);

// A notice for the next main screen: one given before that screen is drawn
// (at start-up, as a companion ends) would be wiped by the drawing at once.
void hold_notice(std::string_view text, int attr);
// Shows the held notice, if there is one, and lets it go.
void show_held_notice();

// Clears the notice part of the MESSAGES line (row 23, columns 14 to 78).
void clear_messages_line();

// The divide-by-zero report in a message box; returns after a key. Shared
// by the solvers and the calculator (and, as a line, the command line).
inline constexpr std::string_view kDivideByZeroText = "Divide by Zero error - Calculation aborted";
void report_divide_by_zero();
