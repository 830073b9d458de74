#!/bin/bash
# The program unpacked from its package, started in a working directory that
# holds no companion and with a PATH that holds none: Drifter (item 18) is
# found in the lib/solvarium/ folder beside the binary, runs, and the main
# menu comes back; Escape and y end the program.
. "$(dirname "$0")/../e2e/lib.sh"

companions="$(dirname "$E2E_BIN")/../lib/solvarium"
# A stand-in of the test's own: it says where it was started from, and from which folder.
mkdir -p "$companions"
cat >"$companions/drifter.exe" <<EOF_COMPANION
#!/bin/sh
echo "\$0 \$(pwd)" >"$E2E_CTL/companion.ran"
EOF_COMPANION
chmod 755 "$companions/drifter.exe"

e2e_start_at_main_menu PATH=/usr/bin:/bin

step "Drifter (item 18) starts lib/solvarium/drifter.exe in the working directory"
keys Down Down Down Down Down Right Right Enter
wait_until "the companion to have run" test -s "$E2E_CTL/companion.ran"
expect_equal "the companion started" "$(cat "$E2E_CTL/companion.ran")" \
    "$(realpath "$companions")/drifter.exe $E2E_WORK"

step "the main menu comes back whole, on item 18"
wait_for_main_menu
wait_until "the highlight on item 18" main_menu_highlight_on 18 1
quit_from_main_menu
echo "ok"
