/*
 * Runs pdftotext through the shell and reshapes its output for tests. LayoutPages splits the
 * -layout text at form feeds. WordPages reads the -bbox markup one line at a time with regular
 * expressions and groups the words into lines by their tops. Normalised evens out spacing so lines
 * can be compared. Both readers pass the file name through Quoted, and the trailing "-" sends
 * pdftotext's output to standard output, where Run collects it.
 */
#include "PdfText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <regex>

namespace {

// Wraps text in single quotes for /bin/sh and turns each quote inside into '\'' (close, escaped
// quote, reopen), so a path with spaces or quotes stays one argument: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Standard output of a command, or nothing when it did not end well.
std::string Run(const std::string& command, bool& ok) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ok = false;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), got);
    }
    // ok comes only from pclose; a zero status means the command exited normally with code 0.
    ok = pclose(pipe) == 0;
    return output;
}

std::string Unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // &amp; comes last so an escaped entity stays literal: &amp;lt; passes the &lt; step unchanged
    // and only then becomes &lt;.
    for (const auto& [entity, plain] : entities) {
        // Searching again from at + 1 steps past the single character just put in, so the & left
        // by &amp; is not taken as the start of another entity.
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::char_traits<char>::length(entity), plain);
        }
    }
    return text;
}

// Words whose tops lie this close stand on one line.
constexpr double kSameLine = 1.0;

} // namespace

bool PdfText::Available() {
    return std::string(PL46_PDFTOTEXT).size() > 0;
}

std::vector<std::string> PdfText::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // A final newline adds no empty line, but blank lines in between are kept: "a\n\nb\n" gives a,
    // an empty line, b.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> PdfText::LayoutPages(const std::filesystem::path& pdf) {
    bool ok = false;
    const std::string text =
        Run(std::string(PL46_PDFTOTEXT) + " -layout " + Quoted(pdf.string()) + " -", ok);
    if (!ok) {
        return {};
    }
    // Starts with one page so text before the first form feed belongs to page one; each \f opens
    // the next page.
    std::vector<std::string> pages(1);
    for (char c : text) {
        if (c == '\f') {
            pages.emplace_back();
        } else {
            pages.back().push_back(c);
        }
    }
    // pdftotext ends the last page with a form feed too.
    if (pages.size() > 1 && pages.back().empty()) {
        // "A\fB\f" first gives A, B and an empty page, and the empty one is dropped; empty output
        // keeps its single page because size is then 1.
        pages.pop_back();
    }
    return pages;
}

std::vector<PdfText::Page> PdfText::WordPages(const std::filesystem::path& pdf) {
    bool ok = false;
    const std::string html =
        Run(std::string(PL46_PDFTOTEXT) + " -bbox " + Quoted(pdf.string()) + " -", ok);
    std::vector<Page> pages;
    if (!ok) {
        return pages;
    }
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    // One word list per page element, at the same index as pages; a word that comes before any
    // page element is dropped.
    std::vector<std::vector<Word>> words;
    for (const std::string& line : SplitLines(html)) {
        std::smatch m;
        if (std::regex_search(line, m, page)) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
            words.emplace_back();
        } else if (std::regex_search(line, m, word) && !words.empty()) {
            words.back().push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]),
                                    std::stod(m[4]), Unescaped(m[5])});
        }
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        auto& all = words[p];
        std::sort(all.begin(), all.end(), [](const Word& a, const Word& b) {
            return a.yMin != b.yMin ? a.yMin < b.yMin : a.xMin < b.xMin;
        });
        for (const Word& w : all) {
            auto& lines = pages[p].lines;
            // A word joins the current line when its top is within kSameLine of that line's first
            // word, not its last, so small drifts cannot chain: tops 100.0, 100.4 and 101.3 give
            // the lines [100.0, 100.4] and [101.3].
            if (lines.empty() || std::abs(lines.back().front().yMin - w.yMin) > kSameLine) {
                lines.emplace_back();
            }
            lines.back().push_back(w);
        }
        // Rounding may put a word of a line a hair above its first word.
        for (auto& line : pages[p].lines) {
            std::sort(line.begin(), line.end(),
                      [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        }
    }
    return pages;
}

std::vector<std::string> PdfText::Normalised(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        std::string squeezed;
        for (char c : line) {
            // A space is kept only after a non-space, which drops leading spaces and every space
            // of a run after the first: "  a   b  " builds "a b ", and the loop below trims it to
            // "a b".
            if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) {
                squeezed.push_back(c);
            }
        }
        while (!squeezed.empty() && squeezed.back() == ' ') {
            squeezed.pop_back();
        }
        if (!squeezed.empty()) {
            result.push_back(squeezed);
        }
    }
    return result;
}
