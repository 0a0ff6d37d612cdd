#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What pdftotext reads out of a PDF file: the text of each page as -layout
// arranges it, and the box of every word. Tests compare it with the report's
// lines. Runs the pdftotext found when the build was configured.
class PdfText {
  public:
    struct Word {
        double xMin = 0;
        double yMin = 0;
        double xMax = 0;
        double yMax = 0;
        std::string text;
    };
    struct Page {
        double width = 0;
        double height = 0;
        // Top to bottom, left to right.
        std::vector<std::vector<Word>> lines;
    };

    // Whether pdftotext was found; tests skip without it.
    static bool Available();

    // The text of every page (pdftotext -layout), or nothing when it failed.
    static std::vector<std::string> LayoutPages(const std::filesystem::path& pdf);
    // The words of every page with their boxes (pdftotext -bbox).
    static std::vector<Page> WordPages(const std::filesystem::path& pdf);

    // The lines that hold text, with every run of spaces made one and none at
    // either end: -layout moves words by a space or two where the columns of
    // the font and of its text grid disagree.
    static std::vector<std::string> Normalised(const std::vector<std::string>& lines);
    static std::vector<std::string> SplitLines(const std::string& text);

    PdfText() = delete;
};
