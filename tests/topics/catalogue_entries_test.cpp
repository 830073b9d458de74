// The catalogue module: entries walked from the topic menus once each, IDs
// found or their nearest named, names typed resolved to their quantities,
// and the values a solve takes in the order the screen asks them.
#include <gtest/gtest.h>

#include "topics/catalogue.h"

namespace {

using namespace solver;
using catalogue::Entry;

inline Solved none(std::size_t, const Values&) { return {}; }

constexpr std::string_view kItems[] = {"Near", "Far", "Exit"};
constexpr VariableMenu kMenu{.row = 5, .col = 50, .title = "Variable to Solve", .items = kItems,
                             .clear_bottom = 9, .clear_left = 50, .caption_row = 6};
// The screen asks from the top down: quantity 1's prompt stands above the plain prompt, quantity 0's below.
constexpr Quantity kQuantities[] = {
    {{"NEAR", 50}, {12, 5, "Near :", " m"}, {14, 5, "Near :", " m"}},
    {{"FAR", 50}, {9, 5, "Far :", " m"}, {14, 5, "Far :", " m"}},
};
constexpr Prompt kPrompts[] = {{10, 5, "Time :", " s", 2}};
constexpr Named kInputs[] = {{0, "Near", "t", "m"}, {1, "Far", "T", "m"}, {2, "Rest time", "t₀", "s"},
                             {3, "Gas constant", "a", "L²·atm/mol²"}};
constexpr Description kChoice{.subject = "Choice", .menu = &kMenu, .quantities = kQuantities, .prompts = kPrompts,
                              .formula = none, .id = "t.choice", .inputs = kInputs};
constexpr Description kBody{.subject = "A body", .formula = none, .id = "t.body", .title = "Solid body"};
constexpr Description kUntitled{.subject = "Subject only", .id = "t.untitled"};

constexpr TopicItem kTopicItems[] = {solver_item("  *Choice item ", kChoice), calculator_item(" Calculator"),
                                     leave_item(" Return")};
constexpr const Description* kAlso[] = {&kBody, &kChoice, &kUntitled};
constexpr TopicMenu kTopic{.section_title = " > TEST TOPIC <", .notice = "", .items = kTopicItems, .id = "t",
                           .also_described = kAlso};
constexpr const TopicMenu* kTopics[] = {&kTopic};

TEST(CatalogueEntries, EachDescriptionOnceItemsFirstTitledByItsItemOrItsTitle) {
    const std::vector<Entry> entries = catalogue::entries_of(kTopics);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].title, "Choice item");
    EXPECT_EQ(entries[1].title, "Solid body");
    EXPECT_EQ(entries[2].title, "Subject only");
    for (const Entry& e : entries) {
        EXPECT_EQ(e.topic, "TEST TOPIC");
        EXPECT_EQ(e.topic_id, "t");
    }
    EXPECT_EQ(catalogue::find(entries, "t.body"), &entries[1]);
    EXPECT_EQ(catalogue::find(entries, "t.bod"), nullptr);
    EXPECT_EQ(catalogue::closest_ids(entries, "t.bod"), std::vector<std::string_view>{"t.body"});
    EXPECT_EQ(catalogue::closest_ids(entries, "choice").front(), "t.choice");
}

TEST(CatalogueEntries, ANameTypedStandsForItsQuantityBySpellingOrSymbol) {
    const std::vector<const Named*> all = {&kInputs[0], &kInputs[1], &kInputs[2], &kInputs[3]};
    struct Case {
        const char* typed;
        const Named* quantity;
    } cases[] = {
        {"rest-time", &kInputs[2]}, {"REST_TIME", &kInputs[2]}, {"Rest time", &kInputs[2]},
        {"t₀", &kInputs[2]},        {"t0", &kInputs[2]},        {"T", &kInputs[1]},
        {"t", &kInputs[0]},         {"gas-constant", &kInputs[3]}, {"A", &kInputs[3]},
        {"rest", nullptr},          {"", nullptr},               {"ττ", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(catalogue::quantity_named(all, c.typed), c.quantity) << c.typed;
    // A symbol in another case names its quantity when no other spells the same.
    const std::vector<const Named*> near_only = {&kInputs[0]};
    EXPECT_EQ(catalogue::quantity_named(near_only, "T"), &kInputs[0]);
    constexpr Named kVf{0, "Final", "Vf", "m/s"}, kVF{1, "Other", "VF", "m/s"};
    const std::vector<const Named*> alike = {&kVf, &kVF};
    EXPECT_EQ(catalogue::quantity_named(alike, "vf"), nullptr) << "Vf or VF";
}

TEST(CatalogueEntries, ASolveTakesTheOtherQuantitiesAndThePromptsFromTheTopDownThenThePlainValues) {
    EXPECT_EQ(catalogue::unknown_named(kChoice, "far"), 1u);
    EXPECT_EQ(catalogue::unknown_named(kChoice, "T"), 1u);
    EXPECT_EQ(catalogue::unknown_named(kChoice, "Exit"), std::nullopt);
    const auto slots = [](std::size_t unknown) {
        std::vector<std::size_t> out;
        for (const catalogue::Given& g : catalogue::values_given(kChoice, unknown)) out.push_back(g.slot);
        return out;
    };
    EXPECT_EQ(slots(0), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(slots(1), (std::vector<std::size_t>{2, 0, 3}));
    const std::vector<catalogue::Given> given = catalogue::values_given(kChoice, 1);
    EXPECT_EQ(given.back().prompt, nullptr) << "a value no prompt asks";
    EXPECT_EQ(given.back().named, &kInputs[3]);
    // Whatever the unknown: the prompt asked always and the plain value.
    std::vector<std::size_t> always;
    for (const catalogue::Given& g : catalogue::values_given(kChoice, std::nullopt)) always.push_back(g.slot);
    EXPECT_EQ(always, (std::vector<std::size_t>{2, 3}));
}

}  // namespace
