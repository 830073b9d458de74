#include "registers/register_files.h"

// Placeholder until this piece is built.
std::string register_file_text(const RegisterBank&) { return {}; }
int read_register_numbers(const std::string&, RegisterBank&) { return 0; }
std::string printed_register_list(const RegisterBank&) { return {}; }
void write_register_file() {}
void read_register_file() {}
void print_registers() {}
void write_exchange_file() {}
void read_exchange_file() {}
