// The registers on disk and paper: solvari.reg, the exchange file
// svpasreg.dat for the electronics companion, and the printed list.
#pragma once
#include <array>
#include <string>

#include "common/program_values.h"

// The exchange file, in the working directory.
inline constexpr const char* kExchangeFile = "svpasreg.dat";

// Nine "%e  " fields, registers 1 to 9, no line break.
std::string register_file_text(const RegisterBank& bank);

// Which registers a file gave values to, by register number.
struct RegistersRead {
    std::array<bool, 10> read{};
    int count = 0;
};

// Reads numbers as "%lf" nine times into the bank; registers past the last
// readable field keep their values, and so does a register whose field holds
// what no register can hold (a number beyond a double, "inf", "nan").
RegistersRead read_register_numbers(const std::string& text, RegisterBank& bank);

// Reads the numbers of the file name (in the working directory) into the
// program's registers, as read_register_numbers does; opened is false when
// the file cannot be read, and the registers are then as they were.
struct ReadOutcome {
    bool opened = false;
    RegistersRead registers;
};
ReadOutcome read_into_registers(const char* name);

// The printed register list, byte for byte.
std::string printed_register_list(const RegisterBank& bank);

// At start: what writes of the two register files killed earlier left beside them.
void remove_stale_register_temporaries();

void write_register_file();  // utility "Write Registers"
void read_register_file();   // utility "Read Registers"
void print_registers();      // utility "Print Registers"
bool write_exchange_file();  // before ohmwise.exe; false when it could not be written
void read_exchange_file();   // after ohmwise.exe
