/*
 * Shows the description of the program and its credits. The description is handed whole to the
 * information screen. The credits choose between the graphics title screen and a page of text by
 * the font mode, and then bring back the text mode and the main frame for the menu that called
 * them.
 */
#include "shell/program_screens.h"

#include <string_view>

#include "common/program_values.h"
#include "shell/title_screen.h"
#include "winkit/info_screen.h"
#include "winkit/areas.h"
#include "winkit/frames.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

constexpr std::string_view kProgramInformation[] = {
    "",
    "Solvarium is a multi-faceted program which has many subprograms and ",
    "helpful tools for students, scientists and engineers. The menu structure",
    "is setup in a tree fashion but some features such as SV Calculator and",
    "CONVERSION UTILITY can be accessed from multiple locations.",
    "",
    "The REGISTERS can be used to pass information from one function to another ",
    "and can be accessed directly from most function variable input prompts by",
    "simply pressing the <enter> key. The registers can also be saved or",
    "retrieved from disk via the utility menu, but note that only 1 set of",
    "register values can be saved at a time.",
    "",
    "MOUSE: The mouse has been enhanced as of this version. Pressing the left",
    "       mouse button acts as select or <return>, both buttons is <Esc>",
    "",
    "INFO SCREENS exist for all functions that have a '*' next to them and can",
    "be accessed by pressing the F1 key in any function with the star.",
    "",
    "The best way to get used to all of the added programs in Solvarium   ",
    "is just to try them out, there are many interesting subprograms in this",
    "version.",
    "",
    "end",
};

struct CreditLine {
    int row;
    std::string_view text;
};

// Each line goes to the row given here, below the name that show_text_credits puts on row 6. Rows
// 10 and 12 stay empty as spacing, and a new line needs a row that no other uses.
constexpr CreditLine kCreditLines[] = {
    {9, "A formula solver and physics tutorial"},
    {11, "for students, scientists and engineers"},
    {13, "Copyright (c) The Solvarium developers"},
    {14, "All rights reserved."},
};

// The text page of the credits, for displays without the title screen's fonts.
void show_text_credits() {
    put_text_centred(6, colours().error_message, "- SOLVARIUM (tm) -");
    for (const CreditLine& line : kCreditLines) put_text_centred(line.row, colours().menu_box, line.text);
    wait_for_one_key();
}

}  // namespace

void show_program_information() {
    const ColourScheme& c = colours();
    show_info_screen(0, -1, c.selected_text, c.menu_text, c.selected_text, kProgramInformation, "SOLVARIUM",
                     true);
}

void show_credits(int font_mode) {
    clear_work_area();
    // The graphics modes show the title screen; should the display refuse the
    // mode it showed at start-up, the text page stands in. Other values show nothing.
    const bool graphics = font_mode == 1 || font_mode == 2;
    // The mode has to be set before show_title_screen draws, and the && keeps the display
    // untouched for font mode 0. If mode 2 is refused, graphics is still true, so the next test
    // picks the text page. The key that ends the title screen is dropped: it only closes the
    // credits.
    if (graphics && set_video_mode(title_screen_mode(font_mode))) show_title_screen(font_mode);
    else if (graphics || font_mode == 0) show_text_credits();
    clear_work_area();
    // The text mode is asked for on every path, also after the text page, so the end is the same
    // whatever was shown. The frame comes after it because it belongs to the text screen.
    set_video_mode(VideoMode::text);
    draw_main_frame(kMainTitle);
}
