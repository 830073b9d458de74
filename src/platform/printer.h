// The printer, as DOS's printer device and the BIOS printer status gave it.
#pragma once
#include <string>

namespace platform::dos {

// Whether a printer can take a job.
bool printer_ready();

// Sends the bytes as they are; false when the printer refused the job.
bool print(const std::string& bytes);

}  // namespace platform::dos
