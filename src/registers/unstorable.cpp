/*
 * Tests a value before it is stored: finite ones pass silently, infinities and NaN are refused
 * with a notice.
 */
#include "registers/unstorable.h"

#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/program_values.h"
#include "winkit/message.h"

bool refuse_unstorable(double value) {
    if (std::isfinite(value)) return false;
    show_notice(std::string("Number ") + kNotFiniteText + " - not stored", colours().error_message, false);
    return true;
}
