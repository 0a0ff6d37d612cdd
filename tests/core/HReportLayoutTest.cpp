/*
 * Checks HReportLayout, which turns a decoded image into numbered report pages, and
 * HReportPrintCycle, which hands those pages out until a requested last page. Page 1 is a summary;
 * pages for the USA, INTL, CANADA, WX and EXP groups follow in that order. ReportFixture starts
 * from the decoded default KH250S image and offers helpers to switch groups on or off and mark
 * channels used. RowIndices maps a page's printed rows back to table indices, so tests can check
 * which channels a page lists and in what order. One test changes the model after building the
 * layout and shows that PageLines reads the model again on every call.
 */
#include "report/HReportLayout.h"

#include "params/HDefaultImages.h"
#include "params/HImageModel.h"
#include "report/HReportPrintCycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using ::testing::ElementsAreArray;

namespace {

using Row = HAvailableChannelParams::Row;
// The lines at the top of each channel page before its first row: title, two heading lines and a
// dash line. RowIndices skips them.
constexpr int kHead = HReportLayout::kChannelHeadLines;

// The default image of a KH250S, decoded; tests change the decoded objects,
// which the report reads as they are.
struct ReportFixture {
    HImageModel decoded{*HDefaultImages::Find(HProductType::KH250S)};

    // All five group enables are cleared first, WX among them, so only the groups named here get
    // pages.
    void OnlyGroupsInUse(std::initializer_list<Row> enables) {
        for (Row row : {Row::kUSAEnable, Row::kINTLEnable, Row::kCANADAEnable, Row::kEXPEnable,
                        Row::kWXEnable}) {
            decoded.available.SetValue(row, 0);
        }
        for (Row row : enables) {
            decoded.available.SetValue(row, 1);
        }
    }

    // Marks rows first through last, both included, through the table's own used column.
    static void SetUsed(HChannelParams& table, int first, int last, int used) {
        for (int i = first; i <= last; ++i) {
            table.SetValue(i, table.Layout().index.used, used);
        }
    }
};

// Table indices of the channel rows of a page, found by their report lines.
std::vector<int> RowIndices(const std::vector<std::string>& page, const HChannelParams& table) {
    // If two rows print the same line, the map keeps the later index. A page line that matches no
    // row comes back as -1, so extra or garbled lines show up in the comparison.
    std::map<std::string, int> byLine;
    for (int i = 0; i < table.GetChannelCount(); ++i) {
        byLine[table.GetPrintLine(i)] = i;
    }
    std::vector<int> indices;
    for (std::size_t k = kHead; k < page.size(); ++k) {
        const auto it = byLine.find(page[k]);
        indices.push_back(it == byLine.end() ? -1 : it->second);
    }
    return indices;
}

// Both ends are included: Range(64, 80) gives 17 values.
std::vector<int> Range(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) {
        values.push_back(v);
    }
    return values;
}

// EXP is off in the default image; enabling it and marking channel 3 used gives it a page, which
// makes six pages in all.
TEST(HReportLayout, PagesOfEachSectionInOrder) {
    ReportFixture f;
    f.decoded.available.SetValue(Row::kEXPEnable, 1);
    f.decoded.exp.SetValue(3, f.decoded.exp.Layout().index.used, 1);
    const HReportLayout layout(f.decoded, "<none>");

    // Factory plan: 55 USA, 55 INTL and 56 CANADA channels fit one page each.
    struct Expect {
        HReportLayout::Section section;
        int pages;
        int first;
    };
    const Expect expected[] = {
        {HReportLayout::kSummary, 1, 1}, {HReportLayout::kUSA, 1, 2}, {HReportLayout::kINTL, 1, 3},
        {HReportLayout::kCANADA, 1, 4},  {HReportLayout::kWX, 1, 5},  {HReportLayout::kEXP, 1, 6},
    };
    for (const Expect& e : expected) {
        // Page numbers run from 1. SectionOf must map each section's first page back to that
        // section.
        EXPECT_EQ(layout.SectionPages(e.section), e.pages) << e.section;
        EXPECT_EQ(layout.FirstPage(e.section), e.first) << e.section;
        EXPECT_EQ(layout.SectionOf(e.first), e.section) << e.section;
    }
    EXPECT_EQ(layout.TotalPages(), 6);

    const char* titles[] = {
        "***  Programable USA Channel  ***", "***  Programable Intl Channel  ***",
        "***  Programable Canada Channel  ***", "***  Programable WX Channel  ***",
        "***  Programable EXP Channel  ***"};
    for (int page = 2; page <= 6; ++page) {
        EXPECT_EQ(layout.PageLines(page).at(0), titles[page - 2]) << page;
    }
    // The EXP page holds its heading lines and two channel rows.
    EXPECT_EQ(layout.PageLines(6).size(), static_cast<std::size_t>(kHead + 2));
    // Page numbers outside 1 to 6 give no lines, and SectionOf answers with kSectionCount.
    for (int outside : {0, -1, 7}) {
        EXPECT_TRUE(layout.PageLines(outside).empty()) << outside;
        EXPECT_EQ(layout.SectionOf(outside), HReportLayout::kSectionCount) << outside;
    }
}

// The USA heading spaces its RX and TX columns differently from the other groups; the second
// heading line and the 64 dashes are the same for every group.
TEST(HReportLayout, ChannelPagesHaveTheirHeadingsAndDashes) {
    ReportFixture f;
    f.decoded.available.SetValue(Row::kEXPEnable, 1);
    const HReportLayout layout(f.decoded, "<none>");
    const std::string usaHeading =
        "    Channel         RX          TX       Scramble  Channel Scan ";
    const std::string otherHeading =
        "    Channel         RX        TX         Scramble  Channel Scan ";
    const std::string second = " No     Name       Freq    Freq   Power    Code    Duplex  E/D  ";
    const std::pair<HReportLayout::Section, std::string> cases[] = {
        {HReportLayout::kUSA, usaHeading},
        {HReportLayout::kINTL, otherHeading},
        {HReportLayout::kCANADA, otherHeading},
        {HReportLayout::kEXP, otherHeading},
    };
    for (const auto& [section, heading] : cases) {
        const auto lines = layout.PageLines(layout.FirstPage(section));
        ASSERT_GT(lines.size(), static_cast<std::size_t>(kHead)) << section;
        EXPECT_EQ(lines[1], heading) << section;
        EXPECT_EQ(lines[2], second) << section;
        EXPECT_EQ(lines[3], std::string(64, '-')) << section;
    }
    // The weather page has no column headings: only the title and one line for each of the ten
    // default channels.
    const auto weather = layout.PageLines(layout.FirstPage(HReportLayout::kWX));
    ASSERT_EQ(weather.size(), 11u);
    EXPECT_EQ(weather[1], "WX01[162.550MHz]  SKIP");
    EXPECT_EQ(weather[10], "WX10[163.275MHz]  SKIP");
}

// 81 used USA channels (0 to 80) fill one page with 64 rows, and the other 17 run onto a second
// page. Total: summary plus two USA pages. With WX switched off, WX gets no page.
TEST(HReportLayout, AFullGroupRunsOnToASecondPage) {
    ReportFixture f;
    f.OnlyGroupsInUse({Row::kUSAEnable});
    ReportFixture::SetUsed(f.decoded.usa, 0, 80, 1);
    const HReportLayout layout(f.decoded, "<none>");

    EXPECT_EQ(layout.TotalPages(), 3);
    EXPECT_EQ(layout.SectionPages(HReportLayout::kUSA), 2);
    EXPECT_EQ(layout.SectionPages(HReportLayout::kWX), 0);
    EXPECT_THAT(RowIndices(layout.PageLines(2), f.decoded.usa), ElementsAreArray(Range(0, 63)));
    EXPECT_THAT(RowIndices(layout.PageLines(3), f.decoded.usa), ElementsAreArray(Range(64, 80)));
}

// Rows 10 to 79 are used, 70 in all. The first page takes the first 64 used rows (10 to 73), and
// the second page starts right after with 74 to 79. WX follows on page 4.
TEST(HReportLayout, TheSecondPageContinuesAfterTheUsedChannelsOfTheFirst) {
    ReportFixture f;
    f.OnlyGroupsInUse({Row::kUSAEnable, Row::kWXEnable});
    ReportFixture::SetUsed(f.decoded.usa, 0, 80, 1);
    ReportFixture::SetUsed(f.decoded.usa, 0, 9, 0);
    ReportFixture::SetUsed(f.decoded.usa, 80, 80, 0);
    ASSERT_EQ(f.decoded.usa.CountUsed(), 70);
    const HReportLayout layout(f.decoded, "<none>");

    EXPECT_EQ(layout.TotalPages(), 4);
    const auto first = RowIndices(layout.PageLines(2), f.decoded.usa);
    const auto second = RowIndices(layout.PageLines(3), f.decoded.usa);
    EXPECT_THAT(first, ElementsAreArray(Range(10, 73)));
    EXPECT_THAT(second, ElementsAreArray(Range(74, 79)));
    EXPECT_EQ(layout.PageLines(4).at(0), "***  Programable WX Channel  ***");
}

// INTL is enabled but has no used channel, so it gets no page and FirstPage reports 0. The
// default's 5 pages drop to 4, and CANADA moves up to page 3.
TEST(HReportLayout, AGroupInUseWithoutUsedChannelsHasNoPage) {
    ReportFixture f;
    ReportFixture::SetUsed(f.decoded.intl, 0, 80, 0);
    const HReportLayout layout(f.decoded, "<none>");
    EXPECT_EQ(layout.SectionPages(HReportLayout::kINTL), 0);
    EXPECT_EQ(layout.FirstPage(HReportLayout::kINTL), 0);
    EXPECT_EQ(layout.TotalPages(), 4);
    EXPECT_EQ(layout.PageLines(3).at(0), "***  Programable Canada Channel  ***");
}

// The WX section has one page even when no weather channel is marked used.
TEST(HReportLayout, TheWeatherPageListsOnlyUsedChannelsAndAlwaysExists) {
    struct Case {
        int firstUnused; // weather channels from here on are not used
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {3, {"WX01[162.550MHz]  SKIP", "WX02[162.400MHz]  SKIP", "WX03[162.475MHz]  SKIP"}},
        // With none used, encoding marks channel 0 used, as a load would.
        {0, {"WX01[162.550MHz]  SKIP"}},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        // Rows from firstUnused to 9 are marked unused, so the page should list only the rows
        // before them.
        ReportFixture::SetUsed(f.decoded.wx, c.firstUnused, 9, 0);
        // As the document does after each edit, for the undo history.
        static_cast<void>(f.decoded.Encode());
        const HReportLayout layout(f.decoded, "<none>");
        EXPECT_EQ(layout.SectionPages(HReportLayout::kWX), 1);
        auto lines = layout.PageLines(layout.FirstPage(HReportLayout::kWX));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "***  Programable WX Channel  ***");
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.rows) << c.firstUnused;
    }
}

TEST(HReportLayout, PriorityChannelTexts) {
    struct Case {
        int reference;
        const char* text;
    };
    const Case cases[] = {
        {255, "OFF"}, {85, "005"}, // EXP channel 4
        {81, "001"},  {20, "16"},  {55, "70"},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        f.decoded.available.SetValue(Row::kUSAPriority, c.reference);
        f.decoded.available.SetValue(Row::kCANADAPriority, c.reference);
        const HReportLayout layout(f.decoded, "<none>");
        const auto lines = layout.PageLines(1);
        const std::string expected = std::string("     Priority Channel         : ") + c.text;
        EXPECT_EQ(lines.at(9), expected) << c.reference;
        EXPECT_EQ(lines.at(14), "     Priority Channel         : 16") << c.reference;
        EXPECT_EQ(lines.at(19), expected) << c.reference;
    }
}

// The column shows the last name in the path, cut after the last slash, backslash or drive colon.
// It is padded with spaces to 32 characters: 8 characters of boat.L46 plus 24 spaces. Longer
// names, like the 39-character one, are shown whole and not cut.
TEST(HReportLayout, FileNameColumn) {
    struct Case {
        std::string path;
        std::string shown;
    };
    const std::string longName = "a-data-file-with-a-rather-long-name.L46"; // 39 characters
    const Case cases[] = {
        {"<none>", "<none>" + std::string(26, ' ')},
        {"/home/user/boat.L46", "boat.L46" + std::string(24, ' ')},
        {"C:\\Radios\\boat.L46", "boat.L46" + std::string(24, ' ')},
        {"C:boat.L46", "boat.L46" + std::string(24, ' ')},
        {"/tmp/" + longName, longName},
        {std::string(32, 'x'), std::string(32, 'x')},
    };
    for (const Case& c : cases) {
        ReportFixture f;
        const HReportLayout layout(f.decoded, c.path);
        EXPECT_EQ(layout.PageLines(1).at(4), "        File Name      :  " + c.shown) << c.path;
    }
}

TEST(HReportLayout, SummaryReadsCommonDscAndAtisAsTheyAreEachTime) {
    ReportFixture f;
    // The layout is built once here; the changes further down are made to the model after it
    // exists.
    const HReportLayout layout(f.decoded, "<none>");
    EXPECT_EQ(layout.PageLines(1).at(29), "     SCAN Resume Time         : 1 secs");

    struct Case {
        int scanResume;
        const char* text;
    };
    // A scan resume time of 0 reads OFF, and any other value n reads "n secs".
    for (const Case& c : {Case{0, "OFF"}, Case{3, "3 secs"}}) {
        f.decoded.common.SetValue(HCommonParams::kScanResumeTime, c.scanResume);
        f.decoded.common.SetValue(HCommonParams::kWeatherAlert, 0);
        f.decoded.dsc.SetMMSIText("123456789");
        f.decoded.atis.SetValue(HATISParams::kUsableINTL, 1);
        f.decoded.atis.SetATISCodeText("9012345678");

        // Each call reads the common, DSC and ATIS settings again, so this same layout shows the
        // values set just above.
        const auto lines = layout.PageLines(1);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(HReportLayout::kSummaryLineCount));
        EXPECT_EQ(lines[29], std::string("     SCAN Resume Time         : ") + c.text);
        EXPECT_EQ(lines[30], "     Weather Alert            : OFF");
        EXPECT_EQ(lines[33], "     User MMSI                : 123456789");
        EXPECT_EQ(lines[36], "     ATIS(USA)                : Disable");
        EXPECT_EQ(lines[37], "     ATIS(INTL)               : Enable");
        EXPECT_EQ(lines[40], "     ATIS Code                : 9012345678");
    }
}

TEST(HReportLayout, SummaryShowsTheGroupSettingsAsDecoded) {
    ReportFixture f;
    f.decoded.available.SetValue(Row::kINTLEnable, 0);
    f.decoded.available.SetValue(Row::kCANADATxTot, 0);
    f.decoded.available.SetValue(Row::kEXPStatusIcon, 0);
    f.decoded.available.SetValue(Row::kWXEnable, 0);
    const HReportLayout layout(f.decoded, "<none>");
    const auto lines = layout.PageLines(1);
    const std::pair<int, const char*> expected[] = {
        {7, "     USA                      : Enable"},
        {12, "     INTL                     : Disable"},
        {18, "     TX TOT                   : OFF"},
        {22, "     EXP                      : Disable"},
        {23, "     TX TOT                   : ON"},
        {24, "     Status Icon              : OFF"},
        {26, "     WX                       : Disable"},
    };
    for (const auto& [line, text] : expected) {
        EXPECT_EQ(lines.at(static_cast<std::size_t>(line)), text) << line;
    }
}

TEST(HReportPrintCycle, StopsAfterTheLastRequestedPage) {
    ReportFixture f;
    const HReportLayout layout(f.decoded, "<none>");
    ASSERT_EQ(layout.TotalPages(), 5);

    // The last requested page is 2. Once it has been printed the cycle has ended, and a later
    // request gets no lines.
    HReportPrintCycle range(layout, 2);
    EXPECT_EQ(range.PrintPage(1), layout.PageLines(1));
    EXPECT_FALSE(range.Ended());
    EXPECT_EQ(range.PrintPage(2), layout.PageLines(2));
    EXPECT_TRUE(range.Ended());
    EXPECT_EQ(range.PrintPage(3), std::nullopt);
    // The counter has moved one past the refused page 3.
    EXPECT_EQ(range.PageCounter(), 3);

    // Both 0 and kAllPages mean no last page: all five pages are handed out and the cycle never
    // reports an end.
    for (int all : {0, HReportPrintCycle::kAllPages}) {
        HReportPrintCycle cycle(layout, all);
        for (int page = 1; page <= layout.TotalPages(); ++page) {
            ASSERT_TRUE(cycle.PrintPage(page).has_value()) << page;
        }
        EXPECT_FALSE(cycle.Ended());
    }
}

} // namespace
