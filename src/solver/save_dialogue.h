// The end of a calculation: save the result, new values, or leave.
#pragma once
#include "winkit/message.h"  // report_divide_by_zero, which solvers use beside the dialogue

// 1 for eXit, 0 for New values; a save shows the menu again.
int offer_register_save(double value);

// 1 when the user pressed y or Y, else 0.
int ask_another(int attr);
