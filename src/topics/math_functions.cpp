/*
 * Shows a menu of the mathematics tools and runs the one chosen, then comes back to the menu until
 * the user leaves. One table supplies both the menu texts and the functions to call, so a choice
 * can be used directly as a position in it. The work area is cleared on the way in and on the way
 * out.
 */
#include "topics/math_functions.h"

#include <array>
#include <string_view>

#include "topics/matrix_tools.h"
#include "topics/quadratic_solver.h"
#include "topics/vector_tools.h"
#include "winkit/areas.h"
#include "winkit/menu.h"

namespace {

struct MathItem {
    std::string_view text;
    void (*tool)();  // none: back to the main menu
};

constexpr std::array<MathItem, 10> kItems{{
    {"Rectangular to Polar (2D)", rect_to_polar},
    {"Polar to Rectangular (2D)", polar_to_rect},
    {"Sum of Two Polar Vectors (2D)", sum_polar_vectors},
    {"Sum of Two Rect Vectors (2D)", sum_rect_vectors},
    {"Solve Quadratic", quadratic_solver},
    {"Calculate Unit Vector", unit_vector},
    {"(3D) Dot, Cross and Cosine", dot_cross_cosine},
    {"2 Dim Square or Aug. Matrix", matrix_2x3},
    {"3 Dim Square or Aug. Matrix", matrix_3x4},
    {"Return to main menu", nullptr},
}};

// Built from kItems at compile time, so text and tool can't fall out of step.
constexpr auto kTexts = item_texts<kItems, &MathItem::text>();

}  // namespace

void math_functions_menu() {
    clear_work_area();
    int chosen = 1;  // the highlight comes back to the tool just used
    for (;;) {
        chosen = run_menu(
            {.top = 6, .left = 6, .items = kTexts, .columns = 2, .title = "Math Functions", .initial = chosen});
        // Must come before the lookup: run_menu can return values that are no item. Choice 1 is
        // kItems[0].
        if (chosen < 1 || chosen > static_cast<int>(kItems.size())) break;
        const MathItem& item = kItems[static_cast<std::size_t>(chosen - 1)];
        if (item.tool == nullptr) break;
        item.tool();
    }
    clear_work_area();
}
