// The rotational inertia calculator. Its menu stays on the screen while the
// values are typed on row 21 under it; the mass and the inertia last for the
// visit and stand in two boxes beside the menu.
#include "topics/rotational_inertia.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/program_values.h"
#include "registers/register_dialogues.h"
#include "solver/prompt.h"
#include "solver/result_line.h"
#include "topics/rotational_inertia_bodies.h"
#include "winkit/entry.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace rotational_inertia {

namespace {

// The items after the bodies.
constexpr std::array<std::string_view, 4> kActions{"Change mass of object", "Parallel axis translation of inertia",
                                                    "Save Inertia to register", "Quit Selection"};
constexpr int kChangeMass = 11, kParallelAxis = 12, kSaveInertia = 13, kQuit = 14;

std::vector<std::string_view> menu_items() {
    std::vector<std::string_view> items;
    for (const Body& body : bodies()) items.push_back(body.item);
    items.insert(items.end(), kActions.begin(), kActions.end());
    return items;
}

void clear_entry_row() { clear_region(kEntryRow, 5, kEntryRow, 78); }

// A plain number field on the entry row, its unit behind what was typed.
// False for Escape.
bool ask_on_entry_row(const EntryRowField& f, double& value) {
    const ColourScheme& c = colours();
    put_text(kEntryRow, f.label_col, c.menu_text, f.label);
    if (edit_number(kEntryRow, f.field_col, c.menu_box, value) == entry::escape) return false;
    const CursorPosition at = cursor_position();
    put_text_inside(at.row, at.col, c.menu_text, f.unit);
    return true;
}

void wait_for_no_inertia_notice() {
    put_text(23, 14, colours().error_message, "No Inertia value available - press any key.");
    set_cursor_visible(false);
    wait_for_one_key();
    set_cursor_visible(true);
    clear_messages_line();
}

// One of the two boxes beside the menu: its caption on the top edge and the
// value inside, written over a cleared inside so that no digit of a longer
// value before it stays.
void show_value_box(int top, int caption_col, std::string_view caption, double value) {
    const ColourScheme& c = colours();
    draw_box(top, 61, c.menu_box, 1, 15, 4);
    put_text(top, caption_col, c.menu_box, caption);
    clear_region(top + 1, 62, top + 1, 76);
    show_result(top + 1, 64, c.menu_text, "", value, "");
}

void clear_value_box(int top) { clear_region(top, 61, top + 2, 77); }

class Calculator {
public:
    // Acts on one menu choice. False when the user left.
    bool act(int choice) {
        clear_entry_row();
        if (choice == kParallelAxis && inertia_ == 0.0) {
            wait_for_no_inertia_notice();
            return true;
        }
        if ((mass_ == 0.0 || choice == kChangeMass) && !ask_mass()) return false;
        if (!(mass_ > 0.0)) {
            inertia_ = 0.0;  // nothing to turn: asked for again, shown nowhere
            clear_value_box(6);
            clear_value_box(10);
            return true;
        }
        if (choice <= static_cast<int>(bodies().size())) {
            const Body& body = bodies()[static_cast<std::size_t>(choice - 1)];
            Dimensions d;
            for (const DimensionField& f : kDimensionFields) {
                if ((body.needs & f.need) == 0) continue;
                clear_entry_row();
                if (!ask_on_entry_row(f.field, d.*f.value)) return false;
            }
            inertia_ = body.inertia(mass_, d);
        } else if (choice == kParallelAxis) {
            double distance = 0.0;
            if (!ask_on_entry_row(kDistanceField, distance)) return false;
            inertia_ = parallel_axis(inertia_, mass_, distance);
        } else if (choice == kSaveInertia) {
            clear_messages_line();  // the topic's notice goes before the save's prompt
            save_to_register(inertia_);
        }
        show_value_box(6, 65, "> MASS <", mass_);
        show_value_box(10, 64, "> Inertia <", inertia_);
        return true;
    }

private:
    bool ask_mass() {
        clear_entry_row();
        if (!ask_on_entry_row(kMassField, mass_)) return false;
        clear_entry_row();
        return true;
    }

    double mass_ = 0.0;     // kg
    double inertia_ = 0.0;  // kg·m²
};

}  // namespace

}  // namespace rotational_inertia

void rotational_inertia_menu() {
    using namespace rotational_inertia;
    const std::vector<std::string_view> items = menu_items();
    Calculator calculator;
    int current = kChangeMass;
    clear_solver_work_area();
    for (;;) {
        const std::optional<int> choice = choose_from_menu(
            {.top = 5, .left = 5, .items = items, .title = "Rotational Inertia Menu", .initial = current});
        if (!choice || *choice == kQuit) break;
        current = *choice;
        if (!calculator.act(*choice)) break;
    }
    clear_solver_work_area();
}
