/*
 * Converts the five channel tables of an image model to the channel CSV and back. Export walks the
 * groups in GroupNames order and writes a header, then one record per channel, taking each cell's
 * text from HChannelColumn and passing the Number and Name cells through HCellText::Marked. Import
 * parses the text into records and lets Header map the first record's names to field positions. It
 * then feeds each later record to an Importer, which finds the channel by Group and Index, applies
 * the other cells through HChannelColumn::Apply to a model decoded from the image, and collects
 * every problem. The image is re-encoded from that model only when every row and the used-channel
 * check leave the problem list empty.
 */
#include "exchange/HChannelCsv.h"

#include "exchange/HCellText.h"
#include "exchange/HChannelColumn.h"
#include "exchange/HCsvReader.h"
#include "exchange/HCsvWriter.h"
#include "exchange/HSettingValue.h"
#include "params/HChannelRules.h"
#include "params/HImageModel.h"
#include "text/HFormatText.h"
#include "text/HTextCase.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace {

// The five groups. A group's slot indexes both the Tables array and GroupNames, so the two must
// list the groups in the same order.
constexpr std::size_t kGroupCount = 5;

// The tables in the order of GroupNames().
template <typename Table, typename Model> std::array<Table*, kGroupCount> Tables(Model& model) {
    // Table is a separate parameter so that one helper gives const pointers for Export's const
    // model and mutable ones for Import's model.
    return {&model.usa, &model.intl, &model.canada, &model.exp, &model.wx};
}

std::string AtCell(int line, int column, std::string_view cell, const std::string& rule) {
    return FormatText("line %d, column %s: \"%s\" is refused: %s", line,
                      HChannelColumn::Name(column), std::string(cell).c_str(), rule.c_str());
}

// Which field of a record holds each column; -1 where the header lacks it.
class Header {
  public:
    // Counts only the messages appended by this call, comparing against `before`, so earlier
    // entries in `problems` cannot make the header fail. Every bad name is reported before
    // returning, not just the first.
    bool Read(const HCsvRecord& record, std::vector<std::string>& problems) {
        m_fields.fill(-1);
        const std::size_t before = problems.size();
        // Spreadsheets save empty cells right of the last named column.
        m_width = record.fields.size();
        // Trailing empty names are trimmed, e.g. "Group,Index,Name,," gives a width of 3. The
        // padded cells then neither count as unknown columns nor raise the field count that rows
        // must match.
        while (m_width > 0 && record.fields[m_width - 1].empty()) {
            --m_width;
        }
        for (std::size_t field = 0; field < m_width; ++field) {
            const std::string& name = record.fields[field];
            const int column = HChannelColumn::Find(name);
            if (column < 0) {
                problems.push_back(FormatText("line %d: unknown column \"%s\"; the columns are "
                                              "%s",
                                              record.line, name.c_str(), AllNames().c_str()));
            } else if (m_fields[static_cast<std::size_t>(column)] >= 0) {
                // A repeated name keeps the field it was first mapped to; only the later
                // occurrence is reported.
                problems.push_back(FormatText("line %d: column %s is given twice", record.line,
                                              HChannelColumn::Name(column)));
            } else {
                m_fields[static_cast<std::size_t>(column)] = static_cast<int>(field);
            }
        }
        // Group and Index are the only required columns because they locate the channel. Any other
        // column may be missing, and its values then stay as they are.
        for (const int required : {HChannelColumn::kGroup, HChannelColumn::kIndex}) {
            if (m_fields[static_cast<std::size_t>(required)] < 0) {
                problems.push_back(FormatText("line %d: the header has no %s column; the first "
                                              "line names the columns, as export writes them",
                                              record.line, HChannelColumn::Name(required)));
            }
        }
        return problems.size() == before;
    }

    std::size_t Width() const { return m_width; }

    // The cell of a column; empty when the header lacks it.
    std::string_view Cell(const HCsvRecord& record, int column) const {
        // Rows shorter than the header are refused in Importer::Row before any cell is read, but
        // the bounds check still makes Cell return an empty view for them.
        const int field = m_fields[static_cast<std::size_t>(column)];
        if (field < 0 || static_cast<std::size_t>(field) >= record.fields.size()) {
            return {};
        }
        return record.fields[static_cast<std::size_t>(field)];
    }

    // Gives the comma-joined names of all kCount columns in Id order, the same order Export writes
    // in its header. It is used in the messages for an empty CSV and for an unknown column.
    static std::string AllNames() {
        std::string names;
        for (int column = 0; column < HChannelColumn::kCount; ++column) {
            names += (column == 0 ? "" : ",") + std::string(HChannelColumn::Name(column));
        }
        return names;
    }

  private:
    // Indexed by HChannelColumn::Id; holds the record's field index for each column or -1. Read
    // resets it on every call.
    std::array<int, HChannelColumn::kCount> m_fields{};
    std::size_t m_width = 0;
};

// Applies data rows to the tables of one model. It remembers each (group, index) pair it has
// accepted and, per group, the last line that gave a Used cell, so the final group check can point
// at a line. It only writes to the shared problems vector; Import decides whether the model is
// kept.
class Importer {
  public:
    Importer(HImageModel& model, std::vector<std::string>& problems)
        : m_model(model), m_tables(Tables<HChannelParams>(model)), m_problems(problems) {}

    void Row(const Header& header, const HCsvRecord& record) {
        // A short row is as suspect as a long one: its cells may have slid
        // into the wrong columns. Empty cells past the named ones are only a
        // spreadsheet's padding.
        const auto named =
            record.fields.begin() +
            static_cast<std::ptrdiff_t>(std::min(header.Width(), record.fields.size()));
        // Example: with a header width of 4, the record "USA,1,,x,," has only empty cells past
        // field 4, so it is accepted. The record "USA,1,,x,,y" has "y" there, so it is refused and
        // nothing of it is applied.
        const bool padded = std::all_of(named, record.fields.end(),
                                        [](const std::string& cell) { return cell.empty(); });
        if (record.fields.size() < header.Width() || !padded) {
            m_problems.push_back(FormatText("line %d: %d fields, but the header names %d",
                                            record.line, static_cast<int>(record.fields.size()),
                                            static_cast<int>(header.Width())));
            return;
        }
        HChannelParams* table = nullptr;
        int index = 0;
        // On false, FindChannel has already reported why, and the row applies nothing.
        if (!FindChannel(header, record, table, index)) {
            return;
        }
        // Used first: the other values are editable only on a used channel.
        Apply(header, record, *table, index, HChannelColumn::kUsed);
        // The loop starts at kNumber because Group and Index only locate the channel and are never
        // applied as values.
        for (int column = HChannelColumn::kNumber; column < HChannelColumn::kCount; ++column) {
            if (column != HChannelColumn::kUsed) {
                Apply(header, record, *table, index, column);
            }
        }
    }

    // A group keeps at least one used channel, as its pages insist.
    void CheckUsedChannels() {
        for (std::size_t group = 0; group < kGroupCount; ++group) {
            if (HChannelRules::UsedRule(*m_tables[group]) != HChannelRules::Refusal::None) {
                m_problems.push_back(
                    FormatText("line %d, column Used: no channel of group %s is left used; a "
                               "group keeps at least one",
                               m_lastUsedLine[group], HChannelCsv::GroupNames()[group].c_str()));
            }
        }
    }

  private:
    bool FindChannel(const Header& header, const HCsvRecord& record, HChannelParams*& table,
                     int& index) {
        // The group name matches GroupNames case-insensitively; the slot found indexes both names
        // and m_tables.
        const std::string_view group = header.Cell(record, HChannelColumn::kGroup);
        const auto& names = HChannelCsv::GroupNames();
        std::size_t slot = 0;
        while (slot < names.size() && !EqualsIgnoringCase(names[slot], group)) {
            ++slot;
        }
        if (slot == names.size()) {
            m_problems.push_back(AtCell(record.line, HChannelColumn::kGroup, group,
                                        "a group is USA, INTL, CANADA, EXP or WX"));
            return false;
        }
        table = m_tables[slot];
        const std::string_view cell = header.Cell(record, HChannelColumn::kIndex);
        // The Index must parse as an integer in 0 to count-1. For a group of 100 channels, "100"
        // or "-1" is refused with "group X has channels 0 to 99".
        if (!HSettingValue::ParseInteger(cell, index) || index < 0 ||
            index >= table->GetChannelCount()) {
            m_problems.push_back(
                AtCell(record.line, HChannelColumn::kIndex, cell,
                       FormatText("group %s has channels 0 to %d", names[slot].c_str(),
                                  table->GetChannelCount() - 1)));
            return false;
        }
        // emplace keeps the first line stored for a pair. On a repeat, `earlier` points at that
        // entry, so the message names the first line, and the duplicate row applies nothing.
        const auto [earlier, fresh] = m_seen.emplace(std::make_pair(slot, index), record.line);
        if (!fresh) {
            m_problems.push_back(FormatText("line %d: channel %s %d is already given on line %d",
                                            record.line, names[slot].c_str(), index,
                                            earlier->second));
            return false;
        }
        // The line is recorded only after the row has passed every location check, so a refused
        // duplicate does not move it.
        if (!header.Cell(record, HChannelColumn::kUsed).empty()) {
            m_lastUsedLine[slot] = record.line;
        }
        return true;
    }

    void Apply(const Header& header, const HCsvRecord& record, HChannelParams& table, int index,
               int column) {
        // An empty cell keeps the channel's value and is never checked.
        std::string_view cell = header.Cell(record, column);
        if (cell.empty()) {
            return;
        }
        if (column == HChannelColumn::kName || column == HChannelColumn::kNumber) {
            // Only Name and Number lose the mark Export adds. The message below quotes the
            // unmarked cell.
            cell = HCellText::Unmarked(cell);
        }
        const std::string rule = HChannelColumn::Apply(column, m_model, table, index, cell);
        if (!rule.empty()) {
            m_problems.push_back(AtCell(record.line, column, cell, rule));
        }
    }

    HImageModel& m_model;
    std::array<HChannelParams*, kGroupCount> m_tables;
    std::vector<std::string>& m_problems;
    // Maps (group slot, channel index) to the line that first named that channel.
    std::map<std::pair<std::size_t, int>, int> m_seen;
    // Per group slot: the last line whose Used cell was non-empty, or zero.
    std::array<int, kGroupCount> m_lastUsedLine{};
};

} // namespace

const std::vector<std::string>& HChannelCsv::GroupNames() {
    // A function-local static, built on the first call and shared by Export, Import and the
    // Importer.
    static const std::vector<std::string> names = {"USA", "INTL", "CANADA", "EXP", "WX"};
    return names;
}

std::string HChannelCsv::Export(const HImageModel& decoded, std::string_view lineEnd) {
    // The header and every row are built in Id order, so the positions in `fields` equal the
    // column Ids. The fields[kNumber] and fields[kName] lookups below rely on that.
    std::vector<std::string> header;
    for (int column = 0; column < HChannelColumn::kCount; ++column) {
        header.emplace_back(HChannelColumn::Name(column));
    }
    std::string csv = HCsvWriter::Record(header, lineEnd);
    const auto tables = Tables<const HChannelParams>(decoded);
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        const HChannelParams& table = *tables[group];
        for (int i = 0; i < table.GetChannelCount(); ++i) {
            std::vector<std::string> fields = {GroupNames()[group], std::to_string(i)};
            for (int column = HChannelColumn::kNumber; column < HChannelColumn::kCount; ++column) {
                fields.push_back(HChannelColumn::Text(column, table, i));
            }
            // Fixed numbers come back without their leading zeros; free texts must not.
            auto& number = fields[HChannelColumn::kNumber];
            // The second argument is true only for the EXP table's numbers and for every name.
            number = HCellText::Marked(number, table.GetGroupId() == kGroupEXP);
            auto& name = fields[HChannelColumn::kName];
            name = HCellText::Marked(name, true);
            csv += HCsvWriter::Record(fields, lineEnd);
        }
    }
    return csv;
}

bool HChannelCsv::Import(std::string_view csv, HImageBytes& image,
                         std::vector<std::string>& problems) {
    // Cleared first so that the returned bool and the vector describe this call only.
    problems.clear();
    std::vector<HCsvRecord> records;
    std::string problem;
    if (!HCsvReader::Read(csv, records, problem)) {
        problems.push_back(problem);
        return false;
    }
    // A CSV with no records at all gets a message listing the header it should start with.
    if (records.empty()) {
        problems.push_back("the CSV is empty; its first line names the columns: " +
                           Header::AllNames());
        return false;
    }
    Header header;
    if (!header.Read(records.front(), problems)) {
        return false;
    }
    // Rows are applied to this decoded copy; `image` is untouched until the final assignment.
    const auto model = std::make_unique<HImageModel>(image);
    Importer importer(*model, problems);
    // Record 0 is the header. Every row is processed even after a problem, so one run reports them
    // all.
    for (std::size_t k = 1; k < records.size(); ++k) {
        importer.Row(header, records[k]);
    }
    importer.CheckUsedChannels();
    // Any message, whether from the header, a row or the group check, fails the import and leaves
    // `image` as it was.
    if (!problems.empty()) {
        return false;
    }
    image = model->Encode();
    return true;
}
