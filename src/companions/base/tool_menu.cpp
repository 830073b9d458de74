/*
 * Shows the tool menu and runs the chosen tool, over and over, until the user leaves; frame and
 * heading are drawn afresh each time round because a tool may have drawn over them.
 */
#include "companions/base/tool_menu.h"

#include <vector>

#include "common/program_values.h"
#include "companions/base/companion_frame.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

void run_tool_menu(const ToolMenu& menu, PlotCells cells) {
    std::vector<std::string_view> texts;
    for (const CompanionTool& tool : menu.tools) texts.push_back(tool.text);
    int choice = 1;
    for (;;) {
        draw_companion_frame(menu.frame_title, "↑↓ Enter Choose   Esc Exit");
        put_text_mid(5, colours().menu_text, menu.heading);
        choice = run_menu({.top = 8, .left = menu.left, .items = texts, .title = menu.menu_title, .initial = choice});
        if (choice == 0) return;
        if (choice < 0) continue;  // F1: no help here
        // Choices count from 1 and tools from 0, so choice 1 runs tools[0].
        void (*run)(PlotCells) = menu.tools[static_cast<std::size_t>(choice - 1)].run;
        if (!run) return;
        run(cells);
    }
}
