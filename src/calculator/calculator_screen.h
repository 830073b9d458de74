// The calculator's full screen: frame, titles, command list, the register
// box and the WORKING STACK box with its entry line.
#pragma once

inline constexpr int kEntryRow = 20;  // number entry line under the stack
inline constexpr int kEntryCol = 56;
inline constexpr int kPickTop = 4;    // where the register pick menu opens
inline constexpr int kPickLeft = 39;

void draw_calculator_screen();  // the whole screen afresh, "None" as the last operation
void draw_command_list();
void draw_working_stack_box();  // box, title and values
void draw_stack_values();       // values only, rows 15 to 20 cleared first
void draw_calculator_registers();
void clear_entry_line();        // row 20 inside the stack box
