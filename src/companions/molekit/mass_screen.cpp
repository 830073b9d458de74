#include "companions/molekit/mass_screen.h"

#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/base/companion_frame.h"
#include "companions/molekit/formula_field.h"
#include "winkit/screen.h"

namespace {

constexpr int kMassRow = 10, kTableRow = 12, kShownElements = 9;
constexpr const char* kRowFormat = "%-19s %8s   %13s   %11s   %6s";

void show_composition(const Composition& c) {
    clear_region(kMassRow, 1, 21, 78);
    const double total = molar_mass(c);
    put_text(kMassRow, 3, colours().menu_text, "Molar mass : " + molar_mass_text(total) + " g/mol");
    if (uses_mass_number(c))
        put_text(kMassRow + 1, 3, colours().menu_box,
                 "[ ]: no standard atomic weight; its longest-lived isotope's mass number");
    put_text(kTableRow, 3, colours().menu_text,
             c_format(kRowFormat, "Element", "Atoms", "Atomic weight", "g/mol in it", "Mass %"));
    const bool cut = static_cast<int>(c.size()) > kShownElements;
    const int shown = cut ? kShownElements - 1 : static_cast<int>(c.size());
    for (int i = 0; i < shown; ++i) {
        const ElementCount& e = c[static_cast<std::size_t>(i)];
        const double part = e.atoms * atomic_weight(*e.element);
        const std::string name = c_format("%-2s  ", std::string(e.element->symbol).c_str()) + std::string(e.element->name);
        put_text(kTableRow + 1 + i, 3, colours().menu_box,
                 c_format(kRowFormat, name.c_str(), c_format("%.0f", e.atoms).c_str(),
                          std::string(e.element->weight).c_str(), c_format("%.3f", part).c_str(),
                          c_format("%.2f", 100.0 * part / total).c_str()));
    }
    if (cut)
        put_text(kTableRow + 1 + shown, 3, colours().menu_box,
                 c_format("and %d more elements", static_cast<int>(c.size()) - shown));
}

}  // namespace

void run_mass_screen(PlotCells) {
    run_formula_screen("Enter Work it out   Esc Back to the menu", "Molar mass and mass percent of a formula",
                       "Type it as chemists write it: H2O, Ca3(PO4)2, K4[Fe(CN)6], CuSO4·5H2O", show_composition);
}
