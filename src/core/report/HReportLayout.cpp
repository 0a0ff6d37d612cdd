/*
 * Lays out a printed report of an image model as numbered pages. The constructor counts the pages
 * of each section once: the summary always has one page, and a disabled group has none. PageLines
 * maps a page number back to its section and builds that page's text on demand. The summary and
 * weather sections take one page each, while a channel table's pages show its used rows in
 * fixed-size batches, skipping the rows its earlier pages showed. All text goes through FormatText
 * with printf-style formats padded to fixed widths.
 */
#include "report/HReportLayout.h"

#include "params/HATISParams.h"
#include "params/HAvailableChannelParams.h"
#include "params/HCANADAChannelParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HImageModel.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"
#include "text/HFormatText.h"

namespace {

using Row = HAvailableChannelParams::Row;

// A blank line of the summary is 50 spaces, not an empty text.
const std::string kBlank(50, ' ');
const std::string kDashes(64, '-');

const char* EnableWord(int value) {
    return value != 0 ? "Enable" : "Disable";
}

const char* SwitchWord(int value) {
    return value != 0 ? "ON" : "OFF";
}

// Pads section headings to the same 50 columns as the blank lines.
std::string Heading(const char* text) {
    return FormatText("%-50s", text);
}

// format must hold exactly one %s, which the value's text fills.
std::string Item(const char* format, const std::string& value) {
    return FormatText(format, value.c_str());
}

struct ChannelSection {
    const char* title;
    const char* heading;
};

// The INTL, CANADA and EXP tables share this heading; the USA heading spaces its TX column
// differently.
const char* const kNarrowHeading =
    "    Channel         RX        TX         Scramble  Channel Scan ";

ChannelSection ChannelSectionTexts(HReportLayout::Section section) {
    switch (section) {
    case HReportLayout::kUSA:
        return {"***  Programable USA Channel  ***",
                "    Channel         RX          TX       Scramble  Channel Scan "};
    case HReportLayout::kINTL:
        return {"***  Programable Intl Channel  ***", kNarrowHeading};
    case HReportLayout::kCANADA:
        return {"***  Programable Canada Channel  ***", kNarrowHeading};
    // Any section other than USA, INTL and CANADA gets the EXP texts.
    default:
        return {"***  Programable EXP Channel  ***", kNarrowHeading};
    }
}

const char* const kSecondHeading =
    " No     Name       Freq    Freq   Power    Code    Duplex  E/D  ";

} // namespace

HReportLayout::HReportLayout(const HImageModel& model, std::string currentFilePath)
    : m_model(model), m_currentFilePath(std::move(currentFilePath)) {
    // A disabled group contributes no pages, whatever its table holds.
    const auto tablePages = [&](Row enable, const HChannelParams& table) {
        return m_model.available.GetValue(enable) != 0 ? table.GetPageCount(kRowsPerPage) : 0;
    };
    m_pages[kSummary] = 1;
    m_pages[kUSA] = tablePages(Row::kUSAEnable, m_model.usa);
    m_pages[kINTL] = tablePages(Row::kINTLEnable, m_model.intl);
    m_pages[kCANADA] = tablePages(Row::kCANADAEnable, m_model.canada);
    m_pages[kWX] = m_model.available.GetValue(Row::kWXEnable) != 0 ? 1 : 0;
    m_pages[kEXP] = tablePages(Row::kEXPEnable, m_model.exp);
    for (int pages : m_pages) {
        m_totalPages += pages;
    }
}

int HReportLayout::SectionPages(Section section) const {
    // A value outside the section range reports no pages instead of indexing past m_pages.
    return section >= kSummary && section < kSectionCount ? m_pages[section] : 0;
}

// Pages are numbered from 1 in section order. With a one-page summary and a two-page next section,
// the section after those starts at page 4. A section with no pages has no first page and gives 0.
int HReportLayout::FirstPage(Section section) const {
    if (SectionPages(section) == 0) {
        return 0;
    }
    int first = 1;
    for (int s = kSummary; s < section; ++s) {
        first += m_pages[s];
    }
    return first;
}

// A section with no pages never advances the running total, so no page maps to it. Page 0,
// negative pages and pages past the total give kSectionCount.
HReportLayout::Section HReportLayout::SectionOf(int page) const {
    int last = 0;
    for (int s = kSummary; s < kSectionCount; ++s) {
        last += m_pages[s];
        if (page >= 1 && page <= last) {
            return static_cast<Section>(s);
        }
    }
    return kSectionCount;
}

std::vector<std::string> HReportLayout::PageLines(int page) const {
    const Section section = SectionOf(page);
    switch (section) {
    case kSummary:
        return SummaryLines();
    case kWX:
        return WeatherLines();
    case kSectionCount:
        return {};
    default:
        // The offset is zero-based: the section's first page is 0 and its second is 1.
        return ChannelLines(section, page - FirstPage(section));
    }
}

// For example, C:report.l46 gives report.l46 and a/b\c.l46 gives c.l46. A path ending in a
// separator gives an empty name, and a path with no separator is returned whole.
std::string HReportLayout::FileNameOf(std::string_view path) {
    // Folders may be separated either way, and a drive may lead a bare name.
    const auto cut = path.find_last_of("/\\:");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// A reference at or above kFirstEXPReference names an EXP row, counted from that value; a lower
// one names a row of the group's own table.
std::string HReportLayout::ReferenceText(int reference, const HChannelParams& groupTable,
                                         const HEXPChannelParams& exp) {
    if (reference == HAvailableChannelParams::kNoPriority) {
        return "OFF";
    }
    if (reference >= HAvailableChannelParams::kFirstEXPReference) {
        return exp.GetNumberText(reference - HAvailableChannelParams::kFirstEXPReference);
    }
    return groupTable.GetNumberText(reference);
}

std::string HReportLayout::PriorityText(int group) const {
    // The priority rows of USA, INTL and CANADA must follow kUSAPriority in this same order. group
    // runs from 0 to 2, since EXP has no priority channel.
    const HChannelParams* tables[] = {&m_model.usa, &m_model.intl, &m_model.canada};
    return ReferenceText(m_model.available.GetValue(Row::kUSAPriority + group), *tables[group],
                         m_model.exp);
}

std::vector<std::string> HReportLayout::SummaryLines() const {
    const HCommonParams& common = m_model.common;
    const HDSCParams& dsc = m_model.dsc;
    const HATISParams& atis = m_model.atis;

    const auto value = [&](Row row) { return m_model.available.GetValue(row); };
    std::vector<std::string> lines{
        "",
        "",
        "                  ************  Kestrel Harbour KH250S/KH350S  ************",
        "",
        Item("        File Name      :  %-32s", FileNameOf(m_currentFilePath)),
        "",
        Heading("---Available CH Group Setup---"),
    };
    struct Group {
        const char* enableFormat;
        Row enable;
        Row txTot;
        Row statusIcon;
        int priorityGroup; // -1: the group has no priority channel
    };
    const Group groups[] = {
        {"     USA                      : %s", Row::kUSAEnable, Row::kUSATxTot, Row::kUSAStatusIcon,
         0},
        {"     INTL                     : %s", Row::kINTLEnable, Row::kINTLTxTot,
         Row::kINTLStatusIcon, 1},
        {"     CANADA                   : %s", Row::kCANADAEnable, Row::kCANADATxTot,
         Row::kCANADAStatusIcon, 2},
        {"     EXP                      : %s", Row::kEXPEnable, Row::kEXPTxTot, Row::kEXPStatusIcon,
         -1},
    };
    // Each group gives its enable, TX TOT and status icon lines, a priority line only for the
    // three groups that have one, and then a blank line.
    for (const Group& group : groups) {
        lines.push_back(Item(group.enableFormat, EnableWord(value(group.enable))));
        lines.push_back(Item("     TX TOT                   : %s", SwitchWord(value(group.txTot))));
        if (group.priorityGroup >= 0) {
            lines.push_back(
                Item("     Priority Channel         : %s", PriorityText(group.priorityGroup)));
        }
        lines.push_back(
            Item("     Status Icon              : %s", SwitchWord(value(group.statusIcon))));
        lines.push_back(kBlank);
    }
    lines.push_back(Item("     WX                       : %s", EnableWord(value(Row::kWXEnable))));
    lines.push_back(kBlank);

    lines.push_back(Heading("---Common Setup---"));
    lines.push_back(Item("     SCAN Resume Time         : %s", common.GetScanResumeText()));
    lines.push_back(Item("     Weather Alert            : %s", common.GetWeatherAlertText()));
    lines.push_back(kBlank);

    lines.push_back(Heading("---DSC Setup---"));
    lines.push_back(Item("     User MMSI                : %s", dsc.GetMMSIText()));
    lines.push_back(kBlank);

    lines.push_back(Heading("---ATIS Setup---"));
    const char* const atisFormats[] = {
        "     ATIS(USA)                : %s",
        "     ATIS(INTL)               : %s",
        "     ATIS(CANADA)             : %s",
        "     ATIS(EXP)                : %s",
    };
    // Relies on the four usable indices following kUsableUSA in the same order as these formats.
    for (int k = 0; k < 4; ++k) {
        lines.push_back(Item(atisFormats[k], atis.GetUsableText(HATISParams::kUsableUSA + k)));
    }
    lines.push_back(Item("     ATIS Code                : %s", atis.GetATISCodeText()));
    lines.push_back(kBlank);
    return lines;
}

// Gives nullptr for the summary and weather sections, which PageLines never passes to
// ChannelLines.
const HChannelParams* HReportLayout::Table(Section section) const {
    switch (section) {
    case kUSA:
        return &m_model.usa;
    case kINTL:
        return &m_model.intl;
    case kCANADA:
        return &m_model.canada;
    case kEXP:
        return &m_model.exp;
    default:
        return nullptr;
    }
}

std::vector<std::string> HReportLayout::ChannelLines(Section section, int pageInSection) const {
    const HChannelParams* table = Table(section);
    const ChannelSection texts = ChannelSectionTexts(section);
    std::vector<std::string> lines;
    lines.reserve(kChannelHeadLines + kRowsPerPage);
    // The page is full once kChannelHeadLines plus kRowsPerPage lines are filled, and the loop
    // below ends at that point.
    lines.insert(lines.end(), {texts.title, texts.heading, kSecondHeading, kDashes});

    // The rows continue where the section's earlier pages stopped.
    int skip = kRowsPerPage * pageInSection;
    for (int i = 0; i < table->GetChannelCount() && lines.size() < kChannelHeadLines + kRowsPerPage;
         ++i) {
        // Unused rows are neither printed nor counted toward skip. So the second page starts after
        // the first kRowsPerPage used rows, whatever gaps lie between them.
        if (!table->IsUsed(i)) {
            continue;
        }
        if (skip > 0) {
            --skip;
            continue;
        }
        lines.push_back(table->GetPrintLine(i));
    }
    return lines;
}

// The weather section is a single page holding every used row, with no row limit.
std::vector<std::string> HReportLayout::WeatherLines() const {
    const HWXChannelParams& wx = m_model.wx;
    std::vector<std::string> lines{"***  Programable WX Channel  ***"};
    for (int i = 0; i < wx.GetChannelCount(); ++i) {
        if (wx.IsUsed(i)) {
            lines.push_back(wx.GetPrintLine(i));
        }
    }
    return lines;
}
