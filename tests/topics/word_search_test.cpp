// The one search rule of the formula list and `solvarium list`.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "topics/word_search.h"

namespace {

using catalogue::WordSearch;
using catalogue::WordSpan;

TEST(WordSearch, FindsWordsInAnyCaseAccentAndWithOneLetterOfToleranceFromFourLetters) {
    struct Case {
        const char* typed;
        const char* text;
        bool found;
    } cases[] = {
        {"doppler", "Dopler Shift (sound)", true},
        {"DOPPLER shift", "Dopler Shift (sound)", true},
        {"doppler light", "Dopler Shift (sound)", false},  // every word must be found
        {"dopplar", "Dopler Shift (sound)", false},        // two letters off
        {"toppler", "Dopler Shift (sound)", false},        // the first letter counts
        {"hook", "Hooke's Law", true},                     // a word typed finds the words it begins
        {"hooke's", "Hooke's Law", true},
        {"nRT", "pV = nRT", true},
        {"nRT", "p·V = n·R·T", true},  // a product is a word too
        {"R", "p·V = n·R·T", true},
        {"F = ma", "F = m·a", true},
        {"nrt", "Real Gas - Van Der Waals", false},
        {"tiem", "Time [s]", true},
        {"tme", "Time [s]", false},  // no tolerance below four letters
        {"schrodinger", "Schrödinger equation", true},
        {"Schrödinger", "SCHRODINGER", true},
        {"γ", "γ = 1/√(1 − v²/c²)", true},
        {"gamma", "Lorentz factor γ", true},
        {"Δ", "ΔE·Δt ≥ h/4π", true},
        {"delta t", "ΔE·Δt ≥ h/4π", true},
        {"λ", "Wave Number 1/lambda", true},
        {"lambda", "f = c/λ", true},
        {"ω", "ω = 2π·f", true},
        {"omega", "Resistance [Ω]", true},
        {"pi", "h/4π", true},
        {"m·a", "F = m·a", true},
        {"m0", "Rest mass m₀", true},
        {"", "anything", true},
    };
    for (const Case& c : cases) EXPECT_EQ(WordSearch(c.typed).finds_in(c.text), c.found) << c.typed << " in " << c.text;
}

TEST(WordSearch, NamesTheWordsItFoundByTheirCharacters) {
    const auto spans = [](const char* typed, const char* text) {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        for (const WordSpan& s : WordSearch(typed).found_words(text)) out.emplace_back(s.first, s.length);
        return out;
    };
    using Spans = std::vector<std::pair<std::size_t, std::size_t>>;
    EXPECT_EQ(spans("doppler", "Dopler Shift (sound)"), (Spans{{0, 6}}));
    EXPECT_EQ(spans("λ", "f = c/λ"), (Spans{{6, 1}}));  // characters, not bytes
    EXPECT_EQ(spans("hooke law", "Hooke's Law"), (Spans{{0, 7}, {8, 3}}));
    EXPECT_EQ(spans("sound", "Dopler Shift (sound)"), (Spans{{14, 5}}));
    EXPECT_EQ(spans("nrt", "p·V = n·R·T"), (Spans{{6, 5}}));
}

TEST(WordSearch, SaysWhichCharactersTypedNoWordCanHold) {
    EXPECT_EQ(WordSearch("≡ mass ░").unsearchable(), (std::vector<std::string>{"≡", "░"}));
    EXPECT_TRUE(WordSearch("λ Δ m·a, (x)").unsearchable().empty());
    EXPECT_FALSE(WordSearch("≡").finds_in("≡ Formula ≡")) << "a search of signs only finds nothing";
    EXPECT_FALSE(WordSearch("≡").empty());
    EXPECT_TRUE(WordSearch("  ").empty());
}

}  // namespace
