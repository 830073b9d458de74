#include "platform/terminal/key_decoder.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/terminal/key_sequences.h"
#include "platform/terminal/pc_keys.h"

namespace platform {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr std::size_t kLongestSequence = 64;  // longer parameter texts are garbage: kept short, dropped whole
constexpr std::string_view kPasteEnd = "\x1b[201~";
// A real paste arrives at once, so one whose end marker never comes is over
// when its bytes stop coming: a moment of quiet gives the keyboard back, and
// Escape works again at once. A slow line's longer Escape delay counts too.
constexpr std::chrono::milliseconds kPasteQuiet{100};

bool is_parameter(unsigned char b) { return b >= 0x20 && b <= 0x3F; }
bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

void alt_key(char ch, std::vector<InputEvent>& out) {
    if (const auto second = alt_second_code(ch)) out.push_back(KeyPress{0, *second});
}

int utf8_length(unsigned char lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }
bool utf8_lead(unsigned char b) { return b >= 0xC2 && b <= 0xF4; }
bool utf8_continues(unsigned char b) { return (b & 0xC0) == 0x80; }

// A typed or pasted character beyond ASCII, by its code-page byte. Only the
// code page's upper half is taken: one shown as a control glyph (a smiley
// is 1) must not arrive as Ctrl+A.
void upper_half_key(unsigned char code, std::vector<InputEvent>& out) {
    if (code >= 0x80) out.push_back(KeyPress{code});
}

// A character the code page lacks arrives as the key that says so.
void utf8_key(std::string_view character, std::vector<InputEvent>& out) {
    const std::string cp437 = utf8_to_cp437(character);
    if (cp437 == "?") out.push_back(KeyPress{0, kNotInCodePage});
    else if (cp437.size() == 1) upper_half_key(static_cast<unsigned char>(cp437[0]), out);
}

// A pasted byte that is not part of a longer character. Pasted text types
// characters, tabs and line ends only: never Escape, Backspace or a Ctrl key.
void pasted_byte(unsigned char b, std::vector<InputEvent>& out) {
    if (b == '\r' || b == '\t' || (b >= 0x20 && b < 0x7F)) out.push_back(KeyPress{b});
    else if (b >= 0xA0) upper_half_key(unicode_to_cp437(b), out);  // a Latin-1 locale
}

}  // namespace

KeyDecoder::KeyDecoder(std::chrono::milliseconds escape_delay, bool utf8) : delay_(escape_delay), utf8_(utf8) {}

void KeyDecoder::feed(std::string_view bytes, Time now, std::vector<InputEvent>& out) {
    if (bytes.empty()) return;
    expire(now, out);
    last_byte_ = now;
    for (char c : bytes) take(static_cast<unsigned char>(c), out);
}

void KeyDecoder::expire(Time now, std::vector<InputEvent>& out) {
    const auto due = deadline();
    if (!due || now < *due) return;
    const State was = state_;
    const bool introducer_only = buffer_.empty();
    to_ground();
    if (was == State::escape) out.push_back(KeyPress{27});
    else if (was == State::ss3 && introducer_only) alt_key('O', out);
    else if (was == State::csi && introducer_only) alt_key('[', out);
    // anything else cut off in the middle is dropped whole
}

std::optional<KeyDecoder::Time> KeyDecoder::deadline() const {
    if (state_ == State::ground) return std::nullopt;
    return last_byte_ + (state_ == State::paste ? std::max<std::chrono::milliseconds>(delay_, kPasteQuiet) : delay_);
}

void KeyDecoder::reset() {
    to_ground();
    utf8_needed_ = 0;
}

void KeyDecoder::take(unsigned char b, std::vector<InputEvent>& out) {
    // Escape inside a sequence means the sequence was cut off and a new one
    // begins; mouse coordinates and pasted text are raw bytes.
    if (b == kEsc && state_ != State::ground && state_ != State::escape && state_ != State::x10_mouse &&
        state_ != State::paste) {
        to_ground();
    }
    switch (state_) {
        case State::ground: ground(b, out); break;
        case State::escape: escape(b, out); break;
        case State::csi: csi(b, out); break;
        case State::ss3: ss3(b, out); break;
        case State::linux_fn: linux_fn(b, out); break;
        case State::x10_mouse:
            buffer_ += static_cast<char>(b);
            if (buffer_.size() == 3) dispatch_x10_mouse(out);
            break;
        case State::utf8: utf8_continuation(b, out); break;
        case State::paste: paste(b, out); break;
    }
}

void KeyDecoder::ground(unsigned char b, std::vector<InputEvent>& out) {
    if (b == kEsc) {
        state_ = State::escape;
        buffer_.clear();
    } else if (b == 0x7F || b == 0x08) {
        out.push_back(KeyPress{8});
    } else if (b == '\n') {
        out.push_back(KeyPress{13});
    } else if (b == 0) {
        // Ctrl+Space: a lone 0 would read as the start of an extended key
    } else if (b < 0x80) {
        out.push_back(KeyPress{b});
    } else if (!utf8_) {
        meta_byte(b, out);
    } else if (utf8_lead(b)) {
        state_ = State::utf8;
        buffer_.assign(1, static_cast<char>(b));
        utf8_needed_ = utf8_length(b) - 1;
    }
    // a byte that cannot begin a UTF-8 character is dropped
}

void KeyDecoder::escape(unsigned char b, std::vector<InputEvent>& out) {
    if (b == '[') {
        state_ = State::csi;
    } else if (b == 'O') {
        state_ = State::ss3;
    } else if (b == kEsc) {
        out.push_back(KeyPress{27});  // Escape twice: the first stands alone, the second may begin a sequence
    } else if (alt_second_code(static_cast<char>(b))) {
        to_ground();
        alt_key(static_cast<char>(b), out);  // ESC-prefix Alt
    } else if (b >= 0x20 && b < 0x7F) {
        to_ground();  // Alt with a key the PC gave no code
    } else {
        to_ground();
        out.push_back(KeyPress{27});
        ground(b, out);
    }
}

void KeyDecoder::csi(unsigned char b, std::vector<InputEvent>& out) {
    if (b == '[' && buffer_.empty()) {
        state_ = State::linux_fn;
    } else if (b == 'M' && buffer_.empty()) {
        state_ = State::x10_mouse;
    } else if (b == '$' && !buffer_.empty() && buffer_.find_first_not_of("0123456789") == std::string::npos) {
        dispatch_csi('$', out);  // rxvt ends a shifted key with what is otherwise an intermediate
    } else if (is_parameter(b)) {
        if (buffer_.size() < kLongestSequence) buffer_ += static_cast<char>(b);
    } else if (is_final(b)) {
        dispatch_csi(static_cast<char>(b), out);
    } else {
        to_ground();  // a broken sequence is dropped; the byte starts afresh
        ground(b, out);
    }
}

void KeyDecoder::ss3(unsigned char b, std::vector<InputEvent>& out) {
    if (is_parameter(b)) {
        if (buffer_.size() < kLongestSequence) buffer_ += static_cast<char>(b);
    } else if (is_final(b)) {
        const std::string parameters = buffer_;
        to_ground();
        if (const auto key = ss3_key(parameters, static_cast<char>(b))) out.push_back(*key);
    } else {
        to_ground();
        ground(b, out);
    }
}

void KeyDecoder::linux_fn(unsigned char b, std::vector<InputEvent>& out) {
    to_ground();
    if (const auto key = linux_console_key(static_cast<char>(b))) out.push_back(*key);
}

void KeyDecoder::dispatch_csi(char final_byte, std::vector<InputEvent>& out) {
    const std::string parameters = buffer_;
    to_ground();
    if (parameters == "200" && final_byte == '~') {
        state_ = State::paste;
        return;
    }
    if (const auto mouse = sgr_mouse_report(parameters, final_byte)) out.push_back(*mouse);
    else if (const auto key = csi_key(parameters, final_byte)) out.push_back(*key);
}

void KeyDecoder::dispatch_x10_mouse(std::vector<InputEvent>& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(buffer_[i]); };
    const auto report = x10_mouse_report(byte(0), byte(1), byte(2));
    to_ground();
    if (report) out.push_back(*report);
}

void KeyDecoder::utf8_continuation(unsigned char b, std::vector<InputEvent>& out) {
    if (!utf8_continues(b)) {
        to_ground();  // the broken character is dropped; the byte starts afresh
        ground(b, out);
        return;
    }
    buffer_ += static_cast<char>(b);
    if (--utf8_needed_ > 0) return;
    const std::string character = buffer_;
    to_ground();
    utf8_key(character, out);
}

// Pasted text is typed as it comes; only a possible start of the end marker
// and an unfinished character wait for more bytes.
void KeyDecoder::paste(unsigned char b, std::vector<InputEvent>& out) {
    buffer_ += static_cast<char>(b);
    while (!buffer_.empty()) {
        const std::string_view pending = buffer_;
        if (kPasteEnd.starts_with(pending)) {
            if (pending.size() == kPasteEnd.size()) to_ground();
            return;
        }
        const auto lead = static_cast<unsigned char>(pending[0]);
        std::size_t used = 1;
        if (utf8_ && lead >= 0x80) {
            if (!utf8_lead(lead)) {
                buffer_.erase(0, 1);
                continue;
            }
            const auto length = static_cast<std::size_t>(utf8_length(lead));
            std::size_t have = 1;
            while (have < pending.size() && have < length && utf8_continues(static_cast<unsigned char>(pending[have])))
                ++have;
            if (have == pending.size() && have < length) return;  // the rest of the character is still to come
            if (have == length) utf8_key(pending.substr(0, length), out);
            used = have;  // a broken character is dropped
        } else {
            pasted_byte(lead, out);
        }
        buffer_.erase(0, used);
    }
}

// A terminal that sends Alt as the eighth bit: Alt+e arrives as 0xE5.
void KeyDecoder::meta_byte(unsigned char b, std::vector<InputEvent>& out) {
    alt_key(static_cast<char>(b & 0x7F), out);
}

}  // namespace platform
