// Numbers in the companions: a prompt with its number field, and the text
// a value is shown in.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class Answer { taken, escape };

// Writes the prompt at (row, col) and takes a number in the field after it.
// An empty Enter keeps value when keep is true (the MESSAGES line tells
// it while the field waits, and it is shown again once kept); without
// one, and for a number too large to work with, the MESSAGES line says what
// to do and the field asks again. Escape leaves value as it was.
Answer ask_number(int row, int col, std::string_view prompt, double& value, bool keep);

// What is wrong with a value for its use, or nothing when it will do.
using ValueCheck = std::function<std::optional<std::string_view>(double)>;

// As above, and asks again, with the check's words on the MESSAGES line,
// until the value passes the check; value changes only to one that does.
// After a refused value an empty Enter no longer keeps the old one.
Answer ask_number(int row, int col, std::string_view prompt, double& value, bool keep, const ValueCheck& problem);

// A value with the given decimals: fixed for 0 and for sizes from 0.01 to a
// million, else with an exponent in the program's form (1.500e-004);
// infinite and undefined values in the program's one wording.
std::string quantity_text(double value, int decimals);

// Tells the user on the MESSAGES line, in the error colour.
void show_error(std::string_view text);
