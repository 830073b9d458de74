#include "platform/terminal/terminal_machine.h"
#include <stdexcept>

// Placeholder until this piece is built.
namespace platform {
std::unique_ptr<Machine> make_terminal_machine() { throw std::runtime_error("no terminal backend yet"); }
}  // namespace platform
