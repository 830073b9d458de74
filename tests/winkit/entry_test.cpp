#include <algorithm>
#include <string>
#include <string_view>

#include "support/scripted_test.h"
#include "winkit/entry.h"
#include "winkit/input.h"

namespace {

constexpr int kRow = 10, kCol = 20, kAttr = 3;

class EntryTest : public ScriptedTest {
protected:
    EntryTest() {
        pc.mouse.installed = true;
        detect_mouse();
    }

    // Keys as typed, with '<' the Left arrow, '>' the Right arrow, '!' F1
    // and '^' a left click; every other character is its own key.
    void script(std::string_view keys) {
        for (char ch : keys) {
            switch (ch) {
            case '<': pc.extended(key::left); break;
            case '>': pc.extended(key::right); break;
            case '!': pc.extended(key::f1); break;
            case '^': pc.click(kRow, kCol); break;
            default: pc.key(static_cast<unsigned char>(ch));
            }
        }
    }

    void fill_row() { pc.video.clear(); for (int c = 0; c < 80; ++c) pc.video.at(kRow, c) = {'#', 7}; }
};

TEST_F(EntryTest, EditNumberCases) {
    struct Case {
        const char* keys;
        int code;
        double value;
        const char* cells;  // from the field's first cell; the cursor stands after the last non-blank
    } cases[] = {
        {"\r", entry::empty, 0.0, " "},
        {"5\b\r", entry::empty, 0.0, "  "},
        {"\x1b", entry::escape, 0.0, " "},
        {"3\x1b", entry::escape, 3.0, "3"},
        {"12.5.3\r", entry::taken, 12.53, "12.53"},
        {"-2e-1\r", entry::taken, -0.2, "-2e-1"},
        {"1e5-\r", entry::taken, 1e5, "1e5-"},
        {"--5\r", entry::taken, -5.0, "-5"},
        {"5-\r", entry::taken, 5.0, "5"},
        {"1e5e\r", entry::taken, 1e5, "1e5"},
        {"1e--\r", entry::taken, 1.0, "1e-"},
        {"-\r", entry::taken, 0.0, "-"},
        {"1E\r", entry::taken, 1.0, "1E"},
        {"7x+ ,\r", entry::taken, 7.0, "7"},
        {"1e.5\r", entry::taken, 1.0, "1e.5"},  // a point after the exponent letter is typed, atof stops at it
        {"-.5\r", entry::taken, -0.5, "-.5"},
        {"5-<-\r", entry::taken, 0.0, "-"},     // the refused minus was never kept: Left erases the 5
        {"42;\r", entry::taken, 42.0, "42"},
        {"42!", entry::f1, 42.0, "42"},
        {"12^", entry::taken, 12.0, "12"},
        {"^", entry::empty, 0.0, " "},
        // Backspace and Left forget what they remove, so it may be typed again.
        {"1.5<<.25\r", entry::taken, 1.25, "1.25"},
        {"1e<e2\r", entry::taken, 100.0, "1e2"},
        {"1e-<-3\r", entry::taken, 1e-3, "1e-3"},
        {"\b\b7\r", entry::taken, 7.0, "7"},
        // Twelve characters without an exponent; the 13th is refused.
        {"1234567890123\r", entry::taken, 123456789012.0, "123456789012"},
        // With an exponent thirteen stand, and more replace the 13th.
        {"1e0000000000123\r", entry::taken, 1e3, "1e00000000003"},
        {"1e000000000012\b\r", entry::taken, 1.0, "1e0000000000  "},
    };
    for (const Case& c : cases) {
        fill_row();
        script(c.keys);
        double value = -99.0;
        int code = -99;
        const RunEnd end = run([&] { code = edit_number(kRow, kCol, kAttr, value); });
        ASSERT_TRUE(end.returned) << c.keys;
        const std::string_view cells = c.cells;
        const int n = static_cast<int>(cells.find_last_not_of(' ') + 1);  // npos + 1 is 0
        EXPECT_EQ(code, c.code) << c.keys;
        EXPECT_DOUBLE_EQ(value, c.value) << c.keys;
        EXPECT_EQ(text_at(kRow, kCol, static_cast<int>(cells.size())), cells) << c.keys;
        if (n > 0) {
            EXPECT_EQ(attr_at(kRow, kCol + n - 1), kAttr) << c.keys;
        }
        EXPECT_EQ(pc.video.cursor_col, kCol + n) << c.keys;
        EXPECT_TRUE(pc.video.cursor_visible);
    }
}

// With engineering prefixes one prefix may follow a digit; after it only
// digits, and only where it stands for the point. Off, they are refused.
TEST_F(EntryTest, EditNumberTakesEngineeringPrefixesWhenAsked) {
    struct Case {
        bool accepted;
        const char* keys;
        double value;
        const char* cells;
    } cases[] = {
        {true, "4k7\r", 4700.0, "4k7"},
        {true, "4.7k\r", 4700.0, "4.7k"},
        {true, "100u\r", 1e-4, "100u"},
        {true, "100\xE6\r", 1e-4, "100µ"},  // µ, as the keyboard gives it
        {true, "2M2\r", 2.2e6, "2M2"},
        {true, "10n\r", 1e-8, "10n"},
        {true, "1.5m\r", 1.5e-3, "1.5m"},
        {true, "22p\r", 22e-12, "22p"},
        {true, "3G\r", 3e9, "3G"},
        {true, "-4K7\r", -4700.0, "-4K7"},
        {true, "4.7k7\r", 4700.0, "4.7k"},      // no digits after it once the point is typed
        {true, "4k7.-eKm2\r", 4720.0, "4k72"},  // nor anything else
        {true, "k-k5\r", -5.0, "-5"},           // not before a digit
        {true, "1e3k\r", 1e3, "1e3"},           // nor with an exponent
        {true, "4k<M7\r", 4.7e6, "4M7"},        // erased, another may come
        {false, "4k7\r", 47.0, "47"},
    };
    for (const Case& c : cases) {
        fill_row();
        script(c.keys);
        accept_engineering_prefixes(c.accepted);
        double value = -99.0;
        const RunEnd end = run([&] { edit_number(kRow, kCol, kAttr, value); });
        accept_engineering_prefixes(false);
        ASSERT_TRUE(end.returned) << c.keys;
        EXPECT_EQ(value, c.value) << c.keys;
        const std::string_view cells = c.cells;
        const auto width = std::count_if(cells.begin(), cells.end(), [](char b) { return (b & 0xC0) != 0x80; });
        EXPECT_EQ(text_at(kRow, kCol, static_cast<int>(width)), cells) << c.keys;
    }
}

// A field near the frame's right side keeps the whole number but writes no
// cell past column 78: a longer text shows the cut mark there, and the cells
// come back as the text shortens.
TEST_F(EntryTest, EditNumberStopsInsideTheFrame) {
    struct Case {
        const char* keys;
        double value;
        const char* cells;  // columns 70 to 79
    } cases[] = {
        {"123456789\r", 123456789.0, "123456789#"},
        {"1234567890\r", 1234567890.0, "12345678»#"},
        {"-1.23456e-300\r", -1.23456e-300, "-1.23456»#"},
        {"12345678901\b\r", 1234567890.0, "12345678»#"},
        {"1234567890\b\r", 123456789.0, "123456789#"},
        {"1234567890\b\b\r", 12345678.0, "12345678 #"},
    };
    for (const Case& c : cases) {
        fill_row();
        script(c.keys);
        double value = 0.0;
        ASSERT_TRUE(run([&] { edit_number(kRow, 70, kAttr, value); }).returned) << c.keys;
        EXPECT_DOUBLE_EQ(value, c.value) << c.keys;
        EXPECT_EQ(text_at(kRow, 70, 10), c.cells) << c.keys;
    }
}

TEST_F(EntryTest, EditNumberStartsWithTheGivenFirstKey) {
    script("5\r");
    double value = 0.0;
    int code = -99;
    run([&] { code = edit_number(kRow, kCol, kAttr, value, '7'); });
    EXPECT_EQ(code, entry::taken);
    EXPECT_DOUBLE_EQ(value, 75.0);
    EXPECT_EQ(text_at(kRow, kCol, 2), "75");
}

TEST_F(EntryTest, EditIntegerCases) {
    struct Case {
        int max_length;
        const char* keys;
        int code, value;
        const char* cells;  // the field's cells on screen
    } cases[] = {
        {2, "12\r", 0, 12, "12"},
        {2, "12\b\r", 0, 12, "12"},   // the 2 stays under the cursor
        {2, "12\b\b\r", 0, 1, "1 "},  // the 2 is blanked only by the second Backspace
        {3, "12<<\r", 0, 1, "1  "},
        {2, "\r", 0, 0, "##"},
        {2, "-5\r", 0, -5, "-5"},
        {2, "5-\r", 0, 5, "5#"},
        {2, "7!x\r", 0, 7, "7#"},
        {2, "4^", 0, 4, "4#"},
        {1, "-\r", 0, 0, "#"},
        {1, "3\x1b", 1, 0, "3"},
        {1, "34\r", 0, 4, "4"},
        {3, "1>5\r", 0, 1, "1 5"},    // atoi stops at the blank
        {9, "0000012\r", 0, 2, "000002"},  // six cells at most; the last is overtyped
        {5, "32767\r", 0, 32767, "32767"},
        {6, "-32768\r", 0, -32768, "-32768"},
        // Too large for 16 bits: the value wraps as atoi's did, and the code says so.
        {5, "40000\r", -1, -25536, "40000"},
        {5, "70000\r", -1, 4464, "70000"},
        {6, "-40000\r", -1, 25536, "-40000"},
    };
    for (const Case& c : cases) {
        fill_row();
        script(c.keys);
        int value = -99;
        int code = -99;
        const RunEnd end = run([&] { code = edit_integer(kRow, kCol, kAttr, c.max_length, value); });
        ASSERT_TRUE(end.returned) << c.keys;
        EXPECT_EQ(code, c.code) << c.max_length << ": " << c.keys;
        EXPECT_EQ(value, c.value) << c.max_length << ": " << c.keys;
        const int n = static_cast<int>(std::string_view(c.cells).size());
        EXPECT_EQ(text_at(kRow, kCol, n), c.cells) << c.max_length << ": " << c.keys;
    }
}

TEST_F(EntryTest, ConversionsFollowTheCRules) {
    struct Double {
        const char* text;
        double value;
    } doubles[] = {
        {"", 0.0}, {"  -1.5e3xyz", -1500.0}, {"+.5", 0.5}, {".", 0.0}, {"-", 0.0},
        {"2e", 2.0}, {"2e+", 2.0}, {"1e-3", 1e-3}, {"0x10", 0.0}, {"inf", 0.0}, {"12,5", 12.0},
    };
    for (const Double& d : doubles) EXPECT_DOUBLE_EQ(text_to_double(d.text), d.value) << d.text;
    struct Int {
        const char* text;
        int value;
    } ints[] = {
        {"", 0}, {"  42", 42}, {"-7x", -7}, {"+9", 9}, {"1 5", 1}, {"32768", -32768}, {"65537", 1}, {"-32769", 32767},
    };
    for (const Int& i : ints) EXPECT_EQ(text_to_int16(i.text), i.value) << i.text;
}

}  // namespace
