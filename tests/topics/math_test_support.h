// Driving the Math Functions tools by keys, and what a person reads on the
// work area (rows 3 to 21, columns 1 to 78).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "support/scripted_test.h"
#include "winkit/screen.h"

class MathToolsTest : public ScriptedTest {
public:
    using Colour = int ColourScheme::*;
    struct Line {
        int row, col;
        std::string text;
        Colour colour = &ColourScheme::menu_text;
    };

protected:

    // Each value typed into its field and taken with Enter.
    void enter(std::initializer_list<std::string_view> values) {
        for (std::string_view v : values) pc.type(std::string(v) + "\r");
    }

    bool shows(const Line& line) const {
        return text_at(line.row, line.col, text_width(line.text)) == line.text &&
               attr_at(line.row, line.col) == colours().*line.colour;
    }
    void expect_lines(const std::vector<Line>& lines) const {
        for (const Line& line : lines)
            EXPECT_TRUE(shows(line)) << "row " << line.row << " should read \"" << line.text << "\" at " << line.col
                                     << "\n" << screen();
    }

    // The work area as a person reads it, one text of rows 3 to 21.
    std::string work_area() const {
        std::string out;
        for (int r = 3; r <= 21; ++r) out += text_at(r, 1, 78) + "\n";
        return out;
    }
    // The same block drawn from the texts at their places on an empty work area.
    static std::string work_area_of(const std::vector<Line>& lines) {
        std::vector<std::string> rows(19, std::string(78, ' '));  // code page 437, a byte a cell
        for (const Line& line : lines) {
            const std::string cells = platform::utf8_to_cp437(line.text);
            rows[static_cast<std::size_t>(line.row - 3)].replace(static_cast<std::size_t>(line.col - 1), cells.size(), cells);
        }
        std::string out;
        for (const std::string& r : rows) out += platform::cp437_string_to_utf8(r) + "\n";
        return out;
    }
    // A frame of single vertical and double horizontal edges, as text lines,
    // with its caption over the top edge.
    static std::vector<Line> box_lines(int top, int left, int rows, int cols, std::string_view caption, int caption_col) {
        std::string edge;
        for (int c = 0; c < cols; ++c) edge += "═";
        std::vector<Line> lines{{top, left, "╒" + edge + "╕"}, {top, caption_col, std::string(caption)},
                                {top + rows + 1, left, "╘" + edge + "╛"}};
        for (int r = 1; r <= rows; ++r) {
            lines.push_back({top + r, left, "│"});
            lines.push_back({top + r, left + cols + 1, "│"});
        }
        return lines;
    }
    bool work_area_clear() const {
        for (int r = 3; r <= 21; ++r)
            if (text_at(r, 1, 78) != std::string(78, ' ')) return false;
        return true;
    }
};
