#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_queue.h"

namespace zentavo {

// Turns the bytes a terminal sends into PC keys and mouse states. Pure: bytes and the time
// they arrived go in, InputItems come out; no file descriptors, no clock of its own.
//
// Each piece of input is a plain byte, a UTF-8 character, or an escape sequence (CSI, SS3,
// the Linux console's ESC [ [, xterm mouse reports in the X10 and SGR forms, bracketed paste).
// Known sequences become the keys of the key table; unknown or broken ones are dropped whole.
// A lone Esc is the Esc key once EscWaitMs pass without a follow-up; Esc followed at once by
// a letter is Alt with that letter. An unfinished sequence or character that stays unfinished
// for SequenceWaitMs is dropped.
//
// Time only settles input when the reader says the terminal has gone quiet (Expire): bytes
// that were already waiting when a busy program came back to read continue what is pending,
// however late that read is, so a sequence split across two reads is never a lone Esc and
// stray keys. Should the rest of a sequence come after its Esc was settled as the Esc key,
// that rest is dropped rather than typed.
class KeyDecoder {
   public:
    static constexpr int EscWaitMs = 25;
    static constexpr int SequenceWaitMs = 150;
    // A paste whose end marker never comes ends after this much silence, so the keyboard
    // cannot stay stuck in paste mode.
    static constexpr int PasteWaitMs = 1000;
    // Longer escape sequences are not keys; they are dropped.
    static constexpr size_t MaxSequence = 32;

    // UTF-8 input (the default), or single bytes read as Latin-1.
    void SetUtf8(bool on) {
        utf8_ = on;
    }
    // Decodes bytes read at nowMs, appending what they complete to out. No bytes means the
    // terminal was found quiet at nowMs (as Expire).
    void Feed(std::string_view bytes, long long nowMs, std::vector<InputItem>& out);
    // The terminal had nothing more at nowMs: settles whatever has waited long enough, a lone
    // Esc, an unfinished sequence.
    void Expire(long long nowMs, std::vector<InputItem>& out);
    // Milliseconds from nowMs until Expire has something to settle; -1 when nothing waits.
    int WaitMs(long long nowMs) const;
    bool Pasting() const {
        return pasting_;
    }

   private:
    enum class Status { Done, Partial };
    Status DecodeOne(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    static bool MeasureSequence(std::string_view buf, size_t from, size_t& used, Status& status);
    Status DecodeEscape(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    Status DecodeCsi(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    Status DecodeSs3(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    Status DecodeX10Mouse(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    Status DecodeSgrMouse(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    Status DecodeText(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    Status DecodePasted(std::string_view buf, size_t& used, std::vector<InputItem>& out);
    void Process(long long nowMs, std::vector<InputItem>& out);
    void Settle(long long nowMs, std::vector<InputItem>& out);
    void Mouse(int code, int col, int row, bool release, bool sgr, std::vector<InputItem>& out);

    std::string pending_;
    long long pendingSince_ = 0;
    long long lastByteMs_ = 0;
    bool utf8_ = true;
    bool pasting_ = false;
    bool pasteAfterCr_ = false;
    // Until then, '[' or 'O' starting a read is the rest of a sequence whose Esc was settled.
    long long orphanUntilMs_ = -1;
    bool dropNext_ = false;
    MouseSample mouse_{};
};

}  // namespace zentavo
