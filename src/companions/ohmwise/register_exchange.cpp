/*
 * Turns the result of reading the exchange file into a single line of notice, and writes the
 * current registers back as text. Neither direction shows anything itself: the caller gets the
 * wording or a bool.
 */
#include "companions/ohmwise/register_exchange.h"

#include "common/number_format.h"
#include "common/program_values.h"
#include "platform/dos_files.h"
#include "registers/register_files.h"

namespace ohmwise {

// The file is tested before the count, so an absent file and one without numbers read differently.
std::string take_registers_from_solvarium() {
    const ReadOutcome read = read_into_registers(kExchangeFile);
    if (!read.opened) return c_format("No %s from Solvarium - the registers start at 0.", kExchangeFile);
    const int count = read.registers.count;
    if (count == 0) return c_format("No numbers in %s - the registers start at 0.", kExchangeFile);
    if (count < 9) return c_format("Only %d of 9 registers in %s - the others start at 0.", count, kExchangeFile);
    return c_format("Registers 1 to 9 taken from Solvarium (%s).", kExchangeFile);
}

bool hand_registers_to_solvarium() {
    return platform::dos::write_file(kExchangeFile, register_file_text(registers()));
}

}  // namespace ohmwise
