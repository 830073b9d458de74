#include "topics/word_search.h"

#include <algorithm>
#include <array>

#include "common/utf8.h"

namespace catalogue {
namespace {

// One character of a UTF-8 text: its code point and its bytes.
struct Character {
    char32_t code;
    std::string_view bytes;
};

// Reads the character at i and steps past it.
Character next_character(std::string_view text, std::size_t& i) {
    const std::size_t start = i;
    const char32_t code = next_code_point(text, i);
    return {code, text.substr(start, i - start)};
}

constexpr std::array<std::string_view, 25> kGreekNames = {
    "alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta",   "theta",   "iota", "kappa", "lambda", "mu", "nu",
    "xi",    "omicron", "pi", "rho",   "sigma",   "sigma", "tau", "upsilon", "phi", "chi",   "psi",    "omega"};

// The Latin-1 letters from U+00C0, as plain letters.
constexpr std::array<std::string_view, 64> kLatin1Letters = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

enum class Kind {
    letters,    // part of a word
    greek,      // a word of its own
    joiner,     // an apostrophe: the word goes on
    separator,  // between words
    other,      // a sign no word holds
};

struct Folded {
    Kind kind;
    std::string_view text = {};
};

Folded fold(char32_t c, char ascii_buffer[2]) {
    if (c < 0x80) {
        const char ch = static_cast<char>(c);
        if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
            ascii_buffer[0] = ch;
            return {Kind::letters, {ascii_buffer, 1}};
        }
        if (ch >= 'A' && ch <= 'Z') {
            ascii_buffer[0] = static_cast<char>(ch - 'A' + 'a');
            return {Kind::letters, {ascii_buffer, 1}};
        }
        return {ch == '\'' ? Kind::joiner : Kind::separator};
    }
    if (c >= 0xC0 && c <= 0xFF && !kLatin1Letters[c - 0xC0].empty()) return {Kind::letters, kLatin1Letters[c - 0xC0]};
    if (c >= 0x2080 && c <= 0x2089) {  // a subscript digit goes on its word: m₀ is m0
        ascii_buffer[0] = static_cast<char>('0' + (c - 0x2080));
        return {Kind::letters, {ascii_buffer, 1}};
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return {Kind::greek, kGreekNames[c - 0x391]};
    if (c >= 0x3B1 && c <= 0x3C9) return {Kind::greek, kGreekNames[c - 0x3B1]};
    switch (c) {
    case 0xB5: return {Kind::greek, "mu"};        // the micro sign
    case 0x2126: return {Kind::greek, "omega"};   // the ohm sign
    case 0x3D1: return {Kind::greek, "theta"};
    case 0x3D5: return {Kind::greek, "phi"};
    case 0x3F5: return {Kind::greek, "epsilon"};
    case 0xB2: return {Kind::greek, "2"};         // superscript digits stand apart as words
    case 0xB3: return {Kind::greek, "3"};
    case 0xB9: return {Kind::greek, "1"};
    case 0x2019: return {Kind::joiner};
    case 0xA0: case 0xB0: case 0xB7: case 0xD7: case 0xF7:   // no-break space, °, ·, ×, ÷
    case 0x2013: case 0x2014: case 0x2212: case 0x2022:      // dashes, minus, bullet
        return {Kind::separator};
    default: return {Kind::other};
    }
}

// Walks the characters of a text, folded.
template <class Visit>
void for_each_folded(std::string_view text, Visit visit) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < text.size(); ++index) {
        const Character ch = next_character(text, i);
        char buffer[2] = {};
        visit(fold(ch.code, buffer), ch.bytes, index);
    }
}

constexpr std::size_t kTolerantLength = 4;

}  // namespace

std::vector<Word> words_of(std::string_view utf8) {
    std::vector<Word> words;
    std::vector<std::size_t> dots;  // where a "·" stands
    bool in_word = false;
    const auto end_word = [&] { in_word = false; };
    for_each_folded(utf8, [&](const Folded& f, std::string_view bytes, std::size_t index) {
        if (bytes == "·") dots.push_back(index);
        switch (f.kind) {
        case Kind::letters:
            if (!in_word) words.push_back({"", {index, 0}});
            in_word = true;
            words.back().folded += f.text;
            words.back().span.length = index + 1 - words.back().span.first;
            break;
        case Kind::greek:
            words.push_back({std::string(f.text), {index, 1}});
            end_word();
            break;
        case Kind::joiner:
            if (in_word) words.back().span.length = index + 1 - words.back().span.first;
            break;
        default: end_word();
        }
    });
    // Runs of factors, each ending just before a dot that the next begins after.
    const auto joined = [&dots](const Word& a, const Word& b) {
        const std::size_t end = a.span.first + a.span.length;
        return b.span.first == end + 1 && std::ranges::find(dots, end) != dots.end();
    };
    const std::size_t factors = words.size();
    for (std::size_t first = 0, last = 0; first < factors; first = last + 1) {
        for (last = first; last + 1 < factors && joined(words[last], words[last + 1]);) ++last;
        if (last == first) continue;
        Word product{"", {words[first].span.first, 0}, true};
        for (std::size_t k = first; k <= last; ++k) product.folded += words[k].folded;
        product.span.length = words[last].span.first + words[last].span.length - product.span.first;
        words.push_back(std::move(product));
    }
    return words;
}

std::string spelt_out(std::string_view utf8, bool (*shown)(char32_t)) {
    const auto alphanumeric = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    std::string out;
    bool name_before = false;  // the last thing written was a letter's name
    for (std::size_t i = 0; i < utf8.size();) {
        const Character ch = next_character(utf8, i);
        if (shown(ch.code)) {
            if (name_before && ch.bytes.size() == 1 && alphanumeric(ch.bytes[0])) out += ' ';
            out += ch.bytes;
            name_before = false;
            continue;
        }
        char buffer[2] = {};
        const Folded f = fold(ch.code, buffer);
        name_before = f.kind == Kind::greek && ch.code >= 0x370;
        if (name_before) {
            if (!out.empty() && alphanumeric(out.back())) out += ' ';
            out += f.text;
        } else if (ch.code >= 0x2080 && ch.code <= 0x2089) {
            out += static_cast<char>('0' + (ch.code - 0x2080));
        } else if (ch.code == 0xB3 || ch.code == 0xB9 || (ch.code >= 0x2074 && ch.code <= 0x2079)) {
            out += "^" + std::string(1, static_cast<char>('0' + (ch.code == 0xB3 ? 3 : ch.code == 0xB9 ? 1 : ch.code - 0x2070)));
        } else if (ch.code == 0xD7) {
            out += 'x';
        } else if (ch.code == 0x2212) {
            out += '-';
        } else {
            out += ch.bytes;  // the screen shows what it can of it
        }
    }
    return out;
}

std::size_t edits(std::string_view a, std::string_view b, bool to_a_beginning) {
    std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        next[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        row.swap(next);
    }
    return to_a_beginning ? *std::ranges::min_element(row) : row[b.size()];
}

namespace {

// Whether a word typed finds a word of a text, by the rule of the header.
bool word_finds(std::string_view typed, std::string_view word) {
    if (typed.empty()) return true;
    if (word.starts_with(typed)) return true;
    return typed.size() >= kTolerantLength && !word.empty() && typed[0] == word[0] &&
           edits(typed, word, true) <= 1;
}

}  // namespace

WordSearch::WordSearch(std::string_view typed_utf8) {
    for (const Word& w : words_of(typed_utf8)) words_.push_back(w.folded);
    for_each_folded(typed_utf8, [this](const Folded& f, std::string_view bytes, std::size_t) {
        if (f.kind == Kind::other && std::ranges::find(unsearchable_, bytes) == unsearchable_.end())
            unsearchable_.emplace_back(bytes);
    });
}

bool WordSearch::finds_in(std::string_view utf8) const {
    if (words_.empty() && !unsearchable_.empty()) return false;
    const std::vector<Word> text = words_of(utf8);
    return std::ranges::all_of(words_, [&text](const std::string& typed) {
        return std::ranges::any_of(text, [&typed](const Word& w) { return word_finds(typed, w.folded); });
    });
}

std::vector<WordSpan> WordSearch::found_words(std::string_view utf8) const {
    std::vector<WordSpan> found;
    for (const Word& w : words_of(utf8))
        if (std::ranges::any_of(words_, [&w](const std::string& typed) { return word_finds(typed, w.folded); }))
            found.push_back(w.span);
    return found;
}

}  // namespace catalogue
