/*
 * Feeds byte strings to a KeyDecoder at times the tests make up, so that nothing here sleeps or
 * reads a terminal. The shared cases are decoded whole, cut in two and byte by byte; the other
 * tests move the time by hand to see what a pause does to a sequence still open. Events are
 * appended to a list the test owns, which is why a test with two stages clears it in between. A
 * decoder without a deadline has nothing left to wait for.
 */
#include <gtest/gtest.h>

#include "platform/key_cases.h"

namespace {

using namespace key_cases;
using namespace std::chrono_literals;
using platform::KeyDecoder;

// Some tests below give plain milliseconds chosen around this value, such as gaps of 40 ms (inside
// it) and 60 ms (past it), so a change here means going through them too.
constexpr auto kDelay = 50ms;
const KeyDecoder::Time t0{};

std::string shown(const std::string& bytes) {
    std::string s;
    // Unsigned, or a byte such as 0xC3 could be negative and index before the digits; here it
    // gives 12 and 3, shown as \xc3.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F) s += static_cast<char>(c);
        else s += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
    }
    return s;
}

// Feeds the pieces at one time, so that no delay runs out between them.
Events decode(const std::vector<std::string>& pieces, bool utf8, bool* settled = nullptr) {
    KeyDecoder d(kDelay, utf8);
    Events out;
    for (const std::string& p : pieces) d.feed(p, t0, out);
    if (settled) *settled = !d.deadline();
    return out;
}

TEST(KeyDecoder, EverySequenceGivesItsKeysWholeAndSplitAtEveryByte) {
    for (const bool utf8 : {true, false}) {
        for (const Case& c : cases()) {
            if (!applies(c, utf8)) continue;
            SCOPED_TRACE(shown(c.bytes) + (utf8 ? " (UTF-8)" : " (8-bit)"));
            bool settled = false;
            EXPECT_EQ(decode({c.bytes}, utf8, &settled), c.expected);
            EXPECT_TRUE(settled) << "nothing may wait for more bytes";
            // Starts at 1 and stops before the size, so neither piece is empty; a one-byte case
            // has no cut at all.
            for (std::size_t cut = 1; cut < c.bytes.size(); ++cut)
                EXPECT_EQ(decode({c.bytes.substr(0, cut), c.bytes.substr(cut)}, utf8), c.expected) << "cut at " << cut;
            std::vector<std::string> bytes;
            for (char b : c.bytes) bytes.emplace_back(1, b);
            EXPECT_EQ(decode(bytes, utf8), c.expected) << "byte by byte";
        }
    }
}

TEST(KeyDecoder, LoneEscapeSettlesExactlyAtTheDeadline) {
    KeyDecoder d(kDelay, true);
    Events out;
    d.feed("\x1b", t0, out);
    ASSERT_EQ(d.deadline(), t0 + kDelay);
    d.expire(t0 + kDelay - 1ms, out);
    EXPECT_TRUE(out.empty()) << "still pending one millisecond before";
    d.expire(t0 + kDelay, out);
    EXPECT_EQ(out, Events{key(27)});
    EXPECT_FALSE(d.deadline());
}

TEST(KeyDecoder, ABytePastTheDeadlineFollowsTheEscapeInsteadOfJoiningIt) {
    struct Late {
        std::string first;
        std::chrono::milliseconds gap;
        std::string second;
        Events expected;
    };
    // Rows at 49 ms still join the two pieces; rows at exactly 50 ms settle the first piece before
    // the second is read.
    const Late cases[] = {
        {"\x1b", kDelay - 1ms, "e", {ext(18)}},
        {"\x1b", kDelay, "e", {key(27), key('e')}},
        {"\x1b", kDelay, "[A", {key(27), key('['), key('A')}},
        {"\x1b[", kDelay - 1ms, "A", {ext(72)}},
        {"\x1b[1;", kDelay, "5A", {key('5'), key('A')}},  // a cut-off sequence is dropped, the rest is typed
        {"\x1bO", kDelay, "", {ext(24)}},                 // Alt+O
        {"\x1b[", kDelay, "", {ext(26)}},                 // Alt+[
        {"\x1b\x1b", kDelay, "", {key(27), key(27)}},
        {"\xc3", kDelay, "\xa9", {}},                     // half a character, then a stray byte
    };
    for (const Late& c : cases) {
        SCOPED_TRACE(shown(c.first) + " then " + shown(c.second));
        KeyDecoder d(kDelay, true);
        Events out;
        d.feed(c.first, t0, out);
        // Must come before the second feed: it settles what has run out, as a program's wait
        // would.
        d.expire(t0 + c.gap, out);
        d.feed(c.second, t0 + c.gap, out);
        d.expire(t0 + c.gap + kDelay, out);
        EXPECT_EQ(out, c.expected);
        EXPECT_FALSE(d.deadline());
    }
}

TEST(KeyDecoder, TheDelayCountsFromTheLastByteOfASequence) {
    KeyDecoder d(kDelay, true);
    Events out;
    d.feed("\x1b[1", t0, out);
    d.feed(";5", t0 + 40ms, out);
    // 40 + 50 = 90 ms, so the A at 80 ms still belongs to the sequence, though it is 80 ms after
    // the first byte.
    EXPECT_EQ(d.deadline(), t0 + 40ms + kDelay);
    d.feed("A", t0 + 80ms, out);
    EXPECT_EQ(out, Events{ext(141)});
}

TEST(KeyDecoder, APasteWhoseEndNeverComesGivesTheKeyboardBack) {
    KeyDecoder d(kDelay, true);
    Events out;
    d.feed("\x1b[200~ab\x1b", t0, out);
    EXPECT_EQ(out, (Events{key('a'), key('b')})) << "pasted text is typed as it comes";
    ASSERT_TRUE(d.deadline());
    d.expire(t0 + kDelay, out);
    EXPECT_TRUE(d.deadline()) << "a short pause inside a paste does not end it";
    // Expires at whatever deadline the decoder names, so the test does not depend on how long a
    // paste may pause.
    d.expire(*d.deadline(), out);
    EXPECT_FALSE(d.deadline());
    out.clear();
    d.feed("\x1b[A", t0 + 10s, out);
    EXPECT_EQ(out, Events{ext(72)});
}

// A real paste arrives at once: when its bytes stop coming it is over, and
// the keys after it are keys again, however quickly they follow each other.
TEST(KeyDecoder, APasteWithoutItsEndIsOverWhenItsBytesStopComing) {
    KeyDecoder d(kDelay, true);
    Events out;
    d.feed("\x1b[200~ab", t0, out);
    d.feed("c", t0 + 60ms, out);  // the rest of the paste, a moment later
    d.feed("q", t0 + 250ms, out);
    d.feed("\x1b", t0 + 400ms, out);
    // No expire ran between the feeds, so their times alone must end the paste. Inside one, a
    // deadline would outlast this single delay, as the test above shows.
    d.expire(t0 + 400ms + kDelay, out);
    EXPECT_EQ(out, (Events{key('a'), key('b'), key('c'), key('q'), key(27)})) << "Escape stands alone";
    EXPECT_FALSE(d.deadline());
    out.clear();
    d.feed("\x1b[A", t0 + 500ms, out);
    EXPECT_EQ(out, Events{ext(72)});
}

TEST(KeyDecoder, ResetForgetsAnOpenSequence) {
    KeyDecoder d(kDelay, true);
    Events out;
    d.feed("\x1b[1;", t0, out);
    d.reset();
    EXPECT_FALSE(d.deadline());
    // Still at t0, so no delay can explain why the A is typed instead of ending the sequence.
    d.feed("A", t0, out);
    EXPECT_EQ(out, Events{key('A')});
}

}  // namespace
