#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class HChannelParams;
class HImageModel;
class HEXPChannelParams;

// The printed report as pages of text lines: a summary page, then the pages of
// the channel tables of every group in use (USA, INTL, CANADA, WX, EXP). A
// print loop asks for TotalPages() and then for the lines of page 1, 2, ...
// and draws each line under the previous one at a fixed left margin.
//
// The settings are read from the model as they are; it is held by reference
// and must outlive the layout. Page counts are fixed when the layout is made,
// as a print job fixes them when it begins.
class HReportLayout {
  public:
    // In page order.
    enum Section : int { kSummary = 0, kUSA, kINTL, kCANADA, kWX, kEXP, kSectionCount };

    static constexpr int kRowsPerPage = 64;
    static constexpr int kSummaryLineCount = 42;
    // Title, two heading lines and the dashes above the rows of a channel page.
    static constexpr int kChannelHeadLines = 4;

    HReportLayout(const HImageModel& model, std::string currentFilePath);

    int TotalPages() const { return m_totalPages; }
    // Pages of one section: 1 for the summary, 0 for a group not in use.
    int SectionPages(Section section) const;
    // First page number of a section (from 1); 0 when it has no pages.
    int FirstPage(Section section) const;
    // The section page `page` belongs to; kSectionCount outside 1..TotalPages().
    Section SectionOf(int page) const;

    // The lines of page `page` (from 1); empty outside 1..TotalPages().
    std::vector<std::string> PageLines(int page) const;

    // A priority channel as the report prints it: "OFF" for none, else the
    // number text of the channel in the group's own table or in EXP.
    static std::string ReferenceText(int reference, const HChannelParams& groupTable,
                                     const HEXPChannelParams& exp);

    // The name and extension of a path, without drive and folders.
    static std::string FileNameOf(std::string_view path);

  private:
    std::vector<std::string> SummaryLines() const;
    std::vector<std::string> ChannelLines(Section section, int pageInSection) const;
    std::vector<std::string> WeatherLines() const;
    std::string PriorityText(int group) const;
    const HChannelParams* Table(Section section) const;

    const HImageModel& m_model;
    std::string m_currentFilePath;
    std::array<int, kSectionCount> m_pages{};
    int m_totalPages = 0;
};
