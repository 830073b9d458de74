/*
 * Lets the user pick new screen colours and writes them to the configuration file. The loop in
 * run_colour_menu puts each pick straight into the shared scheme behind colours(), so whatever is
 * drawn next already uses it. Its result tells change_colours whether there is anything to write.
 */
#include "shell/colour_menu.h"

#include <array>

#include "common/program_values.h"
#include "registers/panel.h"
#include "winkit/areas.h"
#include "winkit/config.h"
#include "winkit/frames.h"
#include "winkit/menu.h"
#include "winkit/message.h"

namespace {

struct ColourEntry {
    std::string_view name;
    int attr;
};

// The "Rev" entries (black on a colour) close the list; only the selected
// text colour offers them.
constexpr std::array<ColourEntry, 21> kColourList = {{
    {"Blue", 1},          {"Green", 2},         {"Cyan", 3},          {"Red", 4},
    {"Violet", 5},        {"Yellow", 6},        {"White", 7},         {"Bright Cyan", 11},
    {"Bright Green", 10}, {"Bright Blue", 9},   {"Bright Red", 12},   {"Bright Violet", 13},
    {"Bright Yellow", 14}, {"Bright White", 15}, {"Rev Blue", 16},    {"Rev Green", 32},
    {"Rev Cyan", 48},     {"Rev Red", 64},      {"Rev Violet", 80},   {"Rev Yellow", 96},
    {"Rev White", 112},
}};
// Entries 1 to 14 are the plain colours and the "Rev" ones start at item 15. A plain colour added
// to the list must raise this count, or the last one drops out of the short list.
constexpr int kPlainColourCount = 14;

constexpr auto kColourNames = item_texts<kColourList, &ColourEntry::name>();

constexpr std::array<std::string_view, 6> kMenuColourItems = {
    "Menu text color",     "Selected text color",  "Menu Box color",
    "Error Message color", "Section Titles color", "Return to main menu",
};
// These numbers count from 1, as run_menu does, and must follow the order of kMenuColourItems.
constexpr int kSectionTitlesItem = 5;
constexpr int kReturnItem = 6;
constexpr int kSelectedTextItem = 2;

constexpr std::string_view kModificationTitle = "> COLOR MODIFICATION <";

// The scheme entry a "Menu Colors" item changes; the alert colour is not offered.
int& scheme_entry(int item) {
    // The result refers into the shared scheme, not to a copy, so an assignment through it changes
    // the colour for all later drawing.
    ColourScheme& s = colours();
    switch (item) {
        case 1: return s.menu_text;
        case 2: return s.selected_text;
        case 3: return s.menu_box;
        case 4: return s.error_message;
        default: return s.section_title;
    }
}

// The "Select Color" list for one item; Escape or F1 leaves the colour as it was.
void pick_colour(int item, int& last_pick) {
    const int entries = item == kSelectedTextItem ? static_cast<int>(kColourList.size()) : kPlainColourCount;
    // last_pick is shared by all the items. After "Rev Red" (18) for the selected text, the list
    // of 14 has no such entry to start on, so it opens on its first one.
    if (item != kSelectedTextItem && last_pick > kPlainColourCount) last_pick = 1;
    const int pick = run_menu({.top = 6,
                               .left = 16,
                               .items = MenuItems(kColourNames.data(), static_cast<std::size_t>(entries)),
                               .columns = 3,
                               .title = "Select Color",
                               .initial = last_pick,
                               .save = true});
    last_pick = pick;
    // Items count from 1 and the array from 0: pick 9 reads index 8, "Bright Green", and stores
    // its attribute 10. A pick outside the list stores nothing.
    if (pick >= 1 && pick <= entries) scheme_entry(item) = kColourList[static_cast<std::size_t>(pick - 1)].attr;
}

// A topic screen, so the new section title colour can be seen where it is used.
void show_section_titles() {
    prepare_topic_screen();
    draw_register_panel(kLogoLine1, kLogoLine2, kModificationTitle);
    section_title(1, kModificationTitle);
    show_notice_and_wait("Pausing for display of section titles - Press any key", colours().error_message);
}

}  // namespace

int run_colour_menu(std::string_view frame_title) {
    int changed = 0;
    int item = 1;
    int last_pick = 1;
    while (item != 0) {
        item = run_menu(
            {.top = 6, .left = 28, .items = kMenuColourItems, .title = "Menu Colors", .initial = item, .save = true});
        clear_work_area();
        if (item >= 1 && item <= kSectionTitlesItem) pick_colour(item, last_pick);
        // The return item is turned into Escape's 0, so both skip the redraw and end the loop.
        if (item == kReturnItem) item = 0;
        if (item != 0) {
            changed = 1;
            if (item == kSectionTitlesItem) show_section_titles();
            clear_work_area();
            draw_main_frame(frame_title);
        }
    }
    return changed;
}

void change_colours(int monitor_flag) {
    clear_work_area();
    if (run_colour_menu(kFrameTitle) == 0) {
        show_notice("Colors unchanged.", colours().menu_text, false);
        return;
    }
    if (!write_config(monitor_flag)) {
        show_notice_and_wait("Error opening Zelpro.cfg - no modification made.", colours().section_title);
        return;
    }
    show_notice("Zelpro.cfg updated.", colours().menu_box, false);
}
