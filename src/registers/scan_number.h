// Reading the register files' fields the way "%lf" does, in the C locale
// whatever the user's, and telling apart what no register can hold.
#pragma once
#include <cstddef>
#include <string_view>

struct ScannedField {
    enum class Kind {
        number,     // a finite number, in value
        unholdable, // what "%lf" reads but no register holds: a number beyond a double, inf, nan
        none,       // nothing a number is read from: reading ends here
    };
    Kind kind = Kind::none;
    double value = 0.0;
};

// Skips white space from pos and reads one field: a decimal number (sign,
// digits with an optional point, optional exponent), or one of the words
// "inf", "infinity" and "nan" in any case with an optional sign. pos moves
// past what was read; for none it stays.
ScannedField scan_field(std::string_view text, std::size_t& pos);
