#include "platform/printer.h"

// Placeholder until this piece is built.
namespace platform {
bool printer_ready() { return false; }
bool print_bytes(const std::string&) { return false; }
}  // namespace platform
