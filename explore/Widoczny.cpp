// Escaping a user's text for a message.
#include "explore/Widoczny.h"

#include <cstddef>

namespace taylor::explore {

// Each round takes either one whole well-formed character or a single byte. After a broken
// sequence only its first byte is escaped and the next is judged afresh: the bytes C3 41 come out
// as "\xc3A".
std::string widoczny(const std::string& tekst) {
    static constexpr char kCyfry[] = "0123456789abcdef";
    std::string t;
    // Where char is signed, a byte from 0x80 up would be negative and miss the comparisons below.
    const auto bajt = [&tekst](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    // The bound is tested before the byte is read, so a character cut off by the end of the text
    // counts as malformed.
    const auto ciag = [&](std::size_t i, unsigned char od, unsigned char doIlu) {
        return i < tekst.size() && bajt(i) >= od && bajt(i) <= doIlu;
    };
    for (std::size_t i = 0; i < tekst.size();) {
        const unsigned char c = bajt(i);
        // The length of a well-formed UTF-8 character from U+00A0 on, else 0.
        std::size_t utf8 = 0;
        if (c == 0xC2) {
            // C2 80 to C2 9F are the control characters U+0080 to U+009F, so they are left to the
            // byte escapes.
            utf8 = ciag(i + 1, 0xA0, 0xBF) ? 2 : 0;
        } else if (c >= 0xC3 && c <= 0xDF) {
            utf8 = ciag(i + 1, 0x80, 0xBF) ? 2 : 0;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // After E0 a lower second byte would be an overlong form, and after ED a higher one
            // would be a surrogate.
            const unsigned char od = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char doIlu = c == 0xED ? 0x9F : 0xBF;
            utf8 = ciag(i + 1, od, doIlu) && ciag(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // The same for four bytes: no overlong form after F0, nothing past U+10FFFF after F4.
            const unsigned char od = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char doIlu = c == 0xF4 ? 0x8F : 0xBF;
            utf8 = ciag(i + 1, od, doIlu) && ciag(i + 2, 0x80, 0xBF) && ciag(i + 3, 0x80, 0xBF) ? 4
                                                                                                : 0;
        }
        // The bidi controls U+202A to U+202E and U+2066 to U+2069, and the
        // line separators U+2028 and U+2029, as their code points: shown,
        // they would reorder or break the line.
        if (utf8 == 3 && c == 0xE2) {
            const unsigned char b1 = bajt(i + 1);
            const unsigned char b2 = bajt(i + 2);
            if ((b1 == 0x80 && b2 >= 0xA8 && b2 <= 0xAE) || (b1 == 0x81 && b2 >= 0xA6 && b2 <= 0xA9)) {
                // The lead byte E2 gives 0x2000 and the other two give six bits each: E2 81 A6 is
                // 0x2000 + 0x40 + 0x26 = 0x2066.
                const unsigned kod = 0x2000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
                t += "\\u";
                for (int przesuniecie = 12; przesuniecie >= 0; przesuniecie -= 4) {
                    t += kCyfry[(kod >> przesuniecie) & 0xFu];
                }
                i += utf8;
                continue;
            }
        }
        if (utf8 > 0) {
            t.append(tekst, i, utf8);
            i += utf8;
            continue;
        }
        // With the backslash doubled, a typed backslash and n stay distinct from a real newline.
        if (c == '"' || c == '\\') {
            t += '\\';
            t += static_cast<char>(c);
        } else if (c == '\n') {
            t += "\\n";
        } else if (c == '\t') {
            t += "\\t";
        } else if (c == '\r') {
            t += "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            t += "\\x";
            t += kCyfry[c >> 4];
            t += kCyfry[c & 0xF];
        } else {
            t += static_cast<char>(c);
        }
        ++i;
    }
    return t;
}

}  // namespace taylor::explore
