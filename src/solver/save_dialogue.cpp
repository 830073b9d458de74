#include "solver/save_dialogue.h"

// Placeholder until this piece is built.
int offer_register_save(double) { return 1; }
int ask_another(int) { return 0; }
void report_divide_by_zero() {}
void save_to_register(double) {}
