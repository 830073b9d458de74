#include "topics/topic_menu.h"

#include <vector>

#include "convert/conversion_utility.h"
#include "calculator/calculator.h"
#include "registers/panel.h"
#include "winkit/areas.h"
#include "winkit/frames.h"
#include "winkit/menu.h"
#include "winkit/message.h"

namespace {

void draw_bare_topic_frame() { draw_topic_frame(colours().menu_text, colours().menu_box, kFrameTitle); }

// The tools draw their own full screen; the topic screen is rebuilt after.
// The notice goes first so that nothing of the topic lingers on the
// MESSAGES line while a tool runs.
void run_full_screen_tool(void (*tool)()) {
    show_notice("", colours().menu_text, false);
    draw_bare_topic_frame();
    tool();
    prepare_topic_screen();
}

const TopicItem* item_chosen(const TopicMenu& menu, int choice) {
    if (choice < 1 || choice > static_cast<int>(menu.items.size())) return nullptr;
    return &menu.items[static_cast<std::size_t>(choice - 1)];
}

}  // namespace

void run_topic_menu(const TopicMenu& menu) {
    std::vector<std::string_view> texts;
    for (const TopicItem& item : menu.items) texts.push_back(item.text);

    clear_work_area();
    int current = 1;  // the highlight comes back to the item just used
    prepare_topic_screen();
    for (;;) {
        draw_register_panel(kLogoLine1, kLogoLine2, menu.section_title);
        section_title(1, menu.section_title);
        show_notice(menu.notice, colours().*menu.notice_colour, false);
        current = run_menu({.top = menu.top,
                            .left = menu.left,
                            .items = texts,
                            .columns = menu.columns,
                            .title = menu.title,
                            .initial = current});
        const TopicItem* item = item_chosen(menu, current);
        if (item == nullptr || item->action == TopicAction::leave) break;
        switch (item->action) {
        case TopicAction::solve: solver::run_solver(*item->solver); break;
        case TopicAction::conversion_utility: run_full_screen_tool([] { run_conversion_utility(run_calculator); }); break;
        case TopicAction::calculator: run_full_screen_tool(run_calculator); break;
        case TopicAction::leave: break;
        }
    }
    clear_work_area();
    draw_bare_topic_frame();
}
