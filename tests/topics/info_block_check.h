// The information texts are sized by the box that shows them: each block
// must have exactly its line count and longest line, open and quote its
// formula lines as written, and end where the info screen will end it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "winkit/info_screen.h"
#include "winkit/screen.h"

struct BlockCase {
    const char* subject;
    TextBlock (*block)();
    int lines;
    int longest;
    std::string_view opening;
    std::vector<std::string_view> formula_lines;
};

inline bool ends_block(std::string_view line) {
    if (line.size() < 3) return false;
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return lower(line[0]) == 'e' && lower(line[1]) == 'n' && lower(line[2]) == 'd';
}

inline void expect_block_as_described(const BlockCase& c) {
    SCOPED_TRACE(c.subject);
    const TextBlock block = c.block();
    const auto end = std::find_if(block.begin(), block.end(), ends_block);
    ASSERT_NE(end, block.end()) << "no terminating line";
    const TextBlock shown(block.begin(), end);

    EXPECT_EQ(static_cast<int>(shown.size()), c.lines);
    int longest = 0;
    for (std::string_view line : shown) longest = std::max(longest, text_width(line));
    EXPECT_EQ(longest, c.longest);
    // The box's heading must fit in its top border.
    EXPECT_GE(longest, 16 + text_width(c.subject) + 2);

    EXPECT_EQ(shown.front(), c.opening);
    for (std::string_view formula : c.formula_lines)
        EXPECT_NE(std::find(shown.begin(), shown.end(), formula), shown.end()) << formula;
}
