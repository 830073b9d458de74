// The screens that present the program itself.
#pragma once

void show_program_information();
void show_credits(int font_mode);
