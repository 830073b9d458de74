// What every description of a catalogued topic must say of itself for the
// formula list and the command line: an ID of its own, a formula in words and
// as a function, and a name and a unit for every value and result it uses.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "catalogue_test_support.h"

namespace {

using namespace catalogue_test;

constexpr std::string_view kCatalogued[] = {"physics1", "physics2", "chemistry", "electrostatics", "math",
                                            "optics",   "relativity", "quantum",  "control"};

const TopicMenu* topic(std::string_view id) {
    for (const TopicMenu* t : program_topics())
        if (t->id == id) return t;
    return nullptr;
}

bool id_is_plain(std::string_view id) {
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    return true;
}

// The names of one table: each slot once, each name once, each with a unit.
void expect_well_named(std::span<const Named> table, const std::string& what) {
    std::set<std::size_t> slots;
    std::set<std::string> names;
    for (const Named& n : table) {
        EXPECT_LT(n.slot, solver::kMaxValues) << what;
        EXPECT_TRUE(slots.insert(n.slot).second) << what << ": slot " << n.slot << " named twice";
        std::string lower;
        for (char c : n.name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        EXPECT_TRUE(names.insert(lower).second) << what << ": " << n.name << " twice";
        EXPECT_FALSE(n.name.empty()) << what << ": slot " << n.slot << " has no name";
        EXPECT_FALSE(n.unit.empty()) << what << ": " << n.name << " has no unit (kUnitless for a pure number)";
    }
}

bool slot_named(std::span<const Named> table, std::size_t slot) {
    for (const Named& n : table)
        if (n.slot == slot) return true;
    return false;
}

// No menu item names a description its topic's flows reach: its title does.
TEST(CatalogueCheck, WhatOnlyAFlowReachesHasATitle) {
    for (std::string_view topic_id : kCatalogued) {
        const TopicMenu* t = topic(topic_id);
        ASSERT_NE(t, nullptr) << topic_id;
        for (const Description* d : t->also_described) EXPECT_FALSE(d->title.empty()) << d->id;
    }
}

TEST(CatalogueCheck, EveryDescriptionSaysWhatItIs) {
    std::set<std::string_view> ids;
    for (std::string_view topic_id : kCatalogued) {
        const TopicMenu* t = topic(topic_id);
        ASSERT_NE(t, nullptr) << topic_id << ": no topic menu has this ID";
        for (const Description* d : descriptions_of(*t)) {
            const std::string what = std::string(topic_id) + " / " + std::string(d->id.empty() ? d->subject : d->id);
            EXPECT_TRUE(d->id.starts_with(std::string(topic_id) + ".")) << what << ": the topic's ID comes first";
            EXPECT_TRUE(id_is_plain(d->id)) << what << ": lowercase letters, digits, '-' and '.'";
            EXPECT_TRUE(ids.insert(d->id).second) << what << ": the ID is taken";
            EXPECT_FALSE(d->formulas.empty()) << what << ": no formula in words";
            // An explanation alone (the magnetic field) has nothing to run and asks for nothing.
            EXPECT_TRUE(d->formula != nullptr || (d->inputs.empty() && d->prompts.empty() && d->quantities.empty()))
                << what << ": no formula to run";
            // A solver whose flow asks for its values itself (a material's index) names them.
            if (d->formula != nullptr) {
                EXPECT_FALSE(d->inputs.empty()) << what << ": no value named";
            }
            expect_well_named(d->inputs, what + " inputs");
            expect_well_named(d->outputs, what + " outputs");
            // Quantity n is value slot n; solved for, its result line is the quantity's own.
            for (std::size_t n = 0; n < d->quantities.size(); ++n) {
                EXPECT_TRUE(slot_named(d->inputs, n)) << what << ": quantity " << n << " unnamed";
                EXPECT_TRUE(slot_named(d->inputs, d->quantities[n].prompt.slot)) << what << ": prompt unnamed";
                for (const solver::ResultLine& also : d->quantities[n].also)
                    EXPECT_TRUE(slot_named(d->outputs, also.slot)) << what << ": " << also.label << " unnamed";
            }
            for (const solver::Prompt& p : d->prompts)
                EXPECT_TRUE(slot_named(d->inputs, p.slot)) << what << ": " << p.text << " unnamed";
            for (const solver::ResultLine& r : d->results)
                EXPECT_TRUE(slot_named(d->outputs, r.slot)) << what << ": " << r.label << " unnamed";
        }
    }
}

}  // namespace
