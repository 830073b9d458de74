// The main screen of a companion with several tools: its frame, a heading
// and a menu of the tools, until Escape or the menu's way-out item.
#pragma once
#include <span>
#include <string_view>

#include "companions/base/companion_main.h"

struct CompanionTool {
    std::string_view text;
    void (*run)(PlotCells cells);  // none: the item that leaves the program
};

struct ToolMenu {
    std::string_view frame_title;
    std::string_view heading;     // centred on row 5
    std::string_view menu_title;
    int left;                     // the menu's box stands at row 8
    std::span<const CompanionTool> tools;
};

void run_tool_menu(const ToolMenu& menu, PlotCells cells);
