// The Formula-Constant List: made from every solver description of every
// topic menu, searched as the user types, moved through as a pager.
#include <string>

#include "companion_fixture.h"
#include "companions/formlist/formlist.h"
#include "companions/formlist/formula_entries.h"
#include "platform/cp437.h"
#include "topics/topic_list.h"
#include "winkit/input.h"

namespace {

using namespace formlist;

// Counts straight from the topic menus, without build_formula_list, so that the tests have a
// figure to hold the list against. Menu items without a solver are not counted.
std::size_t solvers_in_the_program() {
    std::size_t n = 0;
    for (const TopicMenu* topic : program_topics())
        for (const TopicItem& item : topic->items) n += item.solver != nullptr;
    return n;
}

// List lines are held in code page 437; they are turned into UTF-8 here to compare with the
// literals in this source. The newline after each line lets a test check where a line breaks.
std::string all_text(const std::vector<ListLine>& lines) {
    std::string text;
    for (const ListLine& l : lines) text += platform::cp437_string_to_utf8(l.text) + "\n";
    return text;
}

// Every solver of every topic, with each of its formula lines and its
// constants' values: a solver added to a topic menu is checked by itself.
TEST(FormulaEntries, EverySolverOfTheProgramIsListedWithItsFormulaAndConstants) {
    const FormulaList list = build_formula_list(program_topics());
    EXPECT_EQ(list.entries.size(), solvers_in_the_program());
    EXPECT_EQ(list.topics.size(), program_topics().size());
    // An empty search keeps every entry, and a width of 1000 keeps a long heading from being
    // wrapped, which would split the text looked for below.
    const std::string text = all_text(shown_lines(list, "", 1000));
    for (const TopicMenu* topic : program_topics())
        for (const TopicItem& item : topic->items) {
            if (item.solver == nullptr) continue;
            for (const solver::Heading& h : item.solver->headings) {
                std::string heading(h.text);
                // The list sets its own indentation, so the blanks around a heading are cut before
                // the search. A heading of blanks alone becomes empty, which find reports at
                // position 0, and so passes.
                heading.erase(0, heading.find_first_not_of(' '));
                heading.erase(heading.find_last_not_of(' ') + 1);
                EXPECT_NE(text.find(heading), std::string::npos) << item.text << ": " << heading;
            }
            // The " = " ties the name to a line that gives its value; the name alone might also
            // turn up in a heading.
            for (const solver::Constant& c : item.solver->constants)
                EXPECT_NE(text.find(std::string(c.name) + " = "), std::string::npos) << item.text << ": " << c.name;
        }
}

// The list and the solvers' screens show code page 437: a character
// outside it would stand there as "?".
TEST(FormulaEntries, EveryTextTheListShowsIsInTheScreensCharacterSet) {
    // A round trip through code page 437 gives back the same text only if each character has a
    // code there.
    const auto shows_whole = [](std::string_view text) {
        return platform::cp437_string_to_utf8(platform::utf8_to_cp437(text)) == text;
    };
    for (const TopicMenu* topic : program_topics())
        for (const TopicItem& item : topic->items) {
            if (item.solver == nullptr) continue;
            const solver::Description& d = *item.solver;
            for (const solver::Heading& h : d.headings) EXPECT_TRUE(shows_whole(h.text)) << h.text;
            for (const solver::Prompt& p : d.prompts) EXPECT_TRUE(shows_whole(p.text) && shows_whole(p.unit)) << p.text;
            for (const solver::Quantity& q : d.quantities) EXPECT_TRUE(shows_whole(q.prompt.unit)) << q.prompt.text;
            for (const solver::ResultLine& r : d.results) EXPECT_TRUE(shows_whole(r.label) && shows_whole(r.unit)) << r.label;
            for (const solver::Constant& c : d.constants) EXPECT_TRUE(shows_whole(c.name) && shows_whole(c.unit)) << c.name;
        }
}

TEST(FormulaEntries, AnEntryShowsTheFormulaTheVariablesWithUnitsAndTheConstants) {
    const FormulaList list = build_formula_list(program_topics());
    // The first entry comes from the first solver in the menus' order, so putting another solver
    // before it changes the text expected here.
    const std::string text = all_text(list.entries.front().lines);
    EXPECT_EQ(text,
              "Newtons Second Law\n"
              "    Newtons Second Law -> F = ma\n"
              "    Force = Mass times Acceleration\n"
              "    Solves for   Force [N]\n"
              "                 Mass [kg]\n"
              "                 Acceleration [m/s²]\n"
              "    Constants    Acceleration of gravity (default) = -9.8 m/s²\n");
    // A solver straight from its inputs names its prompts and results.
    const std::string waves = all_text(shown_lines(list, "wave numbers", 1000));
    EXPECT_NE(waves.find("    Given        Wavelength (meters) [meters]\n"), std::string::npos) << waves;
    EXPECT_NE(waves.find("    Results      Wave Number 1/lambda [m^-1]\n"), std::string::npos) << waves;
    EXPECT_NE(waves.find("Speed of light c = 299792458 m/s"), std::string::npos) << waves;
}

TEST(FormulaEntries, LongLinesGoOnInTheNextRowIndentedAsTheyBegan) {
    const FormulaList list = build_formula_list(program_topics());
    // At 40 columns the constant's line breaks after "gravity": 17 columns of label and blanks and
    // the 23 of "Acceleration of gravity" fill the row exactly. "(default)" goes to the next row
    // behind 17 blanks, under the name.
    const std::vector<ListLine> lines = shown_lines(list, "newtons second", 40);
    const std::string text = all_text(lines);
    EXPECT_NE(text.find("    Constants    Acceleration of gravity\n"
                        "                 (default) = -9.8 m/s²\n"),
              std::string::npos)
        << text;
    // In code page 437 a character is one byte, so size() is the width in cells; in UTF-8 the ²
    // would count twice.
    for (const ListLine& l : lines) EXPECT_LE(l.text.size(), 40u) << l.text;
}

TEST(FormulaEntries, ASearchKeepsTheEntriesThatHoldItInAnyCase) {
    const FormulaList list = build_formula_list(program_topics());
    EXPECT_EQ(entries_found(list, ""), list.entries.size());
    EXPECT_EQ(entries_found(list, "HOOKE"), 1u);
    EXPECT_EQ(entries_found(list, "zzqx"), 0u);
    // With no entry found, the topic headings go too: the result is empty, not a list of bare
    // headings.
    EXPECT_TRUE(shown_lines(list, "zzqx", 55).empty());
    // A topic's name finds its solvers.
    EXPECT_EQ(entries_found(list, "physics - level 1"), 6u);
    const std::vector<ListLine> hooke = shown_lines(list, "hooke", 55);
    // Must stop the test here if it fails, since the next lines index the first two elements.
    ASSERT_GE(hooke.size(), 2u);
    EXPECT_EQ(hooke[0].kind, LineKind::topic);
    EXPECT_EQ(hooke[1].text, "Hooke's Law");
}

class FormlistTest : public CompanionTest {
protected:
    // The list fills 55 columns from column 22. every_line lays its lines out to the same 55; if
    // the two differed, wrapping would shift the line numbers that the paging tests rely on.
    std::string list_row(int r) const { return trimmed(r, 22, 55); }
    std::string count_text() const {
        return std::to_string(solvers_in_the_program()) + " of " + std::to_string(solvers_in_the_program()) +
               " formulas";
    }
    // The whole list as the screen shows it, for where paging should land.
    std::vector<ListLine> every_line() const {
        // Built once and kept for later calls, as the topic menus are the same in each test; only
        // the layout is done again each time.
        static const FormulaList list = build_formula_list(program_topics());
        return shown_lines(list, "", 55);
    }
    // Cuts the trailing blanks as trimmed does for the screen, so that the two compare equal; the
    // indentation in front stays. An index past the end throws from at().
    std::string shown(std::size_t i) const {
        std::string t = platform::cp437_string_to_utf8(every_line().at(i).text);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
};

TEST_F(FormlistTest, MainScreenShowsTheSearchTheIndexAndTheList) {
    ASSERT_TRUE(run_program(run_formlist).script_ended);
    EXPECT_TRUE(screen_contains("≡ Formula · Constant List ≡"));
    EXPECT_EQ(trimmed(3, 3, 9), "Search :");
    EXPECT_NE(row(3).find(count_text()), std::string::npos) << row(3);
    EXPECT_EQ(list_row(5), "PHYSICS - LEVEL 1");
    EXPECT_EQ(attr_at(5, 22), colours().section_title);
    EXPECT_EQ(list_row(6), "Newtons Second Law");
    EXPECT_EQ(list_row(7), "    Newtons Second Law -> F = ma");
    // Column 26 is the first letter of the formula: the list starts at column 22 and the line is
    // indented by 4.
    EXPECT_EQ(attr_at(7, 26), 15);  // the formula lines stand out
    // The index names every topic and marks the one at the top of the list.
    for (std::size_t t = 0; t < program_topics().size() && t < 17; ++t)
        EXPECT_NE(trimmed(5 + static_cast<int>(t), 2, 18), "") << t;
    EXPECT_EQ(trimmed(5, 2, 18), "PHYSICS - LEVEL 1");
    EXPECT_EQ(attr_at(5, 2), colours().selected_text);
    EXPECT_NE(row(24).find("Esc Exit"), std::string::npos);
}

TEST_F(FormlistTest, TypingNarrowsTheListAndBackspaceOrEscapeWidensIt) {
    pc.type("Hook");
    // Keys and checks are queued here and run in this order once run_program starts, so each check
    // sees the screen as the keys before it left it.
    pc.check([this] {
        EXPECT_EQ(trimmed(3, 12, 30), "Hook");
        EXPECT_NE(row(3).find("1 of "), std::string::npos) << row(3);
        EXPECT_EQ(list_row(5), "PHYSICS - LEVEL 1");
        EXPECT_EQ(list_row(6), "Hooke's Law");
        EXPECT_FALSE(screen_contains("Momentum"));
        EXPECT_NE(row(24).find("Esc Clear search"), std::string::npos);
    });
    // Adds to the search already typed, which makes "Hookqq".
    pc.type("qq");
    pc.check([this] {
        EXPECT_NE(row(3).find("0 of "), std::string::npos);
        EXPECT_EQ(list_row(6), "No formula or constant holds \"Hookqq\".");
        EXPECT_EQ(attr_at(6, 22), colours().error_message);
    });
    // One Backspace would leave "Hookq", which still finds nothing; it takes both to get back to
    // "Hook".
    pc.key(key::backspace);
    pc.key(key::backspace);
    pc.check([this] { EXPECT_EQ(list_row(6), "Hooke's Law"); });
    pc.key(key::escape);  // clears the search
    pc.check([this] {
        EXPECT_EQ(trimmed(3, 12, 30), "");
        EXPECT_NE(row(3).find(count_text()), std::string::npos);
        EXPECT_EQ(list_row(6), "Newtons Second Law");
    });
    pc.key(key::escape);  // leaves
    const RunEnd end = run_program(run_formlist);
    EXPECT_TRUE(end.returned);
    EXPECT_TRUE(screen_blank());
}

TEST_F(FormlistTest, ArrowsPagesHomeEndAndTheWheelMoveTheList) {
    const std::size_t lines = every_line().size();
    ASSERT_GT(lines, 40u);
    pc.extended(key::down);
    pc.check([this] { EXPECT_EQ(list_row(5), shown(1)); });
    pc.extended(key::page_down);
    pc.check([this] { EXPECT_EQ(list_row(5), shown(18)); });
    // Back from 18 to 1 by the page and to 0 by the arrow.
    pc.extended(key::page_up);
    pc.extended(key::up);
    pc.check([this] { EXPECT_EQ(list_row(5), shown(0)); });
    pc.extended(key::end);
    pc.check([this, lines] {
        // The end puts the last line in the last row, not at the top, so the top line is 17 before
        // the count of lines.
        EXPECT_EQ(list_row(21), shown(lines - 1));
        EXPECT_EQ(list_row(5), shown(lines - 17));
        EXPECT_EQ(text_at(21, 78, 1), "█");  // the scroll bar's thumb at the bottom
    });
    pc.extended(key::down);  // nothing below the last line
    pc.check([this, lines] { EXPECT_EQ(list_row(21), shown(lines - 1)); });
    pc.extended(key::home);
    pc.turn_wheel(2);  // two notches down, three lines each
    pc.check([this] {
        EXPECT_EQ(list_row(5), shown(6));
        EXPECT_EQ(text_at(5, 78, 1), "█");
    });
    // Five notches up would be 15 lines, but only 6 lie above; the list stops at its first line.
    pc.turn_wheel(-5);
    pc.check([this] { EXPECT_EQ(list_row(5), shown(0)); });
    // The list is at its top again and so is the thumb, which leaves row 21 of the bar below it.
    // The click moves the top from 0 to 17.
    pc.click(21, 78);  // below the thumb: a page on
    ASSERT_TRUE(run_program(run_formlist).script_ended);
    EXPECT_EQ(list_row(5), shown(17));
}

TEST_F(FormlistTest, TheIndexAndTabGoToATopic) {
    if (program_topics().size() < 2) GTEST_SKIP() << "one topic only";
    std::size_t second = 0;
    // Topics count from 0, so the second one is topic 1. Its heading line is sought, since that is
    // the line which should land at the top, not its first solver.
    const std::vector<ListLine> all = every_line();
    while (all[second].kind != LineKind::topic || all[second].topic != 1) ++second;
    pc.click(6, 5);  // the second topic in the index
    pc.check([this, second] {
        EXPECT_EQ(list_row(5), shown(second));
        EXPECT_EQ(attr_at(6, 2), colours().selected_text);
        EXPECT_EQ(attr_at(5, 2), colours().menu_box);
    });
    pc.extended(key::back_tab);
    pc.check([this] { EXPECT_EQ(list_row(5), shown(0)); });
    pc.key('\t');
    ASSERT_TRUE(run_program(run_formlist).script_ended);
    EXPECT_EQ(list_row(5), shown(second));
}

TEST_F(FormlistTest, AClickOnTheKeyLinesWayOutLeaves) {
    // The first run only draws the key line, so that the click can be aimed at where "Esc Exit"
    // really stands; the second run starts the program anew and takes the click.
    ASSERT_TRUE(run_program(run_formlist).script_ended);
    const std::string keys = row(24);
    const std::size_t at = keys.find("Esc Exit");
    ASSERT_NE(at, std::string::npos);
    // Columns count cells: the text before is ASCII but for the frame and the arrows.
    int col = 0;
    // row() gives UTF-8, where find counts bytes, but a click needs a cell. Bytes of the form
    // 10xxxxxx continue a character and are skipped: the three bytes of an arrow such as ↑ count
    // as one cell.
    for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(keys[i]) & 0xC0) != 0x80) ++col;
    // One cell further than the E, which is inside the key's words.
    pc.click(24, col + 1);
    EXPECT_TRUE(run_program(run_formlist).returned);
}

}  // namespace
