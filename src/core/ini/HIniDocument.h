#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of one INI file as lines, with the lookups and the in-place edit
// that private-profile calls need. Lines are kept exactly as read so that an
// edit changes nothing but the one key it is about.
class HIniDocument {
  public:
    HIniDocument() = default;
    explicit HIniDocument(std::string_view text);

    // The trimmed value of the first matching key in the first matching
    // section (names compare without regard to ASCII case); surrounding
    // matching quotes are removed.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Sets or adds the key, adding the section at the end when it is missing.
    // Refuses names and values that would change the file's structure.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

    static bool IsValidName(std::string_view name, char forbidden);
    static bool IsValidValue(std::string_view value);

  private:
#ifdef _WIN32
    static constexpr bool kNativeCrlf = true;
#else
    static constexpr bool kNativeCrlf = false;
#endif
    struct Range {
        std::size_t header; // index of the section line
        std::size_t end;    // one past its last line
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;
    // A line added by an edit, with the end the file's lines have.
    std::string NewLine(std::string text) const;
    // Before a line is added after the last one.
    void EndLastLine();

    // Without their "\n"; a CR LF line keeps its "\r".
    std::vector<std::string> m_lines;
    bool m_crlf = kNativeCrlf;
    bool m_bom = false;
    bool m_finalEol = false;
};
