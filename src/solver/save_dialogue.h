// The end of a calculation: save the result, new values, or leave.
#pragma once

// 1 for eXit, 0 for New values; a save shows the menu again.
int offer_register_save(double value);

// 1 when the user pressed y or Y, else 0.
int ask_another(int attr);

// "Divide by Zero error - Calculation aborted" in a message box.
void report_divide_by_zero();

// Asks for a register number on the MESSAGES line and stores the value there.
void save_to_register(double value);
