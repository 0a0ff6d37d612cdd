/*
 * Prints reports to PDF through HReportJob, reads the PDF back with PdfText, and checks that each
 * printed page matches the layout. The text of each page must equal the layout's PageLines, and
 * each word must sit where the character grid puts it. Measure opens a ReportPrinter on a scratch
 * PdfWriter to learn the character width, line height and 'M' advance in points, and CheckGeometry
 * compares word boxes against these. Each report is a default image decoded into a model, edited
 * by a Setup function, then laid out. Other tests check DisplayText's byte mapping, the font's
 * fixed pitch, and a job that cannot write its file. initTestCase skips everything when pdftotext
 * is missing.
 */
#include "render/ReportPrinter.h"

#include "PdfText.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"
#include "render/HReportFont.h"
#include "render/HReportJob.h"
#include "render/HReportPdf.h"
#include "report/HReportLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using Row = HAvailableChannelParams::Row;
using Setup = void (*)(HImageModel&);

// Word boxes and glyph positions agree to well under a tenth of a character.
constexpr double kTolerance = 0.25;

// Each of the five enable rows is set to 1 when it is listed in keep and to 0 otherwise, so any
// group not named is switched off.
void KeepOnlyGroups(HImageModel& d, std::initializer_list<Row> keep) {
    for (Row row :
         {Row::kUSAEnable, Row::kINTLEnable, Row::kCANADAEnable, Row::kEXPEnable, Row::kWXEnable}) {
        d.available.SetValue(row, std::find(keep.begin(), keep.end(), row) != keep.end() ? 1 : 0);
    }
}

// The range is inclusive, so first 0 and last 80 write 81 rows; first greater than last writes
// nothing.
void SetUsed(HChannelParams& table, int first, int last, bool used) {
    for (int i = first; i <= last; ++i) {
        table.SetValue(i, table.Layout().index.used, used ? 1 : 0);
    }
}

const Setup kUnchanged = [](HImageModel&) {};

const Setup kEveryUSAChannel = [](HImageModel& d) {
    KeepOnlyGroups(d, {Row::kUSAEnable});
    SetUsed(d.usa, 0, 80, true);
};

// Rows 0–9 and row 80 are cleared, and rows 10–79 are used, which is 70 channels.
const Setup kSeventyUSAChannelsAfterTenUnused = [](HImageModel& d) {
    KeepOnlyGroups(d, {Row::kUSAEnable});
    SetUsed(d.usa, 0, 9, false);
    SetUsed(d.usa, 10, 79, true);
    SetUsed(d.usa, 80, 80, false);
};

// The weather table keeps one channel in use, as its page and every store do.
const Setup kUSAWithoutUsedChannels = [](HImageModel& d) {
    KeepOnlyGroups(d, {Row::kUSAEnable, Row::kWXEnable});
    SetUsed(d.usa, 0, 80, false);
    SetUsed(d.wx, 1, 9, false);
};

// A data file built from a product's default image, and its report.
struct Report {
    std::unique_ptr<HImageModel> decoded;
    std::unique_ptr<HReportLayout> layout;

    // The settings are edited as the document holds them.
    Report(HProductType productType, Setup setup, const std::string& path) {
        // The model is built from the default image's bytes and edited before the layout is made,
        // so the layout sees the edits.
        decoded = std::make_unique<HImageModel>(*HDefaultImages::Find(productType));
        setup(*decoded);
        layout = std::make_unique<HReportLayout>(*decoded, path);
    }
};

// Portrait, with the same margin on all four sides, so paintRect here matches the area the job
// prints into.
QPageLayout PageOf(QPageSize::PageSizeId paper) {
    const double m = HReportPdf::kMarginMillimetres;
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

// Where ReportPrinter draws on a device of this page, in points.
struct Metrics {
    double left = 0; // of the paintable area
    double top = 0;
    double bottom = 0;
    double right = 0;
    double charWidth = 0;
    double lineHeight = 0;
    double advance = 0;
};

// Nothing is drawn; Begin is only called so the printer's sizes and the painter's font can be
// read.
Metrics Measure(const HReportLayout& layout, const QPageLayout& page, const QString& scratch) {
    QPdfWriter writer(scratch);
    writer.setPageLayout(page);
    QPainter painter(&writer);
    ReportPrinter printer(layout);
    printer.Begin(painter, 0);
    // Device units become points: on a 1200 dpi writer one unit is 72/1200 = 0.06 pt.
    const double points = 72.0 / writer.resolution();
    const QRectF area = page.paintRect(QPageLayout::Point);
    return {area.left(),
            area.top(),
            area.bottom(),
            area.right(),
            printer.CharWidth() * points,
            printer.LineHeight() * points,
            QFontMetricsF(painter.font(), &writer).horizontalAdvance(QLatin1Char('M')) * points};
}

// line is the index in the page's line list, and column is the byte offset of the word's first
// character.
struct LayoutWord {
    int line;
    int column;
    std::string text;
};

// The words of the lines that hold text, with the line of each and its column.
std::vector<std::vector<LayoutWord>> WordsOf(const std::vector<std::string>& lines) {
    // Blank lines are dropped, so result[k] is the k-th line with text rather than line k. For
    // example, {"  AB CD", "", "E"} gives [[{0,2,AB},{0,5,CD}],[{2,0,E}]].
    std::vector<std::vector<LayoutWord>> result;
    for (int n = 0; n < static_cast<int>(lines.size()); ++n) {
        std::vector<LayoutWord> words;
        const std::string& line = lines[static_cast<std::size_t>(n)];
        for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            // find returns npos for the last word on a line, and min turns that into the line's
            // end.
            const std::size_t end = std::min(line.find(' ', at), line.size());
            words.push_back({n, static_cast<int>(at), line.substr(at, end - at)});
            at = line.find_first_not_of(' ', end);
        }
        if (!words.empty()) {
            result.push_back(words);
        }
    }
    return result;
}

// Every word of the page where the report's character grid puts it, and
// inside the page's margins.
void CheckGeometry(const PdfText::Page& page, const std::vector<std::string>& lines,
                   const Metrics& m) {
    // Text starts kLeftMarginColumns character widths right of the paintable edge.
    const double left = m.left + ReportPrinter::kLeftMarginColumns * m.charWidth;
    const auto expected = WordsOf(lines);
    QCOMPARE(page.lines.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& pdfLine = page.lines[k];
        QCOMPARE(pdfLine.size(), expected[k].size());
        for (std::size_t w = 0; w < pdfLine.size(); ++w) {
            const PdfText::Word& word = pdfLine[w];
            const LayoutWord& want = expected[k][w];
            QCOMPARE(word.text, want.text);
            // Columns step by the measured 'M' advance: with an advance of 6 pt, column 10 starts
            // 60 pt past left.
            const double x = left + want.column * m.advance;
            QVERIFY2(std::abs(word.xMin - x) < kTolerance,
                     qPrintable(QStringLiteral("'%1' at x %2, its column says %3")
                                    .arg(QString::fromStdString(want.text))
                                    .arg(word.xMin)
                                    .arg(x)));
            const double dy = word.yMin - page.lines[0][0].yMin;
            const double lineSteps = want.line - expected[0][0].line;
            QVERIFY(std::abs(dy - lineSteps * m.lineHeight) < kTolerance);
            // Every word must fit inside the paintable area, within the tolerance.
            QVERIFY2(word.xMax <= m.right + kTolerance,
                     qPrintable(QString::fromStdString(want.text) + QStringLiteral(" is cut")));
            QVERIFY(word.yMin >= m.top - kTolerance);
            QVERIFY(word.yMax <= m.bottom + kTolerance);
        }
    }
}

} // namespace

class ReportPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void pdfPagesHoldTheReportLines_data();
    void pdfPagesHoldTheReportLines();
    void displayTextKeepsOneCharacterPerByte_data();
    void displayTextKeepsOneCharacterPerByte();
    void reportFontIsFixedPitch();
    void unwritableFileFailsTheJob();
};

void ReportPrinterTest::initTestCase() {
    if (!PdfText::Available()) {
        QSKIP("pdftotext is not installed; the PDF output cannot be read back");
    }
}

// fromPage and toPage take HReportJob::kAll or page numbers. firstPage is the layout page that the
// first printed page shows, and linesOnLastPage counts only the lines with text.
void ReportPrinterTest::pdfPagesHoldTheReportLines_data() {
    QTest::addColumn<int>("productType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<int>("fromPage");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("firstPage");
    // Lines that hold text.
    QTest::addColumn<int>("linesOnLastPage");

    const QString name = QStringLiteral("known.L46");
    const int all = HReportJob::kAll;
    // clang-format off
    QTest::newRow("KH250S default, A4") << 0 << kUnchanged << name << QPageSize::A4 << all << all << 5 << 1 << 11;
    QTest::newRow("KH350S default, Letter") << 1 << kUnchanged << name << QPageSize::Letter << all << all << 5 << 1 << 11;
    // Rows with this setup agree with one another: a full page has 4 + 64 lines with text, and the
    // third page has 4 + 17.
    QTest::newRow("every USA channel") << 0 << kEveryUSAChannel << name << QPageSize::A4 << all << all << 3 << 1 << 4 + 17;
    QTest::newRow("70 USA channels after 10 unused") << 0 << kSeventyUSAChannelsAfterTenUnused << name << QPageSize::Letter << all << all << 3 << 1 << 4 + 6;
    QTest::newRow("USA in use without used channels") << 0 << kUSAWithoutUsedChannels << name << QPageSize::A4 << all << all << 2 << 1 << 2;
    QTest::newRow("pages 1 to 2") << 0 << kEveryUSAChannel << name << QPageSize::A4 << 1 << 2 << 2 << 1 << 4 + 64;
    QTest::newRow("pages 2 to 3") << 0 << kEveryUSAChannel << name << QPageSize::A4 << 2 << 3 << 2 << 2 << 4 + 17;
    QTest::newRow("page 2 only") << 0 << kEveryUSAChannel << name << QPageSize::Letter << 2 << 2 << 1 << 2 << 4 + 64;
    // Only the three pages that exist are printed, so the last one still has 4 + 17 lines.
    QTest::newRow("range past the end") << 0 << kEveryUSAChannel << name << QPageSize::A4 << 1 << 9 << 3 << 1 << 4 + 17;
    QTest::newRow("long file name, Letter") << 0 << kUnchanged << QString(120, QLatin1Char('n')) + name << QPageSize::Letter << 1 << 1 << 1 << 1 << 30;
    // clang-format on
}

void ReportPrinterTest::pdfPagesHoldTheReportLines() {
    QFETCH(int, productType);
    QFETCH(Setup, setup);
    QFETCH(QString, fileName);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(int, pages);
    QFETCH(int, firstPage);
    QFETCH(int, linesOnLastPage);

    const Report report(static_cast<HProductType>(productType), setup,
                        "/some/folder/" + fileName.toStdString());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    const QPageLayout page = PageOf(paper);
    {
        QPdfWriter writer(pdf);
        writer.setPageLayout(page);
        const HReportJob::Result result = HReportJob::Run(writer, *report.layout, fromPage, toPage);
        QVERIFY(result.ok);
        QCOMPARE(result.pagesPrinted, pages);
    }

    const auto texts = PdfText::LayoutPages(pdf.toStdString());
    const auto boxes = PdfText::WordPages(pdf.toStdString());
    QCOMPARE(static_cast<int>(texts.size()), pages);
    QCOMPARE(static_cast<int>(boxes.size()), pages);
    // Measuring uses its own scratch file so that it does not touch report.pdf.
    const Metrics metrics = Measure(*report.layout, page, dir.filePath(QStringLiteral("m.pdf")));
    for (int k = 0; k < pages; ++k) {
        // PDF page k shows layout page firstPage + k; for "pages 2 to 3", PDF page 0 is compared
        // with layout page 2.
        const auto lines = report.layout->PageLines(firstPage + k);
        QCOMPARE(PdfText::Normalised(PdfText::SplitLines(texts[static_cast<std::size_t>(k)])),
                 PdfText::Normalised(lines));
        CheckGeometry(boxes[static_cast<std::size_t>(k)], lines, metrics);
        // A failed QCOMPARE inside CheckGeometry returns only from that function, so the failure
        // is caught here to stop and to name the page.
        if (QTest::currentTestFailed()) {
            qWarning("on PDF page %d", k + 1);
            return;
        }
    }
    QCOMPARE(static_cast<int>(boxes.back().lines.size()), linesOnLastPage);
}

void ReportPrinterTest::displayTextKeepsOneCharacterPerByte_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QByteArray("01A PORT OPS  ") << QStringLiteral("01A PORT OPS  ");
    // The literal is split after \x7F because "\x7FE" would read as a single hex escape. The
    // length 9 keeps every byte.
    QTest::newRow("control bytes") << QByteArray("A\tB\nC\rD\x7F"
                                                 "E",
                                                 9)
                                   << QStringLiteral("A?B?C?D?E");
    // The explicit length keeps the zero byte, which a C-string constructor would stop at.
    QTest::newRow("zero byte") << QByteArray("A\0B", 3) << QStringLiteral("A?B");
    // Bytes from 0xA0 up become the same Latin-1 code points, while 0x85, a C1 control, becomes
    // '?'.
    QTest::newRow("high bytes") << QByteArray("\xC4\xE9\x85\xFF", 4)
                                << QStringLiteral(u"\u00C4\u00E9?\u00FF");
}

void ReportPrinterTest::displayTextKeepsOneCharacterPerByte() {
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);
    QCOMPARE(ReportPrinter::DisplayText(std::string_view(line.constData(), line.size())), shown);
}

void ReportPrinterTest::reportFontIsFixedPitch() {
    const QFontMetricsF metrics(HReportFont::FixedPitch());
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    for (const QString& text : {QStringLiteral("iiiii"), QStringLiteral("WWWWW"),
                                QStringLiteral("....."), QStringLiteral("     ")}) {
        // Five narrow, wide, dot or space characters must span exactly five 'M' advances, or the
        // report's columns would drift.
        QCOMPARE(metrics.horizontalAdvance(text), 5 * advance);
    }
}

void ReportPrinterTest::unwritableFileFailsTheJob() {
    const Report report(HProductType::KH250S, kUnchanged, "known.L46");
    // The folder does not exist, so the job must report failure and count no pages.
    QPdfWriter writer(QStringLiteral("/nonexistent-folder/report.pdf"));
    const HReportJob::Result result = HReportJob::Run(writer, *report.layout);
    QVERIFY(!result.ok);
    QCOMPARE(result.pagesPrinted, 0);
}

QTEST_MAIN(ReportPrinterTest)
#include "ReportPrinterTest.moc"
