/*
 * Parses the "key: value" lines of a show listing into the keys in their order and a map from each
 * key to its value, and can split a value into space-separated name=value fields. A line with no
 * ": ", a line with an empty key, or a repeated key clears wellFormed. A repeated key is listed
 * twice in keys, and its later value wins in the map.
 */
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

// `pl46 show` output taken apart: the keys in order, each key's value, and a
// channel line's fields (`used=1 name="PORT OPS" ...`) by name.
struct ShowListing {
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
    bool wellFormed = true;

    explicit ShowListing(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            const auto colon = line.find(": ");
            if (colon == std::string::npos || colon == 0) {
                wellFormed = false;
                continue;
            }
            const std::string key = line.substr(0, colon);
            if (values.count(key) != 0) {
                wellFormed = false;
            }
            keys.push_back(key);
            values[key] = line.substr(colon + 2);
        }
    }

    std::string Value(const std::string& key) const {
        const auto it = values.find(key);
        // A missing key yields a placeholder that names it, so a failed comparison in a test shows
        // which key was absent.
        return it == values.end() ? "<missing " + key + ">" : it->second;
    }

    // Fields of a channel line; a quoted field keeps its text without the quotes.
    std::map<std::string, std::string> Fields(const std::string& key) const {
        std::map<std::string, std::string> fields;
        const std::string text = Value(key);
        std::size_t at = 0;
        while (at < text.size()) {
            const auto equals = text.find('=', at);
            if (equals == std::string::npos) {
                // Text with no further '=' is kept under <junk>, and the parse ends there.
                fields["<junk>"] = text.substr(at);
                break;
            }
            const std::string name = text.substr(at, equals - at);
            std::size_t end;
            std::string value;
            // Example: `used=1 name="PORT OPS"` gives used=1, resumes after the space at the next
            // field, then gives name=PORT OPS, read up to the closing quote.
            if (equals + 1 < text.size() && text[equals + 1] == '"') {
                end = text.find('"', equals + 2);
                value = text.substr(equals + 2, end - equals - 2);
                // Without a closing quote the value runs to the end of the text; otherwise the
                // field ends just after the quote, and the next one starts one character later.
                end = end == std::string::npos ? text.size() : end + 1;
            } else {
                end = text.find(' ', equals + 1);
                end = end == std::string::npos ? text.size() : end;
                value = text.substr(equals + 1, end - equals - 1);
            }
            fields[name] = value;
            at = end + 1;
        }
        return fields;
    }

    std::string Field(const std::string& key, const std::string& field) const {
        const auto fields = Fields(key);
        const auto it = fields.find(field);
        return it == fields.end() ? "<missing " + field + ">" : it->second;
    }
};
