#include "calculator/calculator_info.h"

#include <array>
#include <string_view>

namespace {
// The size counts the closing "end" line too: an extra line without a larger size fails to
// compile, and a removed one leaves an empty entry at the bottom.
constexpr std::array<std::string_view, 13> kInfo = {
    "SV CALCULATOR is a RPN calculator, which means you have to",
    "enter the numbers first and then press the operation key.",
    "At least one number must be on the stack before you use an",
    "operation: type it and press Enter, and it lands on X, the",
    "bottom line of the WORKING STACK.  + - * / and F6 combine",
    "the two bottom entries (Y and X), leave the result in X and",
    "shift the rest of the stack down one place; F6 raises Y to",
    "the power X.  The other function keys act on X alone.",
    "Electronics keys: F4 turns a frequency f into the angular",
    "frequency w = 2πf, F5 turns w back into f.  F8 gives the peak",
    "value of a sine wave from its RMS value (x √2), F9 the RMS",
    "value from the peak.  Negative numbers: 5 Enter S gives -5.",
    "end",
};
}  // namespace

TextBlock calculator_info() { return kInfo; }
