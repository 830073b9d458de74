// The dialogues through which the rest of the program reaches the registers:
// recall into a value field, save a result, and the register box with its
// pick menu.
#pragma once

// The recall dialogue on the MESSAGES line; always leaves a value.
void recall_register(double& value);

// Asks for a register number on the MESSAGES line and stores the value there
// ("Number stored in register #n." or "Number not stored - Save aborted.").
void save_to_register(double value);

// The save step of a solver's save menu: the same question, with the menu's
// own wording and field column.
void save_from_save_menu(double value);

// The register box at (top, left), shared by the calculator and the
// conversion utility.
void draw_register_column(int top, int left);

// The "Pick" menu: a register number 1 to 9, or 0 for Escape.
int pick_register(int top, int left);
