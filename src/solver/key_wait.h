// One key or click that ends a wait.
#pragma once

// Waits for a key or a left click (get_input_event) and returns its code; an
// extended key's second code is taken with it, so that it cannot act as a
// letter in the menu or field that comes next.
int wait_for_one_key();

// The same for a wait done elsewhere: code is what that wait returned.
void drop_second_code(int code);
