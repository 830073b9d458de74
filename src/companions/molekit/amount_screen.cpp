/*
 * Converts between the mass, the amount and the number of particles of one substance.
 * run_formula_screen hands over a composition; its molar mass goes to convert_for, which
 * alternates between the menu and the prompt until the user leaves the menu. Whichever quantity is
 * given, amounts_from goes through moles, and show_amounts writes all three beside the menu.
 */
#include "companions/molekit/amount_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/base/companion_prompt.h"
#include "companions/molekit/formula_field.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

namespace {

constexpr int kMassRow = 9, kMenuRow = 11, kPromptRow = 17, kResultCol = 42;

struct Given {
    std::string_view item;
    std::string_view prompt;
    std::string_view negative;
};

// The order counts: the position chosen in the menu is the index that amounts_from decides by.
constexpr std::array<Given, 3> kGiven = {{
    {"Mass in grams", "Enter the mass (g) :", "A mass cannot be negative."},
    {"Amount in moles", "Enter the amount (mol) :", "An amount cannot be negative."},
    {"Number of particles", "Enter the number of particles :", "A number of particles cannot be negative."},
}};
constexpr auto kGivenItems = item_texts<kGiven, &Given::item>();

struct Amounts {
    double grams, moles, particles;
};

Amounts amounts_from(int given, double value, double molar_mass) {
    // 36 g at 18 g/mol is 2 mol, which gives back 36 g and 2 * kAvogadro particles. A given mass
    // is divided by molar_mass, which must not be 0 then.
    const double moles = given == 0 ? value / molar_mass : given == 1 ? value : value / kAvogadro;
    return {moles * molar_mass, moles, moles * kAvogadro};
}

void show_amounts(const Amounts& a) {
    clear_region(kMenuRow, kResultCol, kMenuRow + 2, 78);
    put_text(kMenuRow, kResultCol, colours().menu_box, "Mass      : " + quantity_text(a.grams, 3) + " g");
    put_text(kMenuRow + 1, kResultCol, colours().menu_box, "Amount    : " + quantity_text(a.moles, 4) + " mol");
    put_text(kMenuRow + 2, kResultCol, colours().menu_box, "Particles : " + c_format("%.4e", a.particles));
}

// Converts for one substance until Escape.
void convert_for(double molar_mass) {
    int choice = 1;
    for (;;) {
        // The last choice is passed back as initial, so the menu opens on it again.
        choice = run_menu({.top = kMenuRow, .left = 3, .items = kGivenItems, .title = " Given ", .initial = choice});
        if (choice <= 0) return;
        const Given& given = kGiven[static_cast<std::size_t>(choice - 1)];
        clear_region(kPromptRow, 1, kPromptRow, 78);
        const auto negative = [&](double value) {
            return value < 0.0 ? std::optional<std::string_view>(given.negative) : std::nullopt;
        };
        double value = 0.0;
        // An answer that is not taken leaves the earlier amounts standing and goes back to the
        // menu.
        if (ask_number(kPromptRow, 3, given.prompt, value, false, negative) == Answer::taken)
            show_amounts(amounts_from(choice - 1, value, molar_mass));
        clear_region(kPromptRow, 1, kPromptRow, 78);
    }
}

}  // namespace

void run_amount_screen(PlotCells) {
    run_formula_screen("Enter Take   Esc Back", "Grams, moles and particles",
                       "n = m / M      N = n · NA      NA = 6.02214076e+023 per mole", [](const Composition& c) {
                           const double m = molar_mass(c);
                           // Clears from the molar mass down, so that no amounts of the substance
                           // before stay beside the new one.
                           clear_region(kMassRow, 1, 21, 78);
                           put_text(kMassRow, 3, colours().menu_text, "Molar mass : " + molar_mass_text(m) + " g/mol");
                           convert_for(m);
                           clear_region(kMassRow, 1, 21, 78);
                       });
}
