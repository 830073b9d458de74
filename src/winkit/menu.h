// The menu engine: every menu of the program is one call of run_menu.
#pragma once
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

// Item texts in display order, shown exactly as stored.
using MenuItems = std::span<const std::string_view>;

// The texts of a table whose entries keep their menu text in one field, so
// that an item's text and what it does can stand together in one table.
template <const auto& table, auto text_field>
constexpr auto item_texts() {
    std::array<std::string_view, std::size(table)> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = table[i].*text_field;
    return texts;
}

constexpr int kSchemeColour = -1;  // take the colour from the scheme

struct MenuRequest {
    int top = 0;
    int left = 0;
    MenuItems items{};
    int columns = 1;
    std::string_view title{};
    int initial = 1;          // below 1 means item 1
    bool hot_keys = false;    // letters and digits return their own code
    bool save = false;        // put back the cells under the box on return
    bool clock = false;       // run the clock tick while waiting
    int text_attr = kSchemeColour;      // default: menu text colour
    int selected_attr = kSchemeColour;  // default: selected text colour
    int box_attr = kSchemeColour;       // default: menu box colour
};

// Results of run_menu besides the items (1..count) and, with hot keys, the
// character code typed.
namespace menu_result {
constexpr int escape = 0;  // Escape, or a click with both buttons
constexpr int f1 = -2;
}  // namespace menu_result

// Results: 1..count for an item, a character code for a hot key,
// menu_result::escape or menu_result::f1.
int run_menu(const MenuRequest& menu);

// A menu that only an item or Escape ends: at F1 on_f1 runs (an information
// screen, say; nothing when it is empty) and the menu comes back. The item
// chosen (1..count), or none when the user left.
std::optional<int> choose_from_menu(const MenuRequest& menu, const std::function<void()>& on_f1 = {});
