/*
 * Splits CSV text into records of fields, each tagged with the line it starts on. Read refuses a
 * text that starts with either mark StartsUtf16 tests, and skips a leading byte-order mark. It
 * takes the separator from a "sep=X" first line, or else from the first line's unquoted
 * separators. A Scanner then walks the text from that offset one record per Next call, and Read
 * drops records whose fields are all empty.
 */
#include "exchange/HCsvReader.h"

#include "text/HFormatText.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparatorLine = "sep=";

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t';
}

bool IsLineEnd(char ch) {
    return ch == '\r' || ch == '\n';
}

bool StartsUtf16(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// The separator the first line uses: the one of "," and ";" found outside
// quotes; 0 when it holds both.
char SeparatorOf(std::string_view text) {
    // A quote toggles the quoted state, so separators and line ends inside quotes are ignored: a
    // first line a;"b,c" yields ';', and a line with neither separator falls back to ','.
    bool quoted = false;
    bool comma = false;
    bool semicolon = false;
    for (const char ch : text) {
        if (ch == '"') {
            quoted = !quoted;
        } else if (!quoted && IsLineEnd(ch)) {
            break;
        } else if (!quoted) {
            comma = comma || ch == ',';
            semicolon = semicolon || ch == ';';
        }
    }
    if (comma && semicolon) {
        return 0;
    }
    return semicolon ? ';' : ',';
}

class Scanner {
  public:
    Scanner(std::string_view text, std::size_t at, char separator, int line)
        : m_text(text), m_at(at), m_separator(separator), m_line(line) {}

    bool AtEnd() const { return m_at >= m_text.size(); }

    // One record; false with `problem` set when it is malformed.
    bool Next(HCsvRecord& record, std::string& problem) {
        // The record keeps the line it begins on; quoted line breaks advance m_line inside
        // ReadField, so the next record starts on the right line.
        record = HCsvRecord{m_line, {}};
        while (true) {
            std::string field;
            if (!ReadField(field, problem)) {
                return false;
            }
            record.fields.push_back(std::move(field));
            if (AtEnd()) {
                return true;
            }
            // A field ends only at a separator, a line end or the text's end, so anything but a
            // separator here is a line end; CR LF is consumed as one line end.
            if (m_text[m_at++] == m_separator) {
                continue;
            }
            if (m_text[m_at - 1] == '\r' && !AtEnd() && m_text[m_at] == '\n') {
                ++m_at;
            }
            ++m_line;
            return true;
        }
    }

  private:
    void SkipBlanks() {
        // The separator check keeps a tab separator, named by "sep=", from being skipped as a
        // blank.
        while (!AtEnd() && IsBlank(m_text[m_at]) && m_text[m_at] != m_separator) {
            ++m_at;
        }
    }

    bool ReadField(std::string& field, std::string& problem) {
        const std::size_t start = m_at;
        SkipBlanks();
        // Only a field whose first non-blank character is a quote is read as quoted; otherwise the
        // cursor returns to start and the plain reader trims the blanks itself.
        if (AtEnd() || m_text[m_at] != '"') {
            m_at = start;
            return ReadPlainField(field, problem);
        }
        const int opened = m_line;
        ++m_at;
        while (!AtEnd()) {
            const char ch = m_text[m_at++];
            if (ch == '"') {
                if (AtEnd() || m_text[m_at] != '"') {
                    return ClosedQuote(problem);
                }
                ++m_at;
            } else if (ch == '\n' || (ch == '\r' && (AtEnd() || m_text[m_at] != '\n'))) {
                ++m_line;
            }
            field += ch;
        }
        problem =
            FormatText("line %d: the quote opened here is never closed; close it with \"", opened);
        return false;
    }

    bool ClosedQuote(std::string& problem) {
        // Blanks after a closing quote are allowed, but anything else before a separator or line
        // end is refused, as in "a"b.
        SkipBlanks();
        if (AtEnd() || m_text[m_at] == m_separator || IsLineEnd(m_text[m_at])) {
            return true;
        }
        problem = FormatText("line %d: text follows a closing quote; a quote inside a quoted "
                             "field is written twice (\"\")",
                             m_line);
        return false;
    }

    bool ReadPlainField(std::string& field, std::string& problem) {
        while (!AtEnd()) {
            const char ch = m_text[m_at];
            if (ch == m_separator || IsLineEnd(ch)) {
                break;
            }
            if (ch == '"') {
                problem = FormatText("line %d: a quote inside a field that does not start with "
                                     "one; put the whole field in quotes and write the quote "
                                     "twice",
                                     m_line);
                return false;
            }
            field += ch;
            ++m_at;
        }
        // Trailing and then leading blanks are cut, only from unquoted fields: "  x y  " becomes
        // "x y".
        const auto end = std::find_if_not(field.rbegin(), field.rend(), IsBlank).base();
        const auto begin = std::find_if_not(field.begin(), end, IsBlank);
        field = std::string(begin, end);
        return true;
    }

    std::string_view m_text;
    std::size_t m_at;
    char m_separator;
    int m_line;
};

// A first line "sep=X" that names the separator, as one spreadsheet writes it.
bool NamesSeparator(std::string_view text) {
    // The line must be "sep=" plus one character that is neither a line end nor a quote, followed
    // by a line end or the text's end: "sep=;\n" passes, "sep=;;" does not.
    const std::size_t after = kSeparatorLine.size() + 1;
    return text.size() >= after && text.starts_with(kSeparatorLine) &&
           !IsLineEnd(text[after - 1]) && text[after - 1] != '"' &&
           (text.size() == after || IsLineEnd(text[after]));
}

bool HasText(const HCsvRecord& record) {
    return std::any_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return !field.empty(); });
}

} // namespace

bool HCsvReader::Read(std::string_view text, std::vector<HCsvRecord>& records,
                      std::string& problem) {
    records.clear();
    if (StartsUtf16(text)) {
        problem = "line 1: the file is written in UTF-16; save it as CSV in UTF-8";
        return false;
    }
    std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    int line = 1;
    char separator = 0;
    if (NamesSeparator(text.substr(at))) {
        separator = text[at + kSeparatorLine.size()];
        at += kSeparatorLine.size() + 1;
        at += text.substr(at).starts_with("\r\n") ? 2 : text.size() > at ? 1 : 0;
        line = 2;
    } else {
        separator = SeparatorOf(text.substr(at));
    }
    if (separator == 0) {
        problem = "line 1: both \",\" and \";\" separate the fields; use one of them";
        return false;
    }
    Scanner scanner(text, at, separator, line);
    while (!scanner.AtEnd()) {
        HCsvRecord record;
        if (!scanner.Next(record, problem)) {
            return false;
        }
        // A line of blanks or only separators, such as ",,", is dropped, but it still advances the
        // line numbers of later records.
        if (HasText(record)) {
            records.push_back(std::move(record));
        }
    }
    return true;
}
