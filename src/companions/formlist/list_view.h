// Where the list stands: the first line shown of a list of lines in a
// window of so many rows, moved as a pager moves.
#pragma once
#include <cstddef>

namespace formlist {

class ListView {
public:
    explicit ListView(std::size_t rows) : rows_(rows) {}

    // A new list (a search changed it): back to its top.
    void reset(std::size_t lines) {
        lines_ = lines;
        top_ = 0;
    }
    std::size_t top() const { return top_; }
    std::size_t rows() const { return rows_; }
    std::size_t lines() const { return lines_; }

    void scroll(long by);  // lines down (up when negative), within the list
    void page(long pages) { scroll(pages * static_cast<long>(rows_)); }
    void home() { top_ = 0; }
    void end() { top_ = last_top(); }
    void show_from(std::size_t line);  // that line at the top, as far as the list allows

private:
    std::size_t last_top() const { return lines_ > rows_ ? lines_ - rows_ : 0; }
    std::size_t rows_;
    std::size_t lines_ = 0;
    std::size_t top_ = 0;
};

}  // namespace formlist
