// A table row of the catalogue's solvers as a student would ask for them,
// and its check: the results expected by name, the results left out, or
// the refusal's words, with the values computed apart.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue_test_support.h"

namespace catalogue_test {

struct Case {
    std::string_view id;
    std::string_view solve_for;  // a quantity's name; empty where there is no choice
    Given given;
    Given expected = {};
    std::vector<std::string_view> absent = {};
    std::string_view refusal = {};  // the message, or "divide by zero"
};

inline std::string refusal_of(const solver::Solved& s) {
    if (s.by_zero_boxes > 0) return "divide by zero";
    return std::string(!s.message.empty() ? s.message : s.boxed_message);
}

inline void check_case(const Case& c) {
    SCOPED_TRACE(std::string(c.id) + " " + std::string(c.solve_for));
    const Description* d = described(c.id);
    ASSERT_NE(d, nullptr) << c.id;
    ASSERT_NE(d->formula, nullptr) << c.id;
    const auto [unknown, x] = entered(*d, {c.id, c.solve_for, c.given});
    const solver::Solved s = d->formula(unknown, x);
    if (!c.refusal.empty()) {
        EXPECT_TRUE(s.refused());
        EXPECT_EQ(refusal_of(s), c.refusal);
        return;
    }
    ASSERT_FALSE(s.refused()) << refusal_of(s);
    for (const auto& [name, expected] : c.expected) {
        const std::optional<std::size_t> slot = result_slot(*d, unknown, name);
        ASSERT_TRUE(slot.has_value()) << "no result " << name;
        EXPECT_TRUE(s.has(*slot)) << name << " not had";
        // To a part in 10⁹, or within 1e-12 of a zero (a cosine of 90° leaves 6e-17).
        EXPECT_NEAR(s.results[*slot], expected, expected == 0.0 ? 1e-12 : std::fabs(expected) * 1e-9) << name;
    }
    for (const std::string_view name : c.absent) {
        const std::optional<std::size_t> slot = result_slot(*d, unknown, name);
        ASSERT_TRUE(slot.has_value()) << "no result " << name;
        EXPECT_FALSE(s.has(*slot)) << name << " should be left out";
    }
}

}  // namespace catalogue_test
