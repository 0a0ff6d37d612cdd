#include "shell/HExchangeCommands.h"

#include "document/CPL46Doc.h"
#include "document/HDataFile.h"
#include "exchange/HChannelCsv.h"
#include "exchange/HChirpCsv.h"
#include "exchange/HCsvImport.h"
#include "exchange/HImageDiff.h"
#include "params/HImageModel.h"
#include "platform/HAtomicFileWriter.h"
#include "prompt/HPromptBridge.h"
#include "prompt/HUserPrompt.h"
#include "window/HDocumentWindow.h"

#include <QFile>
#include <span>
#include <string>
#include <vector>

namespace {

const QString kCsvFilter = QStringLiteral("CSV files (*.csv)");
const QString kChirpFilter = QStringLiteral("CHIRP CSV, the used EXP channels (*.csv)");

QString Lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += QLatin1Char('\n') + QString::fromStdString(line);
    }
    return text;
}

void Tell(HDocumentWindow& window, const QString& text, HUserPrompt::Icon icon) {
    HUserPrompt::Current().Message(window.DialogParent(), text, icon, HUserPrompt::Buttons::Ok);
}

// A CHIRP list may hold rows the radio cannot take; the user may leave them out.
bool AskToSkip(HDocumentWindow& window, const QString& path, const HImportOutcome& outcome) {
    const QString text =
        QStringLiteral("These rows of %1 hold channels the radio cannot take:").arg(path) +
        Lines(outcome.problems) + QStringLiteral("\n\nImport the other rows without them?");
    return HUserPrompt::Current().Message(window.DialogParent(), text, HUserPrompt::Icon::Question,
                                          HUserPrompt::Buttons::YesNo) == HUserPrompt::Answer::Yes;
}

} // namespace

HExchangeCommands::HExchangeCommands(HDocumentWindow& window, CPL46Doc& document, QObject* parent)
    : QObject(parent), m_window(window), m_document(document) {}

HExchangeCommands::~HExchangeCommands() = default;

void HExchangeCommands::ExportCsv() {
    m_window.CommitShownPage();
    // The format goes by the filter chosen: the program's own, or CHIRP's.
    QString chosen = kCsvFilter;
    const QString path = HUserPrompt::Current().SaveFileName(
        m_window.DialogParent(), {kCsvFilter + QStringLiteral(";;") + kChirpFilter,
                                  QStringLiteral("csv"), QString(), &chosen});
    if (path.isEmpty()) {
        return;
    }
    const HImageModel& model = m_document.Model();
    const std::string csv =
        chosen == kChirpFilter ? HChirpCsv::Export(model) : HChannelCsv::Export(model);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size());
    if (HAtomicFileWriter().Write(path.toStdString(), bytes) != HAtomicFileWriter::kOk) {
        Tell(m_window,
             QStringLiteral("The CSV file could not be written:\n%1\nChoose a folder you may "
                            "write to.")
                 .arg(path),
             HUserPrompt::Icon::Error);
    }
}

void HExchangeCommands::ImportCsv() {
    m_window.CommitShownPage();
    const QString path = HUserPrompt::Current().OpenFileName(
        m_window.DialogParent(), {kCsvFilter, QStringLiteral("csv"), QString()});
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(m_window, QStringLiteral("The CSV file could not be opened:\n%1").arg(path),
             HUserPrompt::Icon::Error);
        return;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view csv(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    HImageBytes image = m_document.Encode();
    HImportOutcome outcome;
    bool imported = HCsvImport::Import(csv, image, false, outcome);
    if (!imported && outcome.OnlyInvalidRows() && AskToSkip(m_window, path, outcome)) {
        imported = HCsvImport::Import(csv, image, true, outcome);
    }
    if (!imported) {
        Tell(m_window,
             QStringLiteral("Nothing was imported from %1:").arg(path) + Lines(outcome.problems),
             HUserPrompt::Icon::Error);
        return;
    }
    if (!outcome.notices.empty()) {
        Tell(m_window,
             QStringLiteral("Imported from %1, with notes:").arg(path) + Lines(outcome.notices),
             HUserPrompt::Icon::Information);
    }
    m_document.Restore(image);
    // Named before the pages are shown afresh: the page shown again would take
    // the import in as an edit of its own.
    m_window.RecordEdit("Import CSV");
    m_window.UpdateAllViews();
}

void HExchangeCommands::CompareWith() {
    m_window.CommitShownPage();
    const QString path = HUserPrompt::Current().OpenFileName(
        m_window.DialogParent(),
        {HPromptBridge::kDataFileFilter, QStringLiteral("L46"), QString()});
    if (path.isEmpty() || !m_document.CheckBeforeOpen(path.toStdString())) {
        return;
    }
    HImageBytes other{};
    if (HDataFile::ReadImage(path.toStdString(), other) != kImageSize) {
        Tell(m_window, QStringLiteral("%1 could not be read whole.").arg(path),
             HUserPrompt::Icon::Error);
        return;
    }
    const std::vector<std::string> lines = HImageDiff::Lines(m_document.Encode(), other);
    if (lines.empty()) {
        Tell(m_window, QStringLiteral("%1 holds the same settings as this document.").arg(path),
             HUserPrompt::Icon::Information);
        return;
    }
    Tell(m_window,
         QString::fromStdString(HImageDiff::Listing(lines, "this document", path.toStdString())),
         HUserPrompt::Icon::Information);
}
