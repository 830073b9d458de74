#include "platform/terminal/key_decoder.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/terminal/key_sequences.h"
#include "platform/terminal/pc_keys.h"

namespace platform {
namespace {

constexpr std::size_t kLongestSequence = 64;     // longer ones are garbage: dropped whole
constexpr std::size_t kLongestPaste = 64 * 1024;  // the rest of a huge paste is dropped
constexpr std::string_view kPasteEnd = "\x1b[201~";

bool is_parameter(unsigned char b) { return b >= 0x20 && b <= 0x3F; }
bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

void alt_key(char ch, std::vector<InputEvent>& out) {
    if (const auto second = alt_second_code(ch)) out.push_back(KeyPress{0, *second});
}

// Pasted text is typed characters only: a paste never presses Enter,
// Escape or a Ctrl key, and characters the code page lacks are left out.
void paste_text(std::string_view utf8, std::vector<InputEvent>& out) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        length = std::min(length, utf8.size() - i);
        const std::string_view character = utf8.substr(i, length);
        i += length;
        const std::string cp437 = utf8_to_cp437(character);
        const auto code = static_cast<unsigned char>(cp437.empty() ? 0 : cp437[0]);
        if (code == '?' && character != "?") continue;
        if (code >= 0x20 && code != 0x7F && (lead < 0x80 || code >= 0x80)) out.push_back(KeyPress{code});
    }
}

}  // namespace

KeyDecoder::KeyDecoder(std::chrono::milliseconds escape_delay, bool utf8) : delay_(escape_delay), utf8_(utf8) {}

void KeyDecoder::feed(std::string_view bytes, Time now, std::vector<InputEvent>& out) {
    for (char c : bytes) {
        if (state_ == State::ground) since_ = now;
        take(static_cast<unsigned char>(c), out);
    }
}

void KeyDecoder::expire(Time now, std::vector<InputEvent>& out) {
    const auto due = deadline();
    if (!due || now < *due) return;
    const State was = state_;
    const std::string open = buffer_;
    to_ground();
    if (was == State::escape) out.push_back(KeyPress{27});
    else if (was == State::ss3 && open.empty()) alt_key('O', out);
    else if (was == State::utf8 && open.size() == 1) high_byte_alone(static_cast<unsigned char>(open[0]), out);
    // any other sequence cut off in the middle is dropped whole
}

std::optional<KeyDecoder::Time> KeyDecoder::deadline() const {
    if (state_ == State::ground || state_ == State::paste) return std::nullopt;
    return since_ + delay_;
}

void KeyDecoder::reset() {
    to_ground();
    utf8_needed_ = 0;
}

void KeyDecoder::take(unsigned char b, std::vector<InputEvent>& out) {
    switch (state_) {
        case State::ground: ground(b, out); break;
        case State::escape: escape(b, out); break;
        case State::csi: csi(b, out); break;
        case State::ss3: ss3(b, out); break;
        case State::linux_fn:
            to_ground();
            if (const auto key = linux_console_key(static_cast<char>(b))) out.push_back(*key);
            break;
        case State::x10_mouse:
            buffer_ += static_cast<char>(b);
            if (buffer_.size() == 3) dispatch_x10_mouse(out);
            break;
        case State::utf8: utf8_continuation(b, out); break;
        case State::paste: paste(b, out); break;
    }
}

void KeyDecoder::ground(unsigned char b, std::vector<InputEvent>& out) {
    if (b == 0x1B) {
        state_ = State::escape;
        buffer_.clear();
    } else if (b == 0x7F || b == 0x08) {
        out.push_back(KeyPress{8});
    } else if (b == 0) {
        // Ctrl+Space: a lone 0 would read as the start of an extended key
    } else if (b < 0x80) {
        out.push_back(KeyPress{b});
    } else if (utf8_ && b >= 0xC2 && b <= 0xF4) {
        state_ = State::utf8;
        buffer_.assign(1, static_cast<char>(b));
        utf8_needed_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    } else {
        high_byte_alone(b, out);
    }
}

void KeyDecoder::escape(unsigned char b, std::vector<InputEvent>& out) {
    if (b == '[') {
        state_ = State::csi;
    } else if (b == 'O') {
        state_ = State::ss3;
    } else if (b == 0x1B) {
        out.push_back(KeyPress{27});  // Escape twice: the first stands alone
    } else if (b >= 0x20 && b < 0x7F) {
        to_ground();
        alt_key(static_cast<char>(b), out);  // ESC-prefix Alt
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
    if ((b & 0xC0) != 0x80) {
        const auto lead = static_cast<unsigned char>(buffer_[0]);
        const bool alone = buffer_.size() == 1;
        to_ground();
        if (alone) high_byte_alone(lead, out);
        ground(b, out);
        return;
    }
    buffer_ += static_cast<char>(b);
    if (--utf8_needed_ > 0) return;
    const std::string character = buffer_;
    to_ground();
    const std::string cp437 = utf8_to_cp437(character);
    const auto code = static_cast<unsigned char>(cp437[0]);
    if (code != '?' && code >= 0x80) out.push_back(KeyPress{code});  // characters the code page lacks are dropped
}

void KeyDecoder::paste(unsigned char b, std::vector<InputEvent>& out) {
    buffer_ += static_cast<char>(b);
    if (buffer_.ends_with(kPasteEnd)) {
        const std::string text = buffer_.substr(0, buffer_.size() - kPasteEnd.size());
        to_ground();
        paste_text(text, out);
    } else if (buffer_.size() > kLongestPaste) {
        buffer_.erase(kLongestPaste - kPasteEnd.size(), 1);  // keep the start and a tail that may end it
    }
}

void KeyDecoder::high_byte_alone(unsigned char b, std::vector<InputEvent>& out) {
    // A terminal that sends Alt as the eighth bit: Alt+e arrives as 0xE5.
    const auto ch = static_cast<char>(b & 0x7F);
    if (ch >= 0x20 && ch < 0x7F) alt_key(ch, out);
}

}  // namespace platform
