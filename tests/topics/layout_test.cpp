// Every description of the program checks its own screen: each pass any menu
// choice leads to is laid out inside the frame, with nothing written over
// anything else, nothing left behind and nothing hidden under a pop-up, and
// every information text shows whole. A flow of its own is walked by its
// model below, over the data the flow draws from.
#include <map>
#include <string>
#include <vector>

#include "calculator/calculator_info.h"
#include "topics/layout_check.h"
#include "topics/physics_level2_flows.h"
#include "topics/rotational_inertia.h"
#include "topics/topic_list.h"
#include "topics/van_der_waals.h"

namespace {

using layout::Area;
using layout::Pass;
using solver::Description;

std::vector<layout::Described> every_description() {
    std::vector<layout::Described> all;
    for (const TopicMenu* topic : program_topics()) layout::add_descriptions(*topic, all);
    return all;
}

// The gas's two boxes, drawn between the caption and the prompts.
void gas_boxes(Pass& pass) {
    layout::draw(pass, {11, kNameBoxLeft, 13, kNameBoxLeft + 11, "the gas's name box"});
    layout::draw(pass, {14, kConstantsBoxLeft, 17, kConstantsBoxLeft + 13, "the gas's constants box"});
}

// Projectile: the first pass, then "Modify Select" over the screen.
std::vector<Pass> projectile(const Description& d) {
    Pass pass = layout::pass_of(d, std::nullopt);
    pass.pop_back();  // no save dialogue: the menu asks which value to change
    layout::pop_up(pass, layout::menu_box(d.menu->row, d.menu->col, d.menu->items, d.menu->title));
    return {pass};
}

// Drag force: the density menu between the velocity and the area, then the
// density's echo.
std::vector<Pass> drag(const Description& d) {
    using namespace physics_level2;
    Pass pass;
    layout::clear(pass, layout::kWorkArea);
    for (const solver::Heading& h : d.headings) layout::heading(pass, h);
    layout::ask(pass, d.prompts[0]);
    layout::draw(pass, layout::text_area(kDensityRow, 10, "Enter Density   (kg/m cubed)   :"));
    layout::pop_up(pass, layout::menu_box(kDensityMenuTop, kDensityMenuLeft, density_items(), "Select Density"));
    layout::draw(pass, layout::text_area(kDensityRow, 42, 1 + layout::widest_number() + 11, "the density's echo"));
    for (std::size_t i = 1; i < d.prompts.size(); ++i) layout::ask(pass, d.prompts[i]);
    for (const solver::ResultLine& line : d.results) layout::show(pass, line);
    layout::end_pass(pass, d);
    return {pass};
}

// Coulomb's law keeps its screen from pass to pass: every unknown after
// every other one, the unknown's prompt row blanked and the result lines
// cleared before the new ones.
std::vector<Pass> coulomb(const Description& d) {
    std::vector<Pass> passes;
    const auto one_pass = [&d](Pass& pass, std::size_t unknown) {
        for (const solver::Heading& h : d.headings) layout::heading(pass, h);
        layout::choose(pass, *d.menu, d.quantities[unknown].caption);
        const solver::Prompt& not_asked = d.quantities[unknown].prompt;
        layout::clear(pass, {not_asked.row, not_asked.col, not_asked.row, kInsideRight, "the row not asked"});
        layout::ask(pass, d.prompts[0]);
        for (std::size_t i = 0; i < d.quantities.size(); ++i)
            if (i != unknown) layout::ask(pass, d.quantities[i].prompt);
        const solver::ResultLine &first = d.results.front(), &last = d.results.back();
        layout::clear(pass, {first.row, first.col, last.row, kInsideRight, "the result lines' clear"});
        for (const solver::ResultLine& line : d.results) layout::show(pass, line);
        layout::end_pass(pass, d);
    };
    for (std::size_t before = 0; before < d.quantities.size(); ++before)
        for (std::size_t now = 0; now < d.quantities.size(); ++now) {
            Pass pass;
            layout::clear(pass, layout::kWorkArea);
            one_pass(pass, before);
            one_pass(pass, now);
            passes.push_back(pass);
        }
    return passes;
}

// The uncertainty principle asks only the chosen direction's prompt and
// shows its line; its menu is put back before the caption.
std::vector<Pass> uncertainty(const Description& d) {
    std::vector<Pass> passes;
    for (const solver::Quantity& q : d.quantities) {
        Pass pass;
        layout::clear(pass, layout::kWorkArea);
        for (const solver::Heading& h : d.headings) layout::heading(pass, h);
        layout::menu(pass, layout::menu_box(d.menu->row, d.menu->col, d.menu->items, d.menu->title));
        const Area box = layout::caption_box(*d.menu, q.caption);
        layout::clear(pass, box);
        layout::draw(pass, box);
        layout::ask(pass, q.prompt);
        layout::show(pass, q.result);
        layout::end_pass(pass, d);
        passes.push_back(pass);
    }
    return passes;
}

// The reflection angles: two material menus left standing at (5, 50), each
// choice's index beside its label, the subject over the result lines.
std::vector<Pass> reflection(const Description& d) {
    Pass pass;
    layout::clear(pass, layout::kWorkArea);
    for (const solver::Heading& h : d.headings) layout::heading(pass, h);
    layout::draw(pass, layout::text_area(9, 8, "- ENTER REFLECTIVE INDEXES -"));
    layout::draw(pass, layout::text_area(11, 3, "NOTE: For 589 nm Wavelength (yellow light)."));
    for (const int row : {13, 14}) {
        layout::draw(pass, layout::text_area(row, 10, "Material n? :"));
        layout::draw(pass, layout::text_area(row, 23, layout::kTypedCells, "the index"));
    }
    layout::draw(pass, layout::text_area(16, 10, d.subject));
    for (const solver::ResultLine& line : d.results) layout::show(pass, line);
    return {pass};
}

// The centre of mass: nine rows of three fields, the sums and the centre.
std::vector<Pass> centre_of_mass(const Description& d) {
    using physics_level2::kParticleFields;
    Pass pass;
    layout::clear(pass, layout::kWorkArea);
    for (const solver::Heading& h : d.headings) layout::heading(pass, h);
    layout::draw(pass, layout::text_area(8, 27, 1, "the count"));
    for (int n = 1; n <= 9; ++n)
        for (const physics_level2::ParticleField& f : kParticleFields) {
            layout::draw(pass, layout::text_area(9 + n, f.label_col, f.label));
            layout::draw(pass, {9 + n, f.field_col, 9 + n, std::min(f.field_col + layout::kTypedCells - 1, f.last_col),
                                "the field after \"" + std::string(f.label) + "\""});
        }
    for (const physics_level2::SumLine& line : physics_level2::kCentreSums)
        layout::show(pass, {.row = line.row, .col = line.col, .label = line.label, .unit = line.unit});
    // Two coordinates of at most twelve cells: "Center of mass : (x,y)".
    layout::draw(pass, layout::text_area(physics_level2::kCentreRow, physics_level2::kCentreCol, 18 + 12 + 1 + 12 + 1,
                                         "Center of mass : (x,y)"));
    return {pass};
}

// Rotational inertia: its menu stays at (5, 5), the mass and the inertia in
// their boxes beside it, and each body's values asked on the entry row, the
// row cleared for each.
std::vector<Pass> rotational_inertia_passes(const Description&) {
    using namespace rotational_inertia;
    std::vector<std::string_view> items;
    for (const Body& body : bodies()) items.push_back(body.item);
    for (std::string_view action : {"Change mass of object", "Parallel axis translation of inertia",
                                    "Save Inertia to register", "Quit Selection"})
        items.push_back(action);
    const Area entry_row{kEntryRow, 5, kEntryRow, kInsideRight, "the entry row's clear"};
    const auto ask = [&](Pass& pass, const EntryRowField& f) {
        layout::clear(pass, entry_row);
        layout::draw(pass, layout::text_area(kEntryRow, f.label_col, f.label));
        layout::draw(pass, layout::text_area(kEntryRow, f.field_col, layout::kTypedCells + text_width(f.unit),
                                             "the echo of \"" + std::string(f.label) + "\""));
    };
    const Pass start = [&] {
        Pass pass;
        layout::clear(pass, layout::kWorkArea);
        layout::draw(pass, layout::menu_box(5, 5, items, "Rotational Inertia Menu"));
        for (const int top : {6, 10}) layout::draw(pass, {top, 61, top + 2, 77, "a value box"});
        ask(pass, kMassField);
        return pass;
    }();
    std::vector<Pass> passes;
    for (const Body& body : bodies()) {
        Pass pass = start;
        for (const DimensionField& f : kDimensionFields)
            if ((body.needs & f.need) != 0) ask(pass, f.field);
        passes.push_back(pass);
    }
    Pass parallel = start;
    ask(parallel, kDistanceField);
    passes.push_back(parallel);
    return passes;
}

std::vector<Pass> van_der_waals(const Description& d) { return layout::passes_of(d, gas_boxes); }

// A flow that is its information screen and nothing else.
std::vector<Pass> information_only(const Description&) { return {}; }

// The models of the flows of their own, by subject.
const std::map<std::string_view, std::vector<Pass> (*)(const Description&)>& flow_models() {
    static const std::map<std::string_view, std::vector<Pass> (*)(const Description&)> models{
        {"Projectile Motion", projectile},     {"Drag Force", drag},
        {"Coulombs Law", coulomb},             {"Uncertainty Principle", uncertainty},
        {"Critical angle", reflection},        {"Brewsters angle", reflection},
        {"Center of Mass", centre_of_mass},    {"Rotational Inertia", rotational_inertia_passes},
        {"Real Gas - Van Der Waals", van_der_waals}, {"Magnetic Field", information_only},
    };
    return models;
}

TEST(LayoutTest, EveryPassOfEveryDescriptionIsClean) {
    const std::vector<layout::Described> all = every_description();
    EXPECT_GE(all.size(), 45u);
    for (const layout::Described& s : all) {
        std::vector<Pass> passes;
        if (s.d->flow == nullptr) {
            passes = layout::passes_of(*s.d);
        } else {
            const auto model = flow_models().find(s.d->subject);
            if (model == flow_models().end()) {
                ADD_FAILURE() << s.name << ": a flow of its own with no layout model here";
                continue;
            }
            passes = model->second(*s.d);
        }
        for (const Pass& pass : passes)
            for (const std::string& fault : layout::faults_of(pass)) ADD_FAILURE() << s.name << ": " << fault;
    }
}

TEST(LayoutTest, EveryDescriptionsMenuAndTextsAreWhole) {
    for (const layout::Described& s : every_description())
        for (const std::string& fault : layout::text_faults(*s.d)) ADD_FAILURE() << s.name << ": " << fault;
    // The calculator's text, shown by the calculator of every topic menu.
    const Description calculator{.subject = "SV Calculator", .info = calculator_info};
    EXPECT_TRUE(layout::text_faults(calculator).empty());
}

// The check itself finds the faults it is for.
constexpr std::string_view kEndsEarly[] = {"A gas at rest", "endothermic reactions take heat", "end"};

TEST(LayoutTest, TheCheckFindsTextOnTheFrameOverTextAndLeftBehind) {
    Pass on_frame;
    layout::ask(on_frame, {.row = 21, .col = 41, .text = "Enter outside radius (m)  :", .unit = " meters",
                           .given = solver::DefaultField{68, 0.0, ""}});
    EXPECT_EQ(layout::faults_of(on_frame).size(), 1u);

    Pass over;
    layout::ask(over, {.row = 21, .col = 41, .text = "Enter outside radius (m)  :", .unit = " meters",
                       .given = solver::DefaultField{59, 0.0, ""}});
    layout::ask(over, {.row = 21, .col = 5, .text = "Enter inside radius  (m)  :", .unit = " meters",
                       .given = solver::DefaultField{33, 0.0, ""}});
    EXPECT_FALSE(layout::faults_of(over).empty());

    Pass behind;
    layout::heading(behind, {7, 10, "Formula used :Pobs = nRT/(V-nb) - a(n/V)²"});
    layout::clear(behind, {5, 50, 10, 78, "the variable menu's clear"});
    EXPECT_EQ(layout::faults_of(behind).size(), 1u);

    const Description early{.subject = "Gas", .info = [] { return TextBlock(kEndsEarly); }};
    EXPECT_EQ(layout::text_faults(early).size(), 1u);
}

}  // namespace
