#include "shell/HExchangeCommands.h"

#include "document/CPL46Doc.h"
#include "document/HDataFile.h"
#include "exchange/HChannelCsv.h"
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

} // namespace

HExchangeCommands::HExchangeCommands(HDocumentWindow& window, CPL46Doc& document, QObject* parent)
    : QObject(parent), m_window(window), m_document(document) {}

HExchangeCommands::~HExchangeCommands() = default;

void HExchangeCommands::ExportCsv() {
    m_window.CommitShownPage();
    const QString path = HUserPrompt::Current().SaveFileName(
        m_window.DialogParent(), {kCsvFilter, QStringLiteral("csv"), QString()});
    if (path.isEmpty()) {
        return;
    }
    const std::string csv = HChannelCsv::Export(m_document.Model());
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
    const QByteArray csv = file.readAll();
    std::vector<std::string> problems;
    if (!HChannelCsv::Import(
            std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())),
            m_document.Model(), problems)) {
        Tell(m_window, QStringLiteral("Nothing was imported from %1:").arg(path) + Lines(problems),
             HUserPrompt::Icon::Error);
        return;
    }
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
