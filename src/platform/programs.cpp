#include "platform/programs.h"

// Placeholder until this piece is built.
namespace platform {
StartResult run_program(const std::string&, const std::string&) { return StartResult::not_found; }
StartResult run_command_interpreter() { return StartResult::failed; }
}  // namespace platform
