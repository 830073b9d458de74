// The program's data heap, as DOS gave it: 64 KiB from which the pop-ups take
// their save areas. It keeps "No mem avail." a real path and gives the status
// panel a figure that means something.
#pragma once
#include <cstddef>

namespace platform {

class NearHeap {
public:
    explicit NearHeap(std::size_t capacity = 65535) : capacity_(capacity) {}
    bool take(std::size_t bytes) {
        if (bytes > capacity_ - used_) return false;
        used_ += bytes;
        return true;
    }
    void give_back(std::size_t bytes) { used_ -= bytes < used_ ? bytes : used_; }
    std::size_t free_bytes() const { return capacity_ - used_; }

private:
    std::size_t capacity_;
    std::size_t used_ = 0;
};

}  // namespace platform
