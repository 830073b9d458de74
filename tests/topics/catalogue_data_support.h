// The catalogue as the command line reads it: a description found by its
// ID, its formula run on values given by the names of its quantities, and
// the results read back by name. The checks go through the names only, so
// a name, a slot or a formula that do not belong together shows.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/description.h"
#include "topics/topic_list.h"

namespace catalogue_test {

using solver::Description;
using solver::Named;
using solver::Solved;

// Every description of a topic: its items' solvers and the ones it
// describes besides.
inline std::vector<const Description*> descriptions_of(const TopicMenu& topic) {
    std::vector<const Description*> all;
    for (const TopicItem& item : topic.items)
        if (item.solver != nullptr) all.push_back(item.solver);
    all.insert(all.end(), topic.also_described.begin(), topic.also_described.end());
    return all;
}

inline const Description* described(std::string_view id) {
    for (const TopicMenu* topic : program_topics())
        for (const Description* d : descriptions_of(*topic))
            if (d->id == id) return d;
    return nullptr;
}

inline const Named* named(std::span<const Named> names, std::string_view name) {
    const auto found = std::ranges::find(names, name, &Named::name);
    return found == names.end() ? nullptr : &*found;
}

using Given = std::vector<std::pair<std::string_view, double>>;

// A solver run as a student would ask for it: the ID, the quantity solved
// for (empty where there is no choice), the values by name; the results
// expected by name, the results left out, or the refusal's words.
struct Case {
    std::string_view id;
    std::string_view solve_for;
    Given given;
    Given expected = {};
    std::vector<std::string_view> absent = {};
    std::string_view refusal = {};  // the message, or "divide by zero"
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.id << " " << c.solve_for; }

// Close to the value computed apart: to a part in 10⁹, or within 1e-12 of
// a zero (where a cosine of 90° leaves 6e-17).
inline void expect_close(double value, double expected, const std::string& what) {
    EXPECT_NEAR(value, expected, expected == 0.0 ? 1e-12 : std::fabs(expected) * 1e-9) << what;
}

inline std::string refusal_of(const Solved& s) {
    if (s.by_zero_boxes > 0) return "divide by zero";
    return std::string(!s.message.empty() ? s.message : s.boxed_message);
}

inline void check_case(const Case& c) {
    const Description* d = described(c.id);
    ASSERT_NE(d, nullptr) << c.id;
    ASSERT_NE(d->formula, nullptr) << c.id;
    std::size_t unknown = 0;
    if (!c.solve_for.empty()) {
        ASSERT_NE(d->menu, nullptr) << c.id << ": no quantity to choose";
        const Named* q = named(d->inputs, c.solve_for);
        ASSERT_NE(q, nullptr) << c.id << ": no quantity " << c.solve_for;
        unknown = q->slot;
    }
    solver::Values x{};
    for (const auto& [name, value] : c.given) {
        const Named* n = named(d->inputs, name);
        ASSERT_NE(n, nullptr) << c.id << ": no value " << name;
        x[n->slot] = value;
    }
    const Solved s = d->formula(unknown, x);
    if (!c.refusal.empty()) {
        EXPECT_TRUE(s.refused()) << c.id;
        EXPECT_EQ(refusal_of(s), c.refusal) << c.id;
        return;
    }
    ASSERT_FALSE(s.refused()) << c.id << ": " << refusal_of(s);
    // A result by name: a further result, or the quantity solved for,
    // whose answer stands where its result line reads it.
    const auto slot_of = [&](std::string_view name) -> std::size_t {
        if (const Named* n = named(d->outputs, name)) return n->slot;
        EXPECT_EQ(name, c.solve_for) << c.id << ": no result " << name;
        return d->quantities[unknown].result.slot;
    };
    for (const auto& [name, value] : c.expected) {
        const std::size_t slot = slot_of(name);
        EXPECT_TRUE(s.has(slot)) << c.id << ": " << name << " not had";
        expect_close(s.results[slot], value, std::string(c.id) + ": " + std::string(name));
    }
    for (const std::string_view name : c.absent) EXPECT_FALSE(s.has(slot_of(name))) << c.id << ": " << name;
}

}  // namespace catalogue_test
