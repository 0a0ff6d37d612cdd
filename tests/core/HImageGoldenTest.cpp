#include "FileTestUtil.h"
#include "ImagePattern.h"
#include "ScriptedPrompts.h"
#include "TempDir.h"
#include "document/CPL46Doc.h"
#include "exchange/HChannelCsv.h"
#include "exchange/HImageDiff.h"
#include "exchange/HSettingTable.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"
#include "report/HReportLayout.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the document makes of a data file, fingerprinted: the saved file, the
// bytes of a transfer, the report, the CSV export, the `show` lines and the
// differences to another image. The expected fingerprints were recorded from
// commit f834548 (before the document kept its settings in one decoded
// model), so any byte the rework changes fails here; the CSV column again
// from 92df469, whose export guards cells against spreadsheet formulas, and
// the differences column once they were listed field by field.
namespace {

constexpr std::size_t kProductTypeByte = 0x0007;

std::uint64_t Fingerprint(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL; // FNV-1a, 64 bits
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t Fingerprint(const HImageBytes& image) {
    return Fingerprint(std::string(image.begin(), image.end()));
}

std::uint64_t Fingerprint(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return Fingerprint(text);
}

// Random bytes as a radio with odd contents may send them, of a real product type.
HImageBytes OddImage(std::uint32_t seed, HProductType productType) {
    HImageBytes image = RandomImage(seed);
    image[kProductTypeByte] = (*HDefaultImages::Find(productType))[kProductTypeByte];
    return image;
}

struct Fixture {
    const char* name;
    HImageBytes file;
    // What the radio holds before a download, and another file to compare with.
    HImageBytes radio;
    HImageBytes other;
};

std::vector<Fixture> Fixtures() {
    const HImageBytes kh250s = *HDefaultImages::Find(HProductType::KH250S);
    const HImageBytes kh350s = *HDefaultImages::Find(HProductType::KH350S);
    HImageBytes allOnes = kh250s;
    allOnes.fill(0xFF);
    allOnes[kProductTypeByte] = kh250s[kProductTypeByte];
    return {
        {"default KH250S", kh250s, OddImage(101, HProductType::KH250S), kh350s},
        {"default KH350S", kh350s, OddImage(102, HProductType::KH350S), kh250s},
        {"all bits set", allOnes, kh250s, OddImage(103, HProductType::KH250S)},
        {"random KH250S 1", OddImage(1, HProductType::KH250S), OddImage(201, HProductType::KH250S),
         kh250s},
        {"random KH250S 2", OddImage(2, HProductType::KH250S), kh250s,
         OddImage(202, HProductType::KH250S)},
        {"random KH350S 1", OddImage(3, HProductType::KH350S), OddImage(203, HProductType::KH350S),
         kh350s},
        {"random KH350S 2", OddImage(4, HProductType::KH350S), kh350s,
         OddImage(204, HProductType::KH350S)},
    };
}

struct Outputs {
    std::uint64_t saved;
    std::uint64_t encoded; // the undo snapshot and the modified check
    std::uint64_t download;
    std::uint64_t report;
    std::uint64_t csv;
    std::uint64_t show;
    std::uint64_t diff;

    bool operator==(const Outputs&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outputs& o) {
    return out << std::hex << "{0x" << o.saved << "ULL, 0x" << o.encoded << "ULL, 0x" << o.download
               << "ULL, 0x" << o.report << "ULL, 0x" << o.csv << "ULL, 0x" << o.show << "ULL, 0x"
               << o.diff << "ULL}";
}

std::vector<std::string> ReportLines(const HReportLayout& layout) {
    std::vector<std::string> lines;
    for (int page = 1; page <= layout.TotalPages(); ++page) {
        const auto pageLines = layout.PageLines(page);
        lines.insert(lines.end(), pageLines.begin(), pageLines.end());
    }
    return lines;
}

Outputs Record(const Fixture& fixture, const TempDir& dir) {
    ScriptedPrompts prompts;
    const auto path = dir / "fixture.l46";
    WriteBytes(path, std::vector<std::uint8_t>(fixture.file.begin(), fixture.file.end()));
    CPL46Doc doc(prompts, dir.Path());
    EXPECT_TRUE(doc.LoadFile(path));
    Outputs out{};
    out.report = Fingerprint(ReportLines(HReportLayout(doc.Model(), doc.CurrentFilePath())));
    const HImageBytes encoded = doc.Encode();
    out.encoded = Fingerprint(encoded);
    HImageBytes radio = fixture.radio;
    HImageModel::Merge(encoded, radio);
    out.download = Fingerprint(radio);
    out.csv = Fingerprint(HChannelCsv::Export(doc.Model()));
    // The export of the document's model is that of its saved form.
    EXPECT_EQ(HChannelCsv::Export(doc.Model()),
              HChannelCsv::Export(*std::make_unique<HImageModel>(encoded)))
        << fixture.name;
    out.diff = Fingerprint(HImageDiff::Lines(encoded, fixture.other));
    out.show = Fingerprint(
        HSettingTable::Listing(*std::make_unique<HImageModel>(fixture.file), fixture.file));

    EXPECT_TRUE(doc.Save());
    const auto saved = ReadBytes(path);
    out.saved = Fingerprint(std::string(saved.begin(), saved.end()));
    // A file saved once saves again unchanged, whether kept open or opened afresh.
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadBytes(path), saved) << fixture.name;
    CPL46Doc reopened(prompts, dir.Path());
    EXPECT_TRUE(reopened.LoadFile(path));
    EXPECT_TRUE(reopened.Save());
    EXPECT_EQ(ReadBytes(path), saved) << fixture.name;
    EXPECT_TRUE(prompts.messages.empty()) << fixture.name;
    return out;
}

TEST(ImageGoldenTest, FilesTransfersReportsAndExportsKeepEveryByte) {
    const Outputs expected[] = {
        {0x360071bbe64152b3ULL, 0x360071bbe64152b3ULL, 0x5166f01ed83ad37cULL, 0xc850caa249c79955ULL,
         0xcca793d5f78be4f7ULL, 0xc44493b907da131aULL, 0x6e8bc922c8f6c926ULL},
        {0xc812964ae24fd933ULL, 0xc812964ae24fd933ULL, 0xc7f2491cc9457416ULL, 0xc850caa249c79955ULL,
         0xcca793d5f78be4f7ULL, 0x79e1b29bf31bad3fULL, 0x43232660cd560f7eULL},
        {0x348861329cbc2bcaULL, 0x348861329cbc2bcaULL, 0x512a01e61535c050ULL, 0xf324f270e21c04fdULL,
         0x42759b586c3bba1bULL, 0x57ecd6b976e9bfcbULL, 0xdbaf8fb25dd1cbb1ULL},
        {0x6c0b45f537b904ffULL, 0x6c0b45f537b904ffULL, 0x1c0b087bff993cd4ULL, 0xed1057cf8d3f253eULL,
         0x434627fc0d24066cULL, 0x952974607d7f98d7ULL, 0x39e4a6b96fdfe4f5ULL},
        {0xc390ec6ccd32608aULL, 0xc390ec6ccd32608aULL, 0x3bf3ee42926328f0ULL, 0xe45adc2a3ab3dad9ULL,
         0x3ef1a03b1527cdeaULL, 0x6632fd65ba54d32dULL, 0x612f2b6078819ff3ULL},
        {0xece56fff506e91dbULL, 0xece56fff506e91dbULL, 0x55b158605b20d1faULL, 0x6d4ca8215809074aULL,
         0x2de10f1e4cc745ceULL, 0x4dbf62314f5b3a19ULL, 0xaab5b7d059741403ULL},
        {0x6c72aac26c8cf007ULL, 0x6c72aac26c8cf007ULL, 0x2d1da3dc792a53c6ULL, 0x851625ffc0484e4cULL,
         0xf4f4da7910ed50c8ULL, 0xb9d7a7ddeedb4a65ULL, 0xbc4e16bf64191da2ULL},
    };
    const std::vector<Fixture> fixtures = Fixtures();
    ASSERT_EQ(fixtures.size(), std::size(expected));
    TempDir dir;
    for (std::size_t k = 0; k < fixtures.size(); ++k) {
        EXPECT_EQ(Record(fixtures[k], dir), expected[k]) << fixtures[k].name;
    }
}

} // namespace
