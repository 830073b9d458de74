/*
 * Key reads drain a queue that the backend's take_input fills; that call may bring only a mouse
 * event or nothing, so read_key repeats it until a key is there.
 */
#include "platform/machine.h"

#include <stdexcept>

namespace platform {
namespace {
Machine* the_machine = nullptr;
}

Machine& machine() {
    if (!the_machine) throw std::logic_error("no machine set");
    return *the_machine;
}

void set_machine(Machine* m) { the_machine = m; }

bool Machine::key_waiting() {
    if (keys_.empty()) take_input(false, std::nullopt);
    return !keys_.empty();
}

int Machine::read_key() {
    while (keys_.empty()) take_input(true, std::nullopt);
    const int code = keys_.front();
    keys_.pop_front();
    return code;
}

bool Machine::wait_for_input(std::optional<SteadyTime> deadline) { return take_input(true, deadline); }

}  // namespace platform
