/*
 * Takes one input event and drops an extended key's waiting second code; the kbhit test keeps
 * getch from blocking.
 */
#include "solver/key_wait.h"

#include "winkit/input.h"

void drop_second_code(int code) {
    if (code == key::extended && kbhit()) getch();
}

int wait_for_one_key() {
    const int code = get_input_event();
    drop_second_code(code);
    return code;
}
