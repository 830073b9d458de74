// The periodic table: every element in its place, coloured by block, and
// the one chosen with the arrows, the mouse or its typed symbol described
// below the table.
#pragma once

void run_table_screen();
