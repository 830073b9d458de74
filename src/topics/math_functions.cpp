#include "topics/math_functions.h"

#include <array>
#include <string_view>

#include "topics/matrix_tools.h"
#include "topics/quadratic_solver.h"
#include "topics/topic_menu.h"
#include "topics/vector_tools.h"
#include "winkit/areas.h"
#include "winkit/menu.h"

namespace {

struct MathItem {
    std::string_view text;
    void (*tool)();  // none: back to the main menu
    const solver::Description& (*described)() = nullptr;  // what the tool is, for the catalogue
};

constexpr std::array<MathItem, 10> kItems{{
    {"Rectangular to Polar (2D)", rect_to_polar, rect_to_polar_described},
    {"Polar to Rectangular (2D)", polar_to_rect, polar_to_rect_described},
    {"Sum of Two Polar Vectors (2D)", sum_polar_vectors, sum_polar_vectors_described},
    {"Sum of Two Rect Vectors (2D)", sum_rect_vectors, sum_rect_vectors_described},
    {"Solve Quadratic", quadratic_solver, quadratic_solver_described},
    {"Calculate Unit Vector", unit_vector, unit_vector_described},
    {"(3D) Dot, Cross and Cosine", dot_cross_cosine, dot_cross_cosine_described},
    {"2 Dim Square or Aug. Matrix", matrix_2x3, matrix_2x3_described},
    {"3 Dim Square or Aug. Matrix", matrix_3x4, matrix_3x4_described},
    {"Return to main menu", nullptr},
}};

// Built from kItems at compile time, so text and tool can't fall out of step.
constexpr auto kTexts = item_texts<kItems, &MathItem::text>();

}  // namespace

// The tools are no solvers of a topic menu: the catalogue reads them as a
// topic with no items, whose descriptions are the tools in the menu's order.
const TopicMenu& math_topic() {
    static const auto kDescribed = [] {
        std::array<const solver::Description*, kItems.size() - 1> described{};
        for (std::size_t n = 0; n < described.size(); ++n) described[n] = &kItems[n].described();
        return described;
    }();
    static const TopicMenu kMenu{
        .section_title = "Math Functions", .notice = {}, .items = {}, .id = "math", .also_described = kDescribed};
    return kMenu;
}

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
