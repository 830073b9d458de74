/*
 * Redraws before every wait, so an advanced frame and an accepted input event both show at once;
 * the first event that take refuses ends the loop.
 */
#include "companions/base/animation.h"

void run_animation(const Animation& animation) {
    FramePacer pacer;
    for (;;) {
        animation.draw();
        const CompanionEvent e = next_event(pacer.due());
        if (e.kind == EventKind::frame_due) {
            animation.advance();
            pacer.next();
        } else if (!animation.take(e)) {
            return;
        }
    }
}
