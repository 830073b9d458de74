#include "companions/ohmwise/colour_code_flow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/program_values.h"
#include "companions/ohmwise/colour_code.h"
#include "companions/ohmwise/engineering_lines.h"
#include "solver/prompt.h"
#include "solver/steps.h"
#include "winkit/menu.h"
#include "winkit/screen.h"

namespace ohmwise {

using namespace solver;

namespace {

constexpr int kColumn = 10;
// The menus open at column 52, which leaves the columns from kColumn on free for the lines of the
// bands already picked.
constexpr int kMenuTop = 7, kMenuLeft = 52;

// The multiplier a band stands for, as the menu shows it.
std::string multiplier_text(Band b) {
    // Indexed by the enumerator's number, so the order must follow Band: Red is 2 and finds "x
    // 100", while gold and silver are 10 and 11 and find the two fractions.
    constexpr std::string_view kFactors[] = {"x 1",    "x 10",   "x 100",  "x 1 k",  "x 10 k", "x 100 k",
                                             "x 1 M",  "x 10 M", "x 100 M", "x 1 G", "x 0.1",  "x 0.01"};
    return std::string(kFactors[static_cast<int>(b)]);
}

// A menu's item texts, kept for the whole run (the menu shows views of them).
struct BandMenu {
    std::string_view title;
    std::vector<std::string> texts;
    // These views point into texts. Moving a BandMenu keeps them valid, since the vector hands
    // over its buffer, but a copy's items would still point into the texts of the original.
    std::vector<std::string_view> items;
};

BandMenu make_menu(std::string_view title, std::vector<std::string> texts) {
    BandMenu m{title, std::move(texts), {}};
    // The views are taken only once the vector is complete; adding a text afterwards could move
    // the strings and leave the views dangling.
    for (const std::string& t : m.texts) m.items.push_back(t);
    return m;
}

std::string padded(std::string_view name, std::size_t width) {
    std::string text(name);
    // resize would cut a longer name, so the width never falls below the name's own length; "Red"
    // at width 8 gains five blanks.
    text.resize(std::max(width, text.size()), ' ');
    return text;
}

// A digit band's menu: its colours from the first one given, with their digits.
BandMenu digit_menu(std::string_view title, std::span<const Band> bands) {
    std::vector<std::string> texts;
    // The enumerator's number is the digit for black to white only; gold would print 10.
    for (Band b : bands) texts.push_back(" " + padded(band_name(b), 8) + std::to_string(static_cast<int>(b)) + " ");
    return make_menu(title, std::move(texts));
}

// No resistor's value begins with a 0: the first band is never black.
const BandMenu& first_band_menu() {
    // Dropping black shifts the items by one, so item 0 is Brown; run_bands_to_value adds the 1
    // back.
    static const BandMenu menu = digit_menu("1st Band", digit_bands().subspan(1));
    return menu;
}

const BandMenu& second_band_menu() {
    static const BandMenu menu = digit_menu("2nd Band", digit_bands());
    return menu;
}

const BandMenu& multiplier_menu() {
    static const BandMenu menu = [] {
        std::vector<std::string> texts;
        for (Band b : multiplier_bands()) texts.push_back(" " + padded(band_name(b), 8) + padded(multiplier_text(b), 8));
        return make_menu("Multiplier", std::move(texts));
    }();
    return menu;
}

std::string tolerance_text(double percent) { return c_format("± %g %%", percent); }

const BandMenu& tolerance_menu() {
    static const BandMenu menu = [] {
        std::vector<std::string> texts;
        // The width is 9 here because padded counts bytes and the ± sign takes two in UTF-8.
        for (const ToleranceBand& t : tolerance_bands())
            texts.push_back(" " + padded(t.name, 8) + padded(tolerance_text(t.percent), 9));
        return make_menu("Tolerance", std::move(texts));
    }();
    return menu;
}

// The item picked (from 0), or none when the user left with Escape; F1
// explains the code and asks again.
std::optional<std::size_t> pick(const Description& d, const BandMenu& menu) {
    for (;;) {
        const int choice = run_menu({.top = kMenuTop, .left = kMenuLeft, .items = menu.items,
                                     .title = menu.title, .save = true});
        if (choice == menu_result::escape) return std::nullopt;
        if (choice == menu_result::f1) show_info(d);
        // The menu numbers its items from 1, while the band spans are indexed from 0.
        if (choice > 0) return static_cast<std::size_t>(choice - 1);
    }
}

// Both directions show this text. Ratio and difference can disagree: 74.8 Ohms is closer to 68 by
// difference, but 82 / 74.8 = 1.096 is less than 74.8 / 68 = 1.1, so E12 gives 82.
constexpr std::string_view kColourCodeInfo[] = {
    "THE RESISTOR COLOUR CODE marks a resistor's value with four",
    "coloured bands.  Read them from the end they stand closest",
    "to; the tolerance band stands apart at the other end.",
    "The first two bands are digits, the third a multiplier:",
    "  Black 0    Brown 1    Red 2      Orange 3   Yellow 4",
    "  Green 5    Blue 6     Violet 7   Grey 8     White 9",
    "As a multiplier a colour gives that many zeros; Gold",
    "multiplies by 0.1 and Silver by 0.01.  So Yellow Violet Red",
    "is 47 x 100 = 4700 Ohms (4.7 k).",
    "The fourth band is the tolerance, how far the real value may",
    "lie from the marked one: Brown ±1 %, Red ±2 %, Gold ±5 %,",
    "Silver ±10 %, and ±20 % when there is no fourth band.",
    "Resistors are made in standard series whose values step by",
    "a constant ratio in each decade: E12 has twelve values",
    "(10 12 15 18 22 27 33 39 47 56 68 82), E24 twenty-four.",
    "The nearest standard value is found by ratio, not by",
    "difference, because the series are evenly spaced on a",
    "logarithmic scale.",
    "end",
};

TextBlock colour_code_info() { return kColourCodeInfo; }

void show_band(int row, std::string_view label, std::string_view text) {
    put_text(row, kColumn, colours().menu_text, label);
    put_text(row, kColumn + text_width(label) + 1, colours().menu_box, text);
}

void leave() { clear_solver_work_area(); }

void run_bands_to_value(const Description& d) {
    for (;;) {
        begin_pass(d);
        draw_headings(d.headings);
        const auto first = pick(d, first_band_menu());
        // Escape at any of the four menus ends the whole flow; it does not step back to the
        // previous band.
        if (!first) return leave();
        const Band a = digit_bands()[*first + 1];
        show_band(8, "1st band   :", band_name(a));
        const auto second = pick(d, second_band_menu());
        if (!second) return leave();
        const Band b = digit_bands()[*second];
        show_band(9, "2nd band   :", band_name(b));
        const auto third = pick(d, multiplier_menu());
        if (!third) return leave();
        const Band m = multiplier_bands()[*third];
        show_band(10, "Multiplier :", std::string(band_name(m)) + "  (" + multiplier_text(m) + ")");
        const auto fourth = pick(d, tolerance_menu());
        if (!fourth) return leave();
        const ToleranceBand& t = tolerance_bands()[*fourth];
        show_band(11, "Tolerance  :", std::string(t.name) + "  (" + tolerance_text(t.percent) + ")");

        const double ohms = band_value(a, b, m);
        Solved s;
        // The order is that of the slots in kBandsResults: marked, lowest, highest. Yellow Violet
        // Red with Gold gives 4700, 4465 and 4935 Ohms.
        s.results = {ohms, ohms * (1.0 - t.percent / 100.0), ohms * (1.0 + t.percent / 100.0)};
        show_results(d, d.results, s);
        if (end_pass(d, offered_value(d, s))) return;
    }
}

// "Yellow Violet Red + Gold (± 5 %), 2.1 % above the value entered"
std::string bands_line(const StandardValue& v, const StandardSeries& series, double entered) {
    // The result is dereferenced unchecked, so a series' tolerance must appear in the tolerance
    // table with exactly the same number: 10 finds Silver for E12 and 5 finds Gold for E24.
    const ToleranceBand& t = *std::find_if(tolerance_bands().begin(), tolerance_bands().end(),
                                           [&](const ToleranceBand& b) { return b.percent == series.tolerance_percent; });
    std::string line;
    for (Band b : v.bands) line += std::string(band_name(b)) + " ";
    line += "+ " + std::string(t.name) + " (" + tolerance_text(t.percent) + ")";
    // The division needs a nonzero entry, which holds because nearest_standard gives no value for
    // 0. For 4600 Ohms the nearest E24 value is 4700, and the line says 2.2 % above.
    const double off = 100.0 * (v.ohms - entered) / entered;
    // Anything smaller would be printed as 0.0 %.
    if (std::fabs(off) >= 0.05) line += c_format(", %.1f %% %s", std::fabs(off), off > 0 ? "above" : "below");
    return line;
}

void run_value_to_bands(const Description& d) {
    for (;;) {
        Values x{};
        begin_pass(d);
        draw_headings(d.headings);
        PassPrompts prompts(d);
        if (!prompts.ask(d.prompts[0], x[0])) return;
        const auto e12 = nearest_standard(x[0], e12_series());
        const auto e24 = nearest_standard(x[0], e24_series());
        // The pass starts out as an error and becomes a result only when both series have a value.
        // Near the edge one can fail alone: for 0.095 Ohms E12 gives 0.1, but the nearest E24 step
        // is 0.091, which no multiplier reaches.
        Solved s = error_line("The colour code reaches from 0.1 Ohm to 91 GOhm.");
        if (e12 && e24) {
            s = Solved{};
            s.results = {e12->ohms, e24->ohms};
        }
        show_results(d, d.results, s);
        if (e12 && e24) {
            show_band(12, "   bands :", bands_line(*e12, e12_series(), x[0]));
            show_band(15, "   bands :", bands_line(*e24, e24_series(), x[0]));
        }
        if (end_pass(d, offered_value(d, s))) return;
    }
}

constexpr Heading kBandsHeadings[] = {
    {5, kColumn, "Resistor Colour Code -> R = (10 A + B) x M  ± T"},
    {6, kColumn, "Bands A and B: digits, M: multiplier, T: tolerance"},
};
constexpr ResultLine kBandsResults[] = {
    engineering_line(13, kColumn, "Resistance    :", "Ω", 0),
    engineering_line(14, kColumn, "Lowest value  :", "Ω", 1),
    engineering_line(15, kColumn, "Highest value :", "Ω", 2),
};
constexpr Description kBandsToValue{
    .subject = "Resistor Colour Code",
    .info = colour_code_info,
    .info_row = 3,
    .headings = kBandsHeadings,
    .results = kBandsResults,
    .flow = run_bands_to_value,
};

constexpr Heading kValueHeadings[] = {
    {5, kColumn, "Colour Code of a Value -> the nearest E12 and E24 resistors"},
    {6, kColumn, "Nearest by ratio: E12 steps of about 21 %, E24 of about 10 %"},
};
constexpr Prompt kValuePrompts[] = {{8, kColumn, "Enter resistance (Ohms) :", " Ω", 0}};
constexpr ResultLine kValueResults[] = {
    engineering_line(11, kColumn, "Nearest E12 value :", "Ω", 0),
    engineering_line(14, kColumn, "Nearest E24 value :", "Ω", 1),
};
constexpr Description kValueToBands{
    .subject = "Resistor Colour Code",
    .info = colour_code_info,
    .info_row = 3,
    .headings = kValueHeadings,
    .prompts = kValuePrompts,
    .results = kValueResults,
    .error_at = {11, kColumn},
    .offered = 1,
    .flow = run_value_to_bands,
};

}  // namespace

// The descriptions are constexpr, so they are ready before kItems in ohmwise_menu.cpp is built at
// start-up and refers to them.
const Description& bands_to_value() { return kBandsToValue; }
const Description& value_to_bands() { return kValueToBands; }

}  // namespace ohmwise
