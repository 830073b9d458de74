#include "companions/curvex/curvex.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "common/program_values.h"
#include "companions/base/companion_frame.h"
#include "companions/base/companion_input.h"
#include "companions/base/companion_prompt.h"
#include "companions/curvex/curve_plot.h"
#include "winkit/input.h"
#include "winkit/menu.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

constexpr std::string_view kTitle = "≡ CURVEX · JFET Transfer Curve ≡";
constexpr std::string_view kChannelKeys = "↑↓ Enter Choose the channel   Esc Exit";
constexpr std::string_view kValueKeys = "Enter Take the value   Esc Back to the channel";
constexpr std::string_view kCurveKeys = "←→ Move the point   Home End Ends   Esc New values";
constexpr std::array<std::string_view, 2> kChannels = {"N-channel (VP below 0)", "P-channel (VP above 0)"};

constexpr std::string_view kIdssPrompt = "Enter IDSS, the drain current at VGS = 0  (mA) :";
constexpr std::string_view kVpPrompt = "Enter VP = VGS(off), the pinch-off voltage (V) :";
constexpr int kPromptCol = 5, kIdssRow = 13, kVpRow = 15;

// A jump of the point (Home, End, a click) glides there at this many columns a frame.
constexpr int kGlideStep = 3;

void draw_value_screen() {
    draw_companion_frame(kTitle, kChannelKeys);
    put_text_mid(4, colours().menu_text, "The transfer curve of a junction field-effect transistor (JFET)");
    put_text_mid(5, colours().menu_box, "ID = IDSS·(1 - VGS/VP)²   for VGS from VP (pinched off) to 0");
}

// The values screen, the main screen of the program: the channel, IDSS and
// VP. The values of the last curve are kept for an empty Enter. False when
// the user leaves the program.
bool enter_values(Jfet& j, bool have_values) {
    for (;;) {
        draw_value_screen();
        const int channel = run_menu({.top = 7,
                                      .left = 26,
                                      .items = kChannels,
                                      .title = " Channel ",
                                      .initial = j.channel == Channel::n ? 1 : 2});
        if (channel == 0) return false;
        if (channel < 0) continue;
        const Channel chosen = channel == 1 ? Channel::n : Channel::p;
        show_companion_keys(kValueKeys);
        Jfet typed = j;
        typed.channel = chosen;
        // Each value is asked for until the curve can use it. IDSS is kept
        // over the visit whatever the channel; VP only for the same channel,
        // since its sign tells the channel.
        if (ask_number(kIdssRow, kPromptCol, kIdssPrompt, typed.idss, have_values, idss_problem) == Answer::escape)
            continue;
        const auto vp_check = [&](double vp) { return vp_problem(chosen, vp); };
        if (ask_number(kVpRow, kPromptCol, kVpPrompt, typed.vp, have_values && chosen == j.channel, vp_check) ==
            Answer::escape)
            continue;
        j = typed;
        return true;
    }
}

// The curve screen until Escape.
void show_curve(const Jfet& j, PlotCells cells) {
    draw_companion_frame(kTitle, kCurveKeys);
    set_cursor_visible(false);
    int point = kCurveSteps / 2;
    int target = point;
    // There is a pacer only while the point is on its way to target; without one next_event waits
    // with no deadline and nothing is redrawn.
    std::optional<FramePacer> glide;
    for (;;) {
        draw_curve_screen(j, point, cells);
        const CompanionEvent e = next_event(glide ? std::optional(glide->due()) : std::nullopt);
        if (e.kind == EventKind::frame_due) {
            // From 20 to 40 the point takes six steps of 3 and a last one of 2, so it stops
            // exactly on target.
            point += std::clamp(target - point, -kGlideStep, kGlideStep);
            // glide holds a pacer here, as a frame_due event comes only when a deadline was passed
            // in.
            glide->next();
        } else if (e.kind == EventKind::key && e.code == key::escape) {
            break;
        } else if (e.kind == EventKind::extended && (e.code == key::left || e.code == key::right)) {
            // Moving target along with the point stops a glide that is under way.
            point = target = std::clamp(point + (e.code == key::left ? -1 : 1), 0, kCurveSteps);
        } else if (e.kind == EventKind::extended && (e.code == key::home || e.code == key::end)) {
            target = e.code == key::home ? 0 : kCurveSteps;
        } else if (e.kind == EventKind::click) {
            if (const std::optional<int> clicked = point_at_cell(e.row, e.col)) target = *clicked;
        }
        // A new target during a glide keeps the running pacer, so the pace stays even.
        if (point == target) glide.reset();
        else if (!glide) glide.emplace();
    }
    // The loop ends only by its break, so the cursor hidden above is shown again before the next
    // value screen.
    set_cursor_visible(true);
}

}  // namespace

void run_curvex(PlotCells cells) {
    Jfet j;
    bool have_values = false;
    while (enter_values(j, have_values)) {
        have_values = true;
        show_curve(j, cells);
    }
}
