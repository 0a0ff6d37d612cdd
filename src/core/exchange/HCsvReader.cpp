#include "exchange/HCsvReader.h"

#include "text/HFormatText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Scanner {
  public:
    explicit Scanner(std::string_view text) : m_text(text) {
        if (m_text.starts_with(kByteOrderMark)) {
            m_at = kByteOrderMark.size();
        }
    }

    bool AtEnd() const { return m_at >= m_text.size(); }
    int Line() const { return m_line; }

    // One record; false with `problem` set when it is malformed.
    bool Next(HCsvRecord& record, std::string& problem) {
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
            const char separator = m_text[m_at++];
            if (separator == ',') {
                continue;
            }
            if (separator == '\r' && !AtEnd() && m_text[m_at] == '\n') {
                ++m_at;
            }
            ++m_line;
            return true;
        }
    }

  private:
    bool ReadField(std::string& field, std::string& problem) {
        if (AtEnd() || m_text[m_at] != '"') {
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
            } else if (ch == '\n') {
                ++m_line;
            }
            field += ch;
        }
        problem =
            FormatText("line %d: the quote opened here is never closed; close it with \"", opened);
        return false;
    }

    bool ClosedQuote(std::string& problem) const {
        if (AtEnd() || m_text[m_at] == ',' || m_text[m_at] == '\r' || m_text[m_at] == '\n') {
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
            if (ch == ',' || ch == '\n' || (ch == '\r' && IsLineEndAfter(m_at))) {
                return true;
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
        return true;
    }

    bool IsLineEndAfter(std::size_t at) const {
        return at + 1 >= m_text.size() || m_text[at + 1] == '\n';
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
};

bool IsBlank(const HCsvRecord& record) {
    return record.fields.size() == 1 && record.fields[0].empty();
}

} // namespace

bool HCsvReader::Read(std::string_view text, std::vector<HCsvRecord>& records,
                      std::string& problem) {
    records.clear();
    Scanner scanner(text);
    while (!scanner.AtEnd()) {
        HCsvRecord record;
        if (!scanner.Next(record, problem)) {
            return false;
        }
        if (!IsBlank(record)) {
            records.push_back(std::move(record));
        }
    }
    return true;
}
