// The decoder under random input: it never crashes, never leaves a sequence
// open for good, and never turns a piece of an escape sequence into typing.
#include <random>

#include <gtest/gtest.h>

#include "platform/key_cases.h"

namespace {

using namespace key_cases;
using namespace std::chrono_literals;
using platform::KeyDecoder;

constexpr auto kDelay = 50ms;
constexpr int kSeeds = 300;

// A complete sequence that means nothing: random parameters and a final
// byte, kept only when a fresh decoder swallows it whole.
std::string unknown_sequence(std::mt19937& rng, bool utf8) {
    constexpr std::string_view parameters = "0123456789;:<=>?";
    constexpr std::string_view introducers[] = {"\x1b[", "\x1bO", "\x1b[["};
    for (;;) {
        std::string s(introducers[rng() % 3]);
        for (auto n = rng() % 8; n > 0; --n) s += parameters[rng() % parameters.size()];
        s += static_cast<char>(0x40 + rng() % 0x3F);
        KeyDecoder d(kDelay, utf8);
        Events out;
        d.feed(s, {}, out);
        if (out.empty() && !d.deadline() && s != "\x1b[200~") return s;
    }
}

// Feeds a stream in random pieces at one time.
void feed_in_pieces(KeyDecoder& d, const std::string& stream, KeyDecoder::Time now, std::mt19937& rng, Events& out) {
    for (std::size_t i = 0; i < stream.size();) {
        const std::size_t n = 1 + rng() % 7;
        d.feed(std::string_view(stream).substr(i, n), now, out);
        i += n;
    }
}

TEST(KeyDecoderRandom, KnownAndUnknownSequencesInAnyMixGiveExactlyTheKnownKeys) {
    for (const bool utf8 : {true, false}) {
        std::vector<const Case*> usable;
        for (const Case& c : cases())
            if (applies(c, utf8)) usable.push_back(&c);
        for (int seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 rng(static_cast<unsigned>(seed));
            KeyDecoder d(kDelay, utf8);
            KeyDecoder::Time now{};
            Events expected, out;
            std::string stream;
            for (int token = 0; token < 40; ++token) {
                const auto pick = rng() % 10;
                if (pick == 0) {
                    stream += unknown_sequence(rng, utf8);
                } else if (pick == 1) {
                    // a lone Escape, then a pause long enough to settle it
                    feed_in_pieces(d, stream + "\x1b", now, rng, out);
                    stream.clear();
                    now += kDelay;
                    d.expire(now, out);
                    expected.push_back(key(27));
                } else {
                    const Case& c = *usable[rng() % usable.size()];
                    stream += c.bytes;
                    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
                }
            }
            feed_in_pieces(d, stream, now, rng, out);
            ASSERT_EQ(out, expected) << "seed " << seed << (utf8 ? " (UTF-8)" : " (8-bit)");
            EXPECT_FALSE(d.deadline());
        }
    }
}

bool well_formed(const InputEvent& e) {
    if (const auto* k = std::get_if<KeyPress>(&e))
        return k->code == 0 ? k->second > 0 && k->second < 256 : k->code > 0 && k->code < 256 && k->second == -1;
    const auto& m = std::get<MouseReport>(e);
    return m.col >= 0 && m.row >= 0 && m.button >= -1 && m.button <= 2;
}

TEST(KeyDecoderRandom, AnyBytesGiveWellFormedEventsAndTheDecoderComesBackInStep) {
    // Bytes that make up sequences are drawn more often than the rest.
    constexpr std::string_view likely = "\x1b\x1b\x1b[[[OOO;;0123456789<M~m$^@ABCDPQRSaz\r\x7f";
    for (const bool utf8 : {true, false}) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 rng(static_cast<unsigned>(seed));
            KeyDecoder d(kDelay, utf8);
            KeyDecoder::Time now{};
            Events out;
            for (int step = 0; step < 60; ++step) {
                std::string bytes;
                for (auto n = 1 + rng() % 12; n > 0; --n)
                    bytes += rng() % 2 ? likely[rng() % likely.size()] : static_cast<char>(rng() % 256);
                d.feed(bytes, now, out);
                now += std::chrono::milliseconds(rng() % 80);
                d.expire(now, out);
            }
            for (const InputEvent& e : out) ASSERT_TRUE(well_formed(e)) << "seed " << seed;
            // Whatever was left open (even a paste) settles once its time is over.
            for (int i = 0; i < 2 && d.deadline(); ++i) d.expire(*d.deadline(), out);
            ASSERT_FALSE(d.deadline()) << "seed " << seed;
            out.clear();
            d.feed("\x1b[A", now + 10s, out);
            EXPECT_EQ(out, Events{ext(72)}) << "seed " << seed;
        }
    }
}

}  // namespace
