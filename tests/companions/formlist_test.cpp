// The Formula-Constant List: made from the catalogue of every topic menu,
// searched as the user types, moved through as a pager.
#include <algorithm>
#include <string>

#include "companion_fixture.h"
#include "companions/formlist/formlist.h"
#include "companions/formlist/formula_entries.h"
#include "platform/cp437.h"
#include "shell/catalogue_commands_fixture.h"
#include "topics/topic_list.h"
#include "winkit/input.h"

namespace {

using namespace formlist;
using catalogue::WordSearch;

// List lines are held in code page 437; they are turned into UTF-8 here to compare with the
// literals in this source. The newline after each line lets a test check where a line breaks.
std::string all_text(const std::vector<ListLine>& lines) {
    std::string text;
    for (const ListLine& l : lines) text += platform::cp437_string_to_utf8(l.text) + "\n";
    return text;
}


// The text of the entry whose title line is this.
std::string entry_text(const FormulaList& list, std::string_view title) {
    for (const FormulaEntry& e : list.entries)
        if (platform::cp437_string_to_utf8(e.lines.front().text) == title) return all_text(e.lines);
    return "";
}

const FormulaList& program_list() {
    static const FormulaList list = build_formula_list(program_topics());
    return list;
}

// Every described solver of every topic, with its formulas, its quantities
// with their units and its constants: a solver added to a topic menu is
// checked by itself.
TEST(FormulaEntries, EveryEntryOfTheCatalogueIsListedWithItsFormulasQuantitiesAndConstants) {
    const std::vector<catalogue::Entry> entries = catalogue::entries_of(program_topics());
    const FormulaList& list = program_list();
    ASSERT_EQ(list.entries.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const solver::Description& d = *entries[i].description;
        const std::string text = all_text(list.entries[i].lines);
        const auto shows = [&](std::string_view utf8) {
            const std::string shown = platform::cp437_string_to_utf8(
                platform::utf8_to_cp437(catalogue::spelt_out(utf8, [](char32_t c) {
                    return platform::unicode_to_cp437(c) != '?';
                })));
            EXPECT_NE(text.find(shown), std::string::npos) << entries[i].title << ": " << utf8 << "\n" << text;
        };
        shows(entries[i].title);
        for (const std::string_view f : d.formulas) shows(f);
        for (std::span<const solver::Named> table : {d.inputs, d.outputs})
            for (const solver::Named& n : table)
                shows(std::string(n.name) + (n.symbol.empty() || n.symbol == n.name ? "" : " " + std::string(n.symbol)) +
                      (n.unit == solver::kUnitless ? "" : " [" + std::string(n.unit) + "]"));
        for (const solver::Constant& c : d.constants) shows(std::string(c.name) + " = ");
    }
}

// The list and the solvers' screens show code page 437: a character
// outside it would stand there as "?".
TEST(FormulaEntries, EveryTextTheListShowsIsInTheScreensCharacterSet) {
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
    for (const FormulaEntry& e : program_list().entries)
        for (const ListLine& l : e.lines) EXPECT_EQ(l.text.find('?'), std::string::npos) << l.text;
}

TEST(FormulaEntries, AnEntryShowsItsFormulasWhatItSolvesForWhatItIsGivenAndItsResults) {
    const FormulaList list = build_formula_list(fixture::kTopics);
    EXPECT_EQ(entry_text(list, "Product law"),
              "Product law\n"
              "    F = m·a\n"
              "    Solves for   Force F [N]\n"
              "                 Mass m [kg]\n"
              "                 Acceleration a [m/s²]\n");
    // A letter the code page lacks is spelt; a pure number has no unit.
    EXPECT_EQ(entry_text(list, "Dopler Wave"),
              "Dopler Wave\n"
              "    f = c/lambda\n"
              "    T = 1/f\n"
              "    Given        Wavelength lambda [m]\n"
              "                 Count\n"
              "    Results      Frequency f [Hz]\n"
              "                 Period T [s]\n"
              "                 Length L [m]\n");
    EXPECT_EQ(list.topics, std::vector<std::string>{"FIXTURE TOPIC"});
}

// Each direction of the uncertainty principle solves for one quantity from
// the other of its pair: the list names the quantities with their own units.
TEST(FormulaEntries, TheUncertaintyPrinciplesQuantitiesHaveTheirOwnUnits) {
    std::string text;
    for (const FormulaEntry& e : program_list().entries)
        if (e.searched.find("Uncertainty Principle") != std::string::npos) text = all_text(e.lines);
    ASSERT_NE(text, "");
    const auto line_of = [&text](std::string_view name) {
        const std::size_t at = text.find(std::string(name) + " ");
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_NE(line_of("Energy").find("[J]"), std::string::npos) << text;
    EXPECT_NE(line_of("Time").find("[s]"), std::string::npos) << text;
    EXPECT_NE(line_of("Location").find("[m]"), std::string::npos) << text;
    EXPECT_NE(line_of("Momentum").find("[kg·m/s]"), std::string::npos) << text;
}

TEST(FormulaEntries, LongLinesGoOnInTheNextRowIndentedAsTheyBegan) {
    const FormulaList list = build_formula_list(fixture::kTopics);
    const std::vector<ListLine> lines = shown_lines(list, WordSearch("dopler"), 36);
    const std::string text = all_text(lines);
    EXPECT_NE(text.find("    Given        Wavelength lambda\n"
                        "                 [m]\n"),
              std::string::npos)
        << text;
    for (const ListLine& l : lines) EXPECT_LE(l.text.size(), 36u) << l.text;
}

TEST(FormulaEntries, ASearchKeepsTheEntriesThatHoldEveryWordAndMarksThem) {
    const FormulaList list = build_formula_list(fixture::kTopics);
    EXPECT_EQ(entries_found(list, WordSearch("")), list.entries.size());
    EXPECT_EQ(entries_found(list, WordSearch("DOPPLER")), 1u);
    EXPECT_EQ(entries_found(list, WordSearch("λ")), 1u);
    EXPECT_EQ(entries_found(list, WordSearch("zzqx")), 0u);
    EXPECT_TRUE(shown_lines(list, WordSearch("zzqx"), 55).empty());
    EXPECT_EQ(entries_found(list, WordSearch("fixture topic")), list.entries.size()) << "a topic's name finds its solvers";
    const std::vector<ListLine> found = shown_lines(list, WordSearch("doppler lambda"), 55);
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(found[0].kind, LineKind::topic);
    EXPECT_EQ(found[1].text, "Dopler Wave");
    ASSERT_EQ(found[1].found.size(), 1u);
    EXPECT_EQ(found[1].found[0].first, 0u);
    EXPECT_EQ(found[1].found[0].length, 6u);
    EXPECT_EQ(found[2].text, "    f = c/lambda");
    ASSERT_EQ(found[2].found.size(), 1u);
    EXPECT_EQ(found[2].found[0].first, 10u);
}

TEST(FormulaEntries, TheMathToolsAndTheSoundsDopplerShiftAreInTheList) {
    for (const char* search : {"quadratic", "vector", "matrix", "doppler"})
        EXPECT_GE(entries_found(program_list(), WordSearch(search)), 1u) << search;
}

class FormlistTest : public CompanionTest {
protected:
    // The list's columns: right of the index, which is as wide as its longest topic name.
    int list_left() const {
        std::size_t longest = 17;
        for (const std::string& t : program_list().topics) longest = std::max(longest, t.size());
        return 2 + static_cast<int>(std::min<std::size_t>(longest, 30)) + 3;
    }
    int list_cells() const { return 77 - list_left(); }
    std::string list_row(int r) const { return trimmed(r, list_left(), list_cells()); }
    std::string count_text() const {
        const std::string n = std::to_string(program_list().entries.size());
        return n + " of " + n + " formulas";
    }
    // The whole list as the screen shows it, for where paging should land.
    std::vector<ListLine> every_line() const { return shown_lines(program_list(), WordSearch(""), list_cells()); }
    std::string shown(std::size_t i) const {
        std::string t = platform::cp437_string_to_utf8(every_line().at(i).text);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
    std::string first_title() const { return platform::cp437_string_to_utf8(program_list().entries.front().lines.front().text); }
};

TEST_F(FormlistTest, MainScreenShowsTheSearchTheIndexAndTheList) {
    ASSERT_TRUE(run_program(run_formlist).script_ended);
    EXPECT_TRUE(screen_contains("≡ Formula · Constant List ≡"));
    EXPECT_EQ(trimmed(3, 3, 9), "Search :");
    EXPECT_NE(row(3).find(count_text()), std::string::npos) << row(3);
    EXPECT_EQ(list_row(5), shown(0));
    EXPECT_EQ(attr_at(5, list_left()), colours().section_title);
    EXPECT_EQ(list_row(6), first_title());
    EXPECT_EQ(attr_at(7, list_left() + 4), 15);  // the formula lines stand out
    // The index names every topic whole and marks the one at the top of the list.
    const std::vector<std::string>& topics = program_list().topics;
    for (std::size_t t = 0; t < topics.size() && t < 17; ++t)
        EXPECT_EQ(trimmed(5 + static_cast<int>(t), 2, list_left() - 4), platform::cp437_string_to_utf8(topics[t])) << t;
    EXPECT_EQ(attr_at(5, 2), colours().selected_text);
    EXPECT_NE(row(24).find("Esc Exit"), std::string::npos);
}

TEST_F(FormlistTest, TypingNarrowsTheListMarksTheWordsFoundAndBackspaceOrEscapeWidensIt) {
    pc.type("Hooke");  // "Hook" finds the hoops too, a letter off
    pc.check([this] {
        EXPECT_EQ(trimmed(3, 12, 30), "Hooke");
        EXPECT_NE(row(3).find("1 of "), std::string::npos) << row(3);
        EXPECT_EQ(list_row(6), "Hooke's Law");
        EXPECT_EQ(attr_at(6, list_left()), colours().selected_text) << "the word found";
        EXPECT_EQ(attr_at(6, list_left() + 8), colours().menu_text) << "\"Law\" was not searched for";
        EXPECT_NE(row(24).find("Esc Clear search"), std::string::npos);
    });
    pc.type("qq");
    pc.check([this] {
        EXPECT_NE(row(3).find("0 of "), std::string::npos);
        EXPECT_EQ(list_row(6), "No formula or constant holds \"Hookeqq\".");
        EXPECT_EQ(attr_at(6, list_left()), colours().error_message);
    });
    pc.key(key::backspace);
    pc.key(key::backspace);
    pc.check([this] { EXPECT_EQ(list_row(6), "Hooke's Law"); });
    pc.key(key::escape);  // clears the search
    pc.check([this] {
        EXPECT_EQ(trimmed(3, 12, 30), "");
        EXPECT_NE(row(3).find(count_text()), std::string::npos);
        EXPECT_EQ(list_row(6), first_title());
    });
    pc.key(key::escape);  // leaves
    const RunEnd end = run_program(run_formlist);
    EXPECT_TRUE(end.returned);
    EXPECT_TRUE(screen_blank());
}

// The code page's Greek letters are typed as themselves (π is 227); one it
// lacks (λ) gets a word saying to type its name, gone at the next key; a
// sign no word holds is named instead of the count.
TEST_F(FormlistTest, AGreekLetterTypedSearchesAndASignThatCannotBeSearchedIsNamed) {
    pc.extended(key::not_in_code_page);
    pc.check([this] {
        EXPECT_NE(row(23).find("No such letter here: type its name (lambda, delta, omega)."), std::string::npos) << row(23);
        EXPECT_EQ(trimmed(3, 12, 30), "");
    });
    pc.key(227);  // π
    pc.check([this] {
        EXPECT_EQ(trimmed(3, 12, 30), "π");
        EXPECT_EQ(row(23).find("lambda"), std::string::npos) << row(23);
        EXPECT_EQ(row(3).find(" 0 of "), std::string::npos) << row(3);
        EXPECT_NE(list_row(6), "");
    });
    pc.key(key::backspace);
    pc.key(240);  // ≡
    ASSERT_TRUE(run_program(run_formlist).script_ended);
    EXPECT_NE(row(3).find("≡ cannot be searched"), std::string::npos) << row(3);
    EXPECT_EQ(attr_at(3, 77), colours().error_message);
    EXPECT_EQ(list_row(6), "No formula or constant holds \"≡\".");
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
    if (program_list().topics.size() < 2) GTEST_SKIP() << "one topic only";
    std::size_t second = 0;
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
