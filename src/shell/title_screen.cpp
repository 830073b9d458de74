/*
 * Draws the title page in graphics and keeps recolouring its motto until a key comes. The font
 * mode selects a layout, which must suit the video mode the caller has already set. Position, font
 * and colour are settings that hold for the text written after them, so the order of those calls
 * decides how each piece looks.
 */
#include "shell/title_screen.h"

#include <chrono>
#include <string_view>

#include "common/version.h"
#include "winkit/graphics.h"
#include "winkit/input.h"
#include "winkit/screen.h"

namespace {

struct Place {
    int x, y;
};

// Where each element of the title screen goes in one of the two modes.
struct TitleLayout {
    int frame_inner_rows;
    std::string_view name_font;
    Place version, notice, motto_first, motto_second;
    std::string_view motto_font;
};

constexpr TitleLayout kLayouts[] = {
    {23, "t'roman'h60w35b", {250, 150}, {150, 200}, {90, 250}, {114, 275}, "t'tms rmn'"},
    {35, "t'roman'h80w35b", {220, 175}, {150, 250}, {90, 350}, {114, 400}, "t'tms rmn'h50w30b"},
};

constexpr int kFrameColour = 10;
constexpr int kNameColour = 14;
constexpr int kVersionColour = 10;
constexpr int kNoticeColour = 11;
constexpr Place kNamePlace = {40, 60};
constexpr Place kMarkOffset = {5, 40};  // from where the name ends

constexpr std::string_view kAuthorNotice = "Written by Solvarium Software Co.";
constexpr std::string_view kMottoFirst = "The worlds that exist go far beyond";
constexpr std::string_view kMottoSecond = "our limited perceptions of reality.";

// The motto changes colour at a pace the eye follows, waiting for keys in between.
constexpr std::chrono::milliseconds kColourStep{150};

void write_at(Place p, std::string_view text) {
    move_to(p.x, p.y);
    write_graphic_text(text);
}

// A key's code; an extended key gives its second code.
int take_key() {
    const int code = getch();
    // An extended key arrives as two codes. Leaving the second one unread would pass it to the
    // next reader as a key press of its own.
    return code == key::extended ? getch() : code;
}

// Colours 1 to 15, then 2 to 15 again and again.
int next_colour(int colour) { return colour == 15 ? 2 : colour + 1; }

}  // namespace

// Anything but 2 gives the lower mode, the same split by which show_title_screen picks its layout;
// the two must stay in step.
VideoMode title_screen_mode(int font_mode) {
    return font_mode == 2 ? VideoMode::vga_640x480 : VideoMode::ega_640x350;
}

int show_title_screen(int font_mode) {
    const TitleLayout& layout = kLayouts[font_mode == 2 ? 1 : 0];
    set_cursor_visible(false);
    draw_box(0, 0, kFrameColour, layout.frame_inner_rows, 78, 4);

    set_graphics_colour(kNameColour);
    move_to(kNamePlace.x, kNamePlace.y);
    set_font(layout.name_font);
    write_graphic_text("SOLVARIUM");
    // The name's width depends on the layout's font, so the mark is placed from where the writing
    // stopped: an end at (400, 60) would put it at (405, 100).
    const auto end = current_position();
    move_to(end.x + kMarkOffset.x, end.y + kMarkOffset.y);
    set_font("t'tms rmn'h15w10b");
    write_graphic_text("(tm)");

    move_to(layout.version.x, layout.version.y);
    set_font("t'tms rmn'");
    set_graphics_colour(kVersionColour);
    // SOLVARIUM_VERSION has to be a string literal, since it is joined to its neighbours when
    // compiled.
    write_graphic_text("≡ Version " SOLVARIUM_VERSION " ≡");

    set_graphics_colour(kNoticeColour);
    set_font("t'script'");
    write_at(layout.notice, kAuthorNotice);

    set_font(layout.motto_font);
    for (int colour = 1;; colour = next_colour(colour)) {
        // This wait also sets the pace: each 150 ms without a key brings one new colour, so the 14
        // colours from 2 to 15 take a little over two seconds.
        if (key_within(kColourStep)) return take_key();
        set_graphics_colour(colour);
        write_at(layout.motto_first, kMottoFirst);
        write_at(layout.motto_second, kMottoSecond);
        // Catches a key pressed while the motto was being written, without waiting another step.
        if (kbhit()) {
            const int code = getch();
            return code == key::extended ? get_input_event() : code;
        }
    }
}
