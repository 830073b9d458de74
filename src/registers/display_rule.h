// How the calculator writes one number: the display mode's form, or the
// exponent form for big numbers and in Standard mode.
#pragma once
#include <string>

namespace display_mode {
constexpr int standard = 0;
constexpr int scientific = 1;
constexpr int engineering = 2;
}  // namespace display_mode

// Magnitudes above this always show in exponent form, whatever the mode.
inline constexpr double kDisplayLimit = 9999999.0;

// Engineering form: a multiple of a power of a thousand with three decimals
// ("4.700E-3"); anything below 1e-12, zero and negatives in "%e".
std::string engineering_form(double x);

// The display rule; exponent_format is the box's own ("%e" or "%2.3e").
std::string display_number(double x, int mode, const char* exponent_format);

// The mode that T switches to: Standard -> Engineering -> Scientific -> Standard.
int next_display_mode(int mode);
