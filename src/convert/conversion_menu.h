// The conversion menu's 47 items and what each one does.
#pragma once
#include "winkit/menu.h"

inline constexpr int kSaveToRegisterItem = 45;
inline constexpr int kCalculatorItem = 46;
inline constexpr int kLeaveItem = 47;

MenuItems conversion_menu_items();

// Runs the action of items 1 to 46; other items do nothing. The calculator
// item runs the calculator the utility was given, on a cleared screen.
void run_conversion_item(int item, void (*calculator)());
