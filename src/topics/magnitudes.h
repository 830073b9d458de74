// Quantities that are magnitudes by their nature (an absolute temperature,
// the pressure, volume or amount of a gas, a distance, length or radius, an
// area, an uncertainty, a mass or density, a kinetic energy, the stiffness
// of a spring) have no value
// below zero. One typed negative is refused with one line in words,
// "<quantity> can not be negative.", in place of a result that would only
// mislead. Every formula that takes such a quantity asks first_negative.
#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "solver/description.h"

namespace topics {

inline constexpr std::string_view kNotNegativeTail = " can not be negative.";

// The refusal of one quantity, built from its name when compiled.
template <std::size_t N>
struct NegativeRefusal {
    char text[N - 1 + kNotNegativeTail.size()]{};
    consteval NegativeRefusal(const char (&name)[N]) {
        std::copy(name, name + N - 1, text);
        std::copy(kNotNegativeTail.begin(), kNotNegativeTail.end(), text + N - 1);
    }
};

template <NegativeRefusal R>
inline constexpr std::string_view kCannotBeNegative{R.text, sizeof R.text};

inline constexpr std::string_view kNegativeTemperature = kCannotBeNegative<"The absolute temperature">;
inline constexpr std::string_view kNegativePressure = kCannotBeNegative<"The pressure">;
inline constexpr std::string_view kNegativeVolume = kCannotBeNegative<"A volume">;
inline constexpr std::string_view kNegativeMoles = kCannotBeNegative<"The number of moles">;
inline constexpr std::string_view kNegativeDistance = kCannotBeNegative<"A distance">;
inline constexpr std::string_view kNegativeLength = kCannotBeNegative<"A length">;
inline constexpr std::string_view kNegativeRadius = kCannotBeNegative<"The radius">;
inline constexpr std::string_view kNegativeArea = kCannotBeNegative<"The area">;
inline constexpr std::string_view kNegativeUncertainty = kCannotBeNegative<"An uncertainty">;
inline constexpr std::string_view kNegativeMass = kCannotBeNegative<"A mass">;
inline constexpr std::string_view kNegativeDensity = kCannotBeNegative<"The density">;
inline constexpr std::string_view kNegativeKineticEnergy = kCannotBeNegative<"The kinetic energy">;
inline constexpr std::string_view kNegativeSpringConstant = kCannotBeNegative<"The spring constant">;

// A value entered and the refusal it gets when negative.
struct Magnitude {
    double value;
    std::string_view refusal;
};

// The refusal of the first of these typed negative; none when all hold.
// A formula's unknown stands at 0 until solved, so it may be listed too.
inline std::optional<solver::Solved> first_negative(std::initializer_list<Magnitude> magnitudes) {
    for (const Magnitude& m : magnitudes)
        if (m.value < 0.0) return solver::error_line(m.refusal);
    return std::nullopt;
}

}  // namespace topics
