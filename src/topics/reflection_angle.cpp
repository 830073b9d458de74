#include "topics/reflection_angle.h"

#include <optional>

#include "common/number_format.h"
#include "solver/prompt.h"
#include "solver/steps.h"
#include "topics/optics_formulas.h"
#include "winkit/entry.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

using namespace solver;

namespace {

using optics::kMaterials;
using optics::Material;

constexpr auto kMaterialTexts = item_texts<kMaterials, &Material::menu_text>();

constexpr Heading kIndexHeadings[] = {
    {9, 8, "- ENTER REFRACTIVE INDEXES -", &ColourScheme::menu_text},
    {11, 3, "NOTE: For 589 nm Wavelength (yellow light).", &ColourScheme::error_message},
};
// Where the indexes of the material table come from.
constexpr std::string_view kReferenceNotice = "Indexes: CRC Handbook of Chemistry & Physics; Halliday & Resnick.";

// One of the two material menus and the line its choice is written on.
struct MaterialMenu {
    std::string_view title;
    std::string_view label;
    int row;
};
constexpr MaterialMenu kFirstMedium{"Material n1", "Material n1 :", 13};
constexpr MaterialMenu kSecondMedium{"Material n2", "Material n2 :", 14};
constexpr int kIndexCol = 23;

// The index of the material chosen (highlighted first: choice, which then
// keeps the choice), written beside its label; none when the user left. The
// menu stays on the screen.
std::optional<double> choose_index(const MaterialMenu& m, int& choice) {
    const std::optional<int> r =
        choose_from_menu({.top = 5, .left = 50, .items = kMaterialTexts, .title = m.title, .initial = choice});
    const ColourScheme& c = colours();
    put_text(m.row, 10, c.menu_text, m.label);
    if (!r) return std::nullopt;
    choice = *r;
    const Material& material = kMaterials[static_cast<std::size_t>(*r - 1)];
    if (material.index) {
        put_text(m.row, kIndexCol, c.menu_text, c_format("%.6lf", *material.index));
        return material.index;
    }
    double typed = 0.0;  // F1 takes what was typed, as Enter does
    if (edit_number(m.row, kIndexCol, c.menu_box, typed) == entry::escape) return std::nullopt;
    return typed;
}

}  // namespace

// The description's subject names the angle above its two lines.
void reflection_angle_flow(const Description& d) {
    int first_choice = 1;
    for (;;) {
        begin_pass(d);
        draw_headings(d.headings);
        draw_headings(kIndexHeadings);
        show_notice(kReferenceNotice, colours().menu_box, false);
        const std::optional<double> n1 = choose_index(kFirstMedium, first_choice);
        int second_choice = first_choice;
        const std::optional<double> n2 = n1 ? choose_index(kSecondMedium, second_choice) : std::nullopt;
        if (!n2) {
            clear_solver_work_area();
            return;
        }
        Values x{};
        x[optics::reflection::n1] = *n1;
        x[optics::reflection::n2] = *n2;
        const Solved s = d.formula(0, x);
        if (!s.refused()) put_text(16, 10, colours().menu_box, d.subject);
        show_results(d, d.results, s);
        if (end_pass(d, 0.0)) return;
        first_choice = second_choice;  // the next pass starts from the medium the ray entered
    }
}
