// What the catalogue holds of Electrostatics/Dynamics, Optics, Relativity,
// Quantum Physics, Control Systems and the math tools: every description has
// an ID of its topic, unique in the program, a formula, and a name and a
// unit (or kUnitless) for every value it asks and every result it shows.
#include <set>
#include <string>

#include "catalogue_data_support.h"

namespace {

using catalogue_test::described;
using catalogue_test::descriptions_of;
using catalogue_test::named;
using solver::Description;
using solver::Named;

// The topics by the title their screen shows, and the ID each should have.
struct Topic {
    std::string_view section_title;
    std::string_view id;
};
constexpr Topic kTopics[] = {
    {"> ELECTROSTATICS/DYNAMICS <", "electrostatics"},
    {"> OPTICS <", "optics"},
    {"> RELATIVITY <", "relativity"},
    {"> QUANTUM <", "quantum"},
    {"> CONTROL SYSTEMS <", "control"},
    {"Math Functions", "math"},
};

const TopicMenu* topic_titled(std::string_view section_title) {
    for (const TopicMenu* t : program_topics())
        if (t->section_title == section_title) return t;
    return nullptr;
}

bool readable_id(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

void expect_named(std::span<const Named> names, std::size_t slot, const std::string& what) {
    EXPECT_TRUE(std::ranges::find(names, slot, &Named::slot) != names.end()) << what << ": slot " << slot;
}

// The slots a description's screen uses, each with its name.
void expect_slots_named(const Description& d) {
    const std::string id(d.id);
    for (std::size_t n = 0; n < d.quantities.size(); ++n) {
        expect_named(d.inputs, n, id + " quantity");
        expect_named(d.inputs, d.quantities[n].prompt.slot, id + " quantity's prompt");
        for (const solver::ResultLine& line : d.quantities[n].also) expect_named(d.outputs, line.slot, id + " line");
    }
    for (const solver::Prompt& p : d.prompts) expect_named(d.inputs, p.slot, id + " prompt");
    // The lines of a choose-the-unknown solver whose results are its
    // values (Coulomb's law) show slots its inputs name.
    const bool results_are_values = d.menu != nullptr && d.outputs.empty();
    for (const solver::ResultLine& line : d.results)
        expect_named(results_are_values ? d.inputs : d.outputs, line.slot, id + " result line");
}

void expect_well_named(std::span<const Named> names, const std::string& what) {
    std::set<std::string_view> seen_names;
    std::set<std::size_t> seen_slots;
    for (const Named& n : names) {
        EXPECT_FALSE(n.name.empty()) << what;
        EXPECT_FALSE(n.unit.empty()) << what << " " << n.name << ": a unit, or kUnitless";
        EXPECT_TRUE(seen_names.insert(n.name).second) << what << " " << n.name << " twice";
        EXPECT_TRUE(seen_slots.insert(n.slot).second) << what << " slot " << n.slot << " twice";
        EXPECT_LT(n.slot, solver::kMaxValues) << what << " " << n.name;
    }
}

TEST(CatalogueDataDescribed, EachTopicHasItsId) {
    for (const Topic& t : kTopics) {
        const TopicMenu* menu = topic_titled(t.section_title);
        ASSERT_NE(menu, nullptr) << t.section_title;
        EXPECT_EQ(menu->id, t.id);
        EXPECT_FALSE(descriptions_of(*menu).empty()) << t.id;
    }
}

TEST(CatalogueDataDescribed, EveryDescriptionHasAnIdAFormulaAndNamesWithUnits) {
    std::set<std::string_view> ids;
    for (const TopicMenu* topic : program_topics())
        for (const Description* d : descriptions_of(*topic))
            if (!d->id.empty()) {
                EXPECT_TRUE(ids.insert(d->id).second) << d->id << " twice in the program";
            }
    for (const Topic& t : kTopics) {
        const TopicMenu* menu = topic_titled(t.section_title);
        ASSERT_NE(menu, nullptr) << t.section_title;
        for (const Description* d : descriptions_of(*menu)) {
            const std::string id(d->id);
            EXPECT_TRUE(readable_id(d->id) && d->id.starts_with(std::string(t.id) + ".")) << "\"" << id << "\"";
            EXPECT_EQ(described(d->id), d) << id;
            EXPECT_FALSE(d->formulas.empty()) << id;
            for (const std::string_view f : d->formulas) EXPECT_FALSE(f.empty()) << id;
            expect_well_named(d->inputs, id + " inputs");
            expect_well_named(d->outputs, id + " outputs");
            expect_slots_named(*d);
            if (d->formula == nullptr) {
                EXPECT_TRUE(d->inputs.empty()) << id << ": an explanation asks for nothing";
            } else {
                EXPECT_FALSE(d->inputs.empty()) << id;
                EXPECT_TRUE(d->menu != nullptr || !d->outputs.empty()) << id;
            }
        }
    }
}

// Each quantity's unit is the one of the quantity solved for, whatever the
// prompt of its direction asks.
TEST(CatalogueDataDescribed, TheUncertaintyPrinciplesQuantitiesHaveTheirOwnUnits) {
    const Description* d = described("quantum.uncertainty");
    ASSERT_NE(d, nullptr);
    const std::pair<std::string_view, std::string_view> kUnits[] = {
        {"Energy", "J"}, {"Time", "s"}, {"Location", "m"}, {"Momentum", "kg·m/s"}};
    for (const auto& [name, unit] : kUnits) {
        const Named* q = named(d->inputs, name);
        ASSERT_NE(q, nullptr) << name;
        EXPECT_EQ(q->unit, unit) << name;
        EXPECT_EQ(d->menu->items[q->slot], name) << "quantity n is the menu's item n";
    }
}

}  // namespace
