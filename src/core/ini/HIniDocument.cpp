/*
 * Parses INI text into lines kept as read, noting a leading UTF-8 byte order mark, whether the
 * first line ends in CR LF, and whether the last line had an end. Lookups scan those lines: a
 * section runs from its header to the next header, and a key is the first line in it with an
 * equals sign. Set checks names and value, then rewrites one line or inserts new ones with the
 * file's line ends. Text joins the lines back, so every untouched line comes out byte for byte.
 */
#include "ini/HIniDocument.h"

#include <algorithm>

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// ASCII-only folding: bytes outside a..z, UTF-8 included, must match exactly.
char Fold(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Fold(x) == Fold(y); });
}

// A line as kept, without the carriage return of its CR LF end.
std::string_view Content(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// "[name]" gives name; anything else gives nothing. A header without its
// closing bracket still opens a section, as it does on the platform.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trim(Content(line));
    if (t.empty() || t.front() != '[') {
        return std::nullopt;
    }
    const std::string_view inner = t.substr(1);
    // Text after the closing bracket is ignored: "[Radio] x" names Radio, and "[Radio" names Radio
    // too.
    return Trim(inner.substr(0, inner.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> SplitKey(std::string_view line) {
    const std::string_view t = Trim(Content(line));
    // A line starting with ';' is a comment even when it holds an equals sign.
    if (t.empty() || t.front() == ';') {
        return std::nullopt;
    }
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c", and "=x" gives an empty
    // key.
    return KeyLine{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

std::string Joined(std::string_view a, std::string_view b, std::string_view c) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

std::string_view Unquote(std::string_view v) {
    // Single or double quotes, only as a matching pair at both ends; just that one pair is
    // removed.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

} // namespace

HIniDocument::HIniDocument(std::string_view text) {
    if (text.substr(0, kBom.size()) == kBom) {
        m_bom = true;
        text.remove_prefix(kBom.size());
    }
    // Each line keeps the end it has (a CR LF line its CR); lines added end as
    // the file's first line does, and in a file without any as the platform's.
    const auto firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos) {
        m_crlf = firstBreak > 0 && text[firstBreak - 1] == '\r';
    }
    std::size_t pos = 0;
    // A final newline adds no empty line: "a\nb\n" gives the lines a and b, and m_finalEol records
    // the end.
    while (pos < text.size()) {
        const auto nl = text.find('\n', pos);
        m_lines.emplace_back(text.substr(pos, nl == std::string_view::npos ? nl : nl - pos));
        if (nl == std::string_view::npos) {
            break;
        }
        pos = nl + 1;
    }
    m_finalEol = !text.empty() && text.back() == '\n';
}

std::optional<HIniDocument::Range> HIniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = SectionName(m_lines[i]);
        if (name && SameName(*name, section)) {
            std::size_t end = i + 1;
            // The range also takes comments and blank lines up to the next header, so they belong
            // to this section.
            while (end < m_lines.size() && !SectionName(m_lines[end])) {
                ++end;
            }
            return Range{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> HIniDocument::FindKey(const Range& range, std::string_view key) const {
    // Only the first match counts; a later duplicate key in the section is never read or changed
    // here.
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto kv = SplitKey(m_lines[i]);
        if (kv && SameName(kv->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> HIniDocument::Find(std::string_view section,
                                              std::string_view key) const {
    const auto range = FindSection(Trim(section));
    if (!range) {
        return std::nullopt;
    }
    const auto line = FindKey(*range, Trim(key));
    if (!line) {
        return std::nullopt;
    }
    return std::string(Unquote(SplitKey(m_lines[*line])->value));
}

bool HIniDocument::IsValidName(std::string_view name, char forbidden) {
    const std::string_view t = Trim(name);
    // Names must come trimmed: " Radio" is refused rather than trimmed, as Set writes names as
    // given; a leading ';' or '[' would read back as a comment or a header.
    return !t.empty() && t.size() == name.size() && t.front() != ';' && t.front() != '[' &&
           t.find(forbidden) == std::string_view::npos && IsValidValue(t);
}

bool HIniDocument::IsValidValue(std::string_view value) {
    // The explicit length of 3 keeps NUL among the refused characters.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool HIniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!IsValidName(section, ']') || !IsValidName(key, '=') || !IsValidValue(value)) {
        return false;
    }
    const auto range = FindSection(section);
    if (!range) {
        EndLastLine();
        // A blank line separates the new section from a non-blank last line.
        if (!m_lines.empty() && !Trim(Content(m_lines.back())).empty()) {
            m_lines.push_back(NewLine(""));
        }
        m_lines.push_back(NewLine(Joined("[", section, "]")));
        m_lines.push_back(NewLine(Joined(key, "=", value)));
        return true;
    }
    if (const auto line = FindKey(*range, key)) {
        // Keep the spelling the file already uses for the key, and the line's end.
        std::string& text = m_lines[*line];
        const bool crlf = Content(text).size() < text.size();
        // The value is stored as given; any quotes in it stay in the file and Find strips a
        // matching pair on reading.
        text = Joined(SplitKey(text)->key, "=", value) + (crlf ? "\r" : "");
        return true;
    }
    // A new key goes after the section's last key, so comments and blank
    // lines in front of the next section stay with that section.
    std::size_t at = range->header + 1;
    // When the section has no keys yet, at stays right after the header.
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (SplitKey(m_lines[i])) {
            at = i + 1;
        }
    }
    // Inserting at the end turns the old last line into a middle one, so it needs its end first.
    if (at == m_lines.size()) {
        EndLastLine();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   NewLine(Joined(key, "=", value)));
    return true;
}

std::string HIniDocument::Text() const {
    std::string out;
    if (m_bom) {
        out += kBom;
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i];
        // Every line but the last gets its newline; the last one only when the file ended with
        // one.
        if (i + 1 < m_lines.size() || m_finalEol) {
            out += '\n';
        }
    }
    return out;
}

void HIniDocument::EndLastLine() {
    // A last line without an end gets the file's, now that a line follows it.
    if (!m_finalEol && m_crlf && !m_lines.empty() &&
        Content(m_lines.back()).size() == m_lines.back().size()) {
        // Only the CR is added here; the newline itself comes from Text once m_finalEol is set.
        m_lines.back() += '\r';
    }
    m_finalEol = true;
}

std::string HIniDocument::NewLine(std::string text) const {
    if (m_crlf) {
        text += '\r';
    }
    return text;
}
