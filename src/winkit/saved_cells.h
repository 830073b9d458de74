// A rectangle of screen cells kept on the heap while a pop-up covers it, and
// put back exactly when the pop-up closes.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/video.h"

class SavedCells {
public:
    // Saves rows top..bottom, columns left..right. When the heap has no room,
    // the program ends with "No mem avail.".
    SavedCells(int top, int left, int bottom, int right);
    ~SavedCells();
    SavedCells(const SavedCells&) = delete;
    SavedCells& operator=(const SavedCells&) = delete;

    void restore() const;

private:
    int top_, left_, bottom_, right_;
    std::vector<platform::Cell> cells_;
};

// The bytes the save areas may still take from the heap.
std::size_t free_heap_bytes();

// Clears the screen, writes "No mem avail.", waits for a key and ends the program (exit code 1).
[[noreturn]] void no_memory_exit();
