// How the catalogue is searched, by the formula list and by `solvarium
// list` alike: by words, in any case, with or without accents, with one
// letter of tolerance in a word of four letters or more ("doppler" finds
// "Dopler"), a word typed finding the words it begins ("hook" finds
// "Hooke's"), and a Greek letter found by its name as well as by itself
// ("λ", "lambda").
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// Where a word stands in a text, in characters (code points) from its start:
// a screen of one cell per character shows it at these cells.
struct WordSpan {
    std::size_t first;
    std::size_t length;
};

struct Word {
    std::string folded;  // lower case, accents and Greek letters spelt out in ASCII
    WordSpan span;
    bool product = false;  // the factors of a product read as one word
};

// The words of a UTF-8 text. A Greek letter is a word of its own ("Δx" is
// "delta" and "x"); an apostrophe joins ("Hooke's" is "hookes"); factors
// joined by "·" are words, and after them their product is one more
// ("n·R·T" is "n", "r", "t" and "nrt", so "nRT" finds it).
std::vector<Word> words_of(std::string_view utf8);

class WordSearch {
public:
    explicit WordSearch(std::string_view typed_utf8);

    bool empty() const { return words_.empty() && unsearchable_.empty(); }
    // Characters typed that no word can hold (a box or an arrow): a search
    // that cannot find them says so.
    const std::vector<std::string>& unsearchable() const { return unsearchable_; }

    // Every word of the search finds a word of the text (a search of signs
    // only finds nothing).
    bool finds_in(std::string_view utf8) const;
    // The words of the text some word of the search finds.
    std::vector<WordSpan> found_words(std::string_view utf8) const;

private:
    std::vector<std::string> words_;
    std::vector<std::string> unsearchable_;
};

// The text with each character a screen cannot show (shown says which it
// can) in letters it can: a Greek letter by its name ("f = c/λ" becomes
// "f = c/lambda", "Δλ" "delta lambda"), a subscript digit as a digit (m₀ is
// m0), a superscript as a power (m³ is m^3), × as x.
std::string spelt_out(std::string_view utf8, bool (*shown)(char32_t));

// The fewest edits (a character changed, added or left out) that turn a
// into b, or into a beginning of b.
std::size_t edits(std::string_view a, std::string_view b, bool to_a_beginning = false);

}  // namespace catalogue
