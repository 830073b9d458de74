/*
 * Forwards printer calls to the current machine; throws when none is set.
 */
#include "platform/printer.h"

#include "platform/machine.h"

namespace platform::dos {

bool printer_ready() { return machine().printer_ready(); }

bool print(const std::string& bytes) { return machine().print(bytes); }

}  // namespace platform::dos
