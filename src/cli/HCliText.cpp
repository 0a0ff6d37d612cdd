#include "HCliText.h"

#include <cstddef>

namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;
// The lead byte that UTF-8 gives the C1 controls U+0080 to U+009F.
constexpr unsigned char kC1Lead = 0xC2;

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence starting at `at`; 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + k]))) {
            return 0;
        }
    }
    return length;
}

// Escapes C0, DEL and C1 controls, whether C1 comes as UTF-8 or as a lone
// byte (which an 8-bit terminal obeys); other text, UTF-8 included, stays.
std::string Escaped(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x20 || byte == kDelete) {
            if (keepLineBreaks && byte == '\n') {
                out += '\n';
            } else {
                AppendEscaped(out, byte);
            }
            ++at;
            continue;
        }
        if (byte < kC1First) {
            out += text[at++];
            continue;
        }
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) {
            // Not UTF-8: only a byte an 8-bit terminal takes for a control is escaped.
            if (byte <= kC1Last) {
                AppendEscaped(out, byte);
            } else {
                out += text[at];
            }
            ++at;
            continue;
        }
        const auto second = static_cast<unsigned char>(text[at + 1]);
        if (byte == kC1Lead && second <= kC1Last) {
            AppendEscaped(out, byte);
            AppendEscaped(out, second);
        } else {
            out.append(text.substr(at, length));
        }
        at += length;
    }
    return out;
}

} // namespace

std::string HCliText::ForTerminal(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
            lines += text[at];
        }
    }
    return Escaped(lines, true);
}

std::string HCliText::Name(std::string_view path) {
    return Escaped(path, false);
}
