// The catalogue as the command line reads it: a description found by its ID,
// its values given by their names, a result taken by its name.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/description.h"
#include "topics/topic_list.h"

namespace catalogue_test {

using solver::Description;
using solver::Named;

// Every description a topic reaches: its items' solvers, then the ones its
// flows reach by themselves.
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

inline bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

inline const Named* named(std::span<const Named> table, std::string_view name) {
    for (const Named& n : table)
        if (same_name(n.name, name)) return &n;
    return nullptr;
}

using Given = std::vector<std::pair<std::string_view, double>>;

// What a student would type on the command line: the unknown by its name
// (empty: a solver without a choice) and values by their names.
struct Typed {
    std::string_view id;
    std::string_view unknown;
    Given given;
};

// The slot of the unknown, the values in their slots; a name the
// description does not know fails the test.
inline std::pair<std::size_t, solver::Values> entered(const Description& d, const Typed& t) {
    std::size_t unknown = 0;
    if (!t.unknown.empty()) {
        const Named* q = named(d.inputs, t.unknown);
        EXPECT_TRUE(q != nullptr && q->slot < d.quantities.size()) << t.id << ": no quantity " << t.unknown;
        if (q != nullptr) unknown = q->slot;
    }
    solver::Values x{};
    for (const auto& [name, value] : t.given) {
        const Named* n = named(d.inputs, name);
        EXPECT_NE(n, nullptr) << t.id << ": no value named " << name;
        if (n != nullptr) x[n->slot] = value;
    }
    return {unknown, x};
}

// The result slot of a name: a quantity solved for shows its result line's
// slot; any other result is named in the outputs.
inline std::optional<std::size_t> result_slot(const Description& d, std::size_t unknown, std::string_view name) {
    if (const Named* q = named(d.inputs, name); q != nullptr && q->slot == unknown && unknown < d.quantities.size())
        return d.quantities[unknown].result.slot;
    if (const Named* r = named(d.outputs, name)) return r->slot;
    return std::nullopt;
}

}  // namespace catalogue_test
