// The printer: the system's print spooler (lp on the PATH) stands in for the
// PC's parallel port and printer device.
#pragma once
#include <string>

namespace platform {

// Whether a printer can take a job (the spooler exists).
bool printer_ready();

// Sends the bytes as they are; false when the spooler refused the job.
bool print_bytes(const std::string& bytes);

}  // namespace platform
