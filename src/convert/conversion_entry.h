// How the conversion utility takes numbers: a value to convert (zero means
// "take a register") and a number to store in a register.
#pragma once
#include <string_view>

// Heading on row 21, prompt and field on row 22. Returns 0 with the value
// (typed or from a register), -1 on Escape.
int enter_conversion_value(std::string_view heading, std::string_view prompt, double& value);

// "SAVE TO REG": the user types a number and picks the register for it.
void save_number_to_register();
