#include "registers/register_files.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "common/number_format.h"
#include "platform/dos_files.h"
#include "platform/printer.h"
#include "registers/scan_number.h"
#include "winkit/areas.h"
#include "winkit/message.h"
#include "winkit/screen.h"

namespace {

constexpr const char* kRegisterFile = "solvari.reg";

// One "%e  " field. A value that is not a finite number is written as the C
// library writes it ("inf", "nan"): the file keeps nine fields, and reading
// refuses the word instead of turning it into a number.
std::string field(double value) {
    if (std::isfinite(value)) return c_format("%e  ", value);
    char text[16];
    std::snprintf(text, sizeof text, "%e  ", value);
    return text;
}

// A file with fewer than nine numbers fills what it holds and keeps the rest.
std::string short_file_text(int count, const char* name) {
    return count == 0 ? c_format("No numbers found in %s - registers unchanged.", name)
                      : c_format("Only %d of 9 registers found in %s - others unchanged.", count, name);
}

void printer_not_ready() { show_notice_and_wait("Printer not ready.", colours().error_message); }

}  // namespace

ReadOutcome read_into_registers(const char* name) {
    const std::optional<std::string> text = platform::dos::read_file(name);
    if (!text) return {};
    return {true, read_register_numbers(*text, registers())};
}

std::string register_file_text(const RegisterBank& bank) {
    std::string text;
    for (int k = 1; k <= 9; ++k) text += field(bank[k]);
    return text;
}

RegistersRead read_register_numbers(const std::string& text, RegisterBank& bank) {
    RegistersRead outcome;
    std::size_t pos = 0;
    for (int k = 1; k <= 9; ++k) {
        const ScannedField field = scan_field(text, pos);
        if (field.kind == ScannedField::Kind::none) break;
        // What no register can hold is passed over, so that one overflowed
        // value does not cost every register behind it.
        if (field.kind == ScannedField::Kind::unholdable) continue;
        bank[k] = unsigned_zero(field.value);
        outcome.read[static_cast<std::size_t>(k)] = true;
        ++outcome.count;
    }
    return outcome;
}

std::string printed_register_list(const RegisterBank& bank) {
    std::string list = c_format("\n %s", "<====> REGISTERS <====> ");
    for (int k = 1; k <= 9; ++k) list += c_format("\n #%d :%2.4e", k, bank[k]);
    return list + "\n\n";
}

void remove_stale_register_temporaries() {
    for (const char* name : {kRegisterFile, kExchangeFile}) platform::dos::remove_stale_temporaries(name);
}

void write_register_file() {
    if (platform::dos::write_file(kRegisterFile, register_file_text(registers())))
        show_notice("Registers saved to 'solvari.reg'.", colours().menu_box, false);
    else
        show_notice("Error opening Solvari.reg.", colours().alert, false);
    clear_work_area();
}

void read_register_file() {
    const ReadOutcome read = read_into_registers(kRegisterFile);
    if (!read.opened) {
        // A file that is there but cannot be read is not the same as no file.
        if (platform::dos::file_exists(kRegisterFile))
            show_notice("Solvari.reg cannot be read - registers unchanged.", colours().error_message, false);
        else
            show_notice("No registers currently saved.", colours().error_message, false);
        return;
    }
    const RegistersRead& got = read.registers;
    const int error = colours().error_message;
    if (got.count == 0) {
        show_notice(short_file_text(0, "Solvari.reg"), error, false);
        return;
    }
    const int attr = colours().menu_box;
    draw_box(5, 4, attr, 9, 14, 4);
    // An earlier listing may still stand here, and a shorter number written
    // over a longer one would leave its last digits behind.
    clear_region(6, 5, 14, 18);
    for (int k = 1; k <= 9; ++k)
        put_text(5 + k, 5, attr,
                 got.read[static_cast<std::size_t>(k)] ? c_format("#%d  %4.2e", k, registers()[k])
                                                       : c_format("#%d  unchanged", k));
    if (got.count == 9) show_notice("Registers retrieved sucessfully.", attr, false);
    else show_notice(short_file_text(got.count, "Solvari.reg"), error, false);
}

void print_registers() {
    if (!platform::dos::printer_ready()) return printer_not_ready();
    show_notice_and_wait("Set printer to top of form - and press any key.", colours().menu_text);
    clear_messages_line();
    put_text(23, 14, colours().menu_box, "Printing in Progress...Please Wait");
    if (!platform::dos::print(printed_register_list(registers()))) printer_not_ready();
}

bool write_exchange_file() {
    const bool written = platform::dos::write_file(kExchangeFile, register_file_text(registers()));
    if (!written) show_notice("Error opening SVPASREG.DAT ?", colours().alert, false);
    clear_work_area();
    return written;
}

void read_exchange_file() {
    // The main screen is drawn again as the companion ends: said now, these
    // notices would be wiped before anyone could read them.
    const ReadOutcome read = read_into_registers(kExchangeFile);
    const int error = colours().error_message;
    if (!read.opened) hold_notice("Error opening SVPASREG.DAT", error);
    else if (read.registers.count < 9) hold_notice(short_file_text(read.registers.count, "SVPASREG.DAT"), error);
}
