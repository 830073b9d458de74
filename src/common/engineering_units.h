// Numbers with the prefixes an electronics student writes: typed as 4k7,
// 4.7k, 100u or 2M2, shown as 4.700 kΩ or 100.0 µF.
#pragma once
#include <string>
#include <string_view>

struct EngineeringPrefix {
    char typed;              // the code page 437 character typed ("u" or "µ" for micro)
    std::string_view shown;  // UTF-8
    int exponent;
};

// The prefix a typed character stands for; none for any other character.
const EngineeringPrefix* typed_prefix(char typed);

// A number that may hold one prefix, after its digits (4.7k) or in place of
// its decimal point (4k7); read as c_atof reads the number it stands for.
double engineering_atof(std::string_view text);

// The value with the prefix that brings it to 1 up to 1000 (none between
// those), in `significant` digits, then a blank, the prefix and the symbol:
// "4.700 kΩ". A value beyond the prefixes is written in exponent form.
std::string engineering_form(double value, int significant, std::string_view symbol);
