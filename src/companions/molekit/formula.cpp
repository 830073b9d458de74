/*
 * Reads a chemical formula by recursive descent and adds up the atoms of each element, then works
 * out a molar mass from the result. A single position moves forward through the text: formula()
 * splits it at the dots, groups() reads one part and calls itself for brackets, and element() and
 * count_or() take the symbols and numbers. The first mistake throws a Failed with its position,
 * which read_formula turns into an ordinary return value, so the exception stays inside. Counts
 * are multiplied on the way out of each bracket and part.
 */
#include "companions/molekit/formula.h"

#include <algorithm>

#include "common/number_format.h"
#include "platform/cp437.h"

namespace {

constexpr unsigned char kMiddleDot = 0xFA, kBulletDot = 0xF9;
// Bounds a single number as typed, not the total: nested brackets and a part's leading count
// multiply, so an element can end up with more atoms than this.
constexpr double kMostAtoms = 9999.0;  // in one count
constexpr int kDeepestNesting = 8;

bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool joins_hydrate(char c) {
    // Plain char may be signed, and then 0xFA would be negative and never equal the constants. The
    // cast makes the comparison work either way.
    const auto b = static_cast<unsigned char>(c);
    return c == '.' || c == '*' || b == kMiddleDot || b == kBulletDot;
}
char closing_for(char open) { return open == '(' ? ')' : ']'; }

// Adds what a part holds, times its count, keeping the order of first naming.
void add_into(Composition& into, const Composition& part, double times) {
    for (const ElementCount& e : part) {
        // Elements are compared by pointer, which works because each pointer comes from the one
        // element table.
        auto it = std::find_if(into.begin(), into.end(), [&](const ElementCount& x) { return x.element == e.element; });
        if (it == into.end()) into.push_back({e.element, e.atoms * times});
        else it->atoms += e.atoms * times;
    }
}

struct Failed {
    FormulaError error;
};

class FormulaReader {
public:
    explicit FormulaReader(std::string_view text) : text_(text) {}

    Composition formula() {
        skip_spaces();
        if (at_end()) fail(0, "Type a formula, for example H2O or CuSO4·5H2O.");
        Composition whole;
        for (;;) {
            const std::size_t part_start = pos_;
            // In CuSO4·5H2O the second part has times = 5, so its H2O adds 10 H and 5 O. With the
            // 4 O of the first part that makes 9 O, in the order Cu, S, O, H.
            const double times = count_or(1.0);
            const bool counted = pos_ != part_start;
            skip_spaces();
            if (at_end() || joins_hydrate(peek())) {
                if (counted) fail(part_start, "A count needs a formula after it.");
                fail(pos_, "A dot stands between two parts of a formula.");
            }
            add_into(whole, groups(0, '\0'), times);
            skip_spaces();
            if (at_end()) return whole;
            if (!joins_hydrate(peek())) unexpected();
            ++pos_;
            skip_spaces();
            if (at_end()) fail(pos_ - 1, "Something should follow the dot.");
        }
    }

private:
    // Groups up to the end of the part, or up to the bracket that closes `open`.
    Composition groups(int depth, char open) {
        Composition held;
        for (;;) {
            skip_spaces();
            // The end of the text or a dot also ends a group inside a bracket. The caller then
            // finds no closing bracket at the position and reports the opening one as never
            // closed.
            if (at_end() || joins_hydrate(peek())) return held;
            const char c = peek();
            if (c == ')' || c == ']') {
                if (open == '\0') fail(pos_, std::string("This ") + c + " closes nothing.");
                if (c != closing_for(open))
                    fail(pos_, std::string("This ") + c + " does not match the " + open + " before it.");
                // The closing bracket is left unread, so that the caller can tell a closed group
                // from one that ran out.
                return held;
            }
            if (c == '(' || c == '[') {
                const std::size_t opened = pos_++;
                // Each open bracket is one more recursive call, so this limit also bounds the
                // stack that typed text can use.
                if (depth + 1 > kDeepestNesting) fail(opened, "Too many brackets inside each other.");
                const Composition inside = groups(depth + 1, c);
                if (at_end() || joins_hydrate(peek()))
                    fail(opened, std::string("This ") + c + " is never closed.");
                if (inside.empty()) fail(pos_, std::string("Nothing stands between ") + c + " and " + peek() + ".");
                ++pos_;
                // The count must follow the bracket directly. In Ca3(PO4)2 the inner P 1 and O 4
                // go in as P 2 and O 8.
                add_into(held, inside, count_or(1.0));
            } else if (upper(c)) {
                // The symbol is read in a statement of its own because count_or moves the same
                // position, and C++ does not fix the order in which arguments are evaluated.
                const Element* e = element();
                add_into(held, {{e, 1.0}}, count_or(1.0));
            } else if (lower(c)) {
                fail(pos_, "An element symbol begins with a capital letter.");
            } else if (is_c_digit(c)) {
                fail(pos_, "A count stands after its element or bracket.");
            } else {
                unexpected();
            }
        }
    }

    const Element* element() {
        const std::size_t start = pos_++;
        // A small letter is always taken with the capital before it, so "Hx" is reported as
        // unknown instead of being read as H and a stray x.
        if (!at_end() && lower(peek())) ++pos_;
        const std::string_view symbol = text_.substr(start, pos_ - start);
        const Element* e = find_element(symbol);
        if (!e) fail(start, "Unknown element symbol " + std::string(symbol) + ".");
        return e;
    }

    double count_or(double none) {
        if (at_end() || !is_c_digit(peek())) return none;
        const std::size_t start = pos_;
        double n = 0.0;
        while (!at_end() && is_c_digit(peek())) {
            n = n * 10 + (peek() - '0');
            ++pos_;
            // Tested after each digit, so a long run of digits stops as soon as the value passes
            // 9999.
            if (n > kMostAtoms) fail(start, "That count is too large (9999 at most).");
        }
        if (n == 0.0) fail(start, "A count of 0 leaves nothing to count.");
        return n;
    }

    [[noreturn]] void unexpected() {
        // The text is in code page 437, one byte to a character, so one byte is converted for the
        // message.
        fail(pos_, "A formula has no " + platform::cp437_string_to_utf8(text_.substr(pos_, 1)) + " in it.");
    }
    [[noreturn]] void fail(std::size_t at, std::string message) { throw Failed{{at, std::move(message)}}; }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    void skip_spaces() {
        while (!at_end() && peek() == ' ') ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::variant<Composition, FormulaError> read_formula(std::string_view cp437) {
    try {
        // The reader keeps only a view of the text; that is enough, as it is gone before this call
        // returns.
        return FormulaReader(cp437).formula();
    } catch (const Failed& f) {
        return f.error;
    }
}

// For H2O this is 2 × 1.0080 + 15.999 = 18.015. An empty composition gives 0.
double molar_mass(const Composition& c) {
    double sum = 0.0;
    for (const ElementCount& e : c) sum += e.atoms * atomic_weight(*e.element);
    return sum;
}

bool uses_mass_number(const Composition& c) {
    return std::any_of(c.begin(), c.end(), [](const ElementCount& e) { return !has_standard_weight(*e.element); });
}
