/*
 * Writes comma-separated fields, quoting a field only when it holds a comma, quote or line break
 * or has a space at either end; Record joins the fields and appends lineEnd.
 */
#include "exchange/HCsvWriter.h"

std::string HCsvWriter::Field(std::string_view text) {
    // Leading or trailing blanks are quoted too, so no reader trims them away.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        return std::string(text);
    }
    std::string field = "\"";
    // Each quote is doubled inside the quotes: a"b is written as "a""b".
    for (const char ch : text) {
        field += ch;
        if (ch == '"') {
            field += '"';
        }
    }
    return field + "\"";
}

std::string HCsvWriter::Record(const std::vector<std::string>& fields, std::string_view lineEnd) {
    std::string record;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        record += (k == 0 ? "" : ",") + Field(fields[k]);
    }
    return record.append(lineEnd);
}
