/*
 * Runs the CSV export, CSV import and compare-with-file commands against the open document, each
 * starting by committing the shown page's edits. Export encodes the document model through the
 * program's own CSV writer or the CHIRP one and writes the bytes atomically. Import works on a
 * copy of the encoded image, so the document changes only by the final Restore, which is then
 * recorded as one edit before the views are refreshed. Compare reads a second data file's whole
 * image and hands the setting differences to the compare dialog. All messages go through the
 * current user prompt, parented to the window.
 */
#include "shell/HExchangeCommands.h"

#include "compare/HCompareDialog.h"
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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

const QString kCsvFilter = QStringLiteral("CSV files (*.csv)");
const QString kChirpFilter = QStringLiteral("CHIRP CSV, the used EXP channels (*.csv)");

// Each line is preceded by a newline, so the result starts on a fresh line after a heading ending
// in a colon; an empty list yields an empty string.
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

// The document's file; an empty one when it has none.
QFileInfo DocumentFile(const CPL46Doc& document) {
    const std::string& path = document.CurrentFilePath();
    // Both an empty path and the document's no-file marker count as no file, giving an empty
    // QFileInfo whose filePath() is empty, which callers test for.
    return path.empty() || path == CPL46Doc::kNoFile ? QFileInfo()
                                                     : QFileInfo(QString::fromStdString(path));
}

// The file dialogs start beside the document's file; a document without one
// starts in the user's documents folder, not in the program's.
QString DocumentFolder(const CPL46Doc& document) {
    const QFileInfo file = DocumentFile(document);
    // Example: a document at C:/data/radio.L46 starts dialogs in C:/data.
    return file.filePath().isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
               : file.absolutePath();
}

// NAME.csv beside the document NAME.L46.
QString SuggestedCsv(const CPL46Doc& document) {
    const QFileInfo file = DocumentFile(document);
    // completeBaseName keeps everything before the last dot, so radio.v2.L46 suggests
    // radio.v2.csv; an unsaved document suggests channels.csv.
    const QString name =
        file.filePath().isEmpty() ? QStringLiteral("channels") : file.completeBaseName();
    return QDir(DocumentFolder(document)).filePath(name + QStringLiteral(".csv"));
}

QString Shown(const QString& path) {
    return QDir::toNativeSeparators(path);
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
                                  QStringLiteral("csv"), SuggestedCsv(m_document), &chosen});
    if (path.isEmpty()) {
        return;
    }
    const HImageModel& model = m_document.Model();
    const std::string csv =
        chosen == kChirpFilter ? HChirpCsv::Export(model) : HChannelCsv::Export(model);
    // The span only views the string's bytes, so csv must stay alive until Write returns.
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size());
    // Any result other than kOk gets the same message.
    if (HAtomicFileWriter().Write(path.toStdString(), bytes) != HAtomicFileWriter::kOk) {
        Tell(m_window,
             QStringLiteral("The CSV file could not be written:\n%1\nChoose a folder you may "
                            "write to.")
                 .arg(Shown(path)),
             HUserPrompt::Icon::Error);
        return;
    }
    // One record a line after the header; names hold no line breaks.
    const auto channels = std::count(csv.begin(), csv.end(), '\n') - 1;
    m_window.ShowStatus(
        QStringLiteral("Exported %1 channels to %2").arg(channels).arg(Shown(path)));
}

void HExchangeCommands::ImportCsv() {
    m_window.CommitShownPage();
    const QString path = HUserPrompt::Current().OpenFileName(
        m_window.DialogParent(), {kCsvFilter, QStringLiteral("csv"), DocumentFolder(m_document)});
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(m_window,
             QStringLiteral("The CSV file could not be opened:\n%1\nCheck that it is there and "
                            "that you may read it, then import it again.")
                 .arg(Shown(path)),
             HUserPrompt::Icon::Error);
        return;
    }
    const QByteArray bytes = file.readAll();
    // The view points into bytes, which lives to the end of the method.
    const std::string_view csv(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The import writes into this copy, so any rejected import leaves the document as it was.
    HImageBytes image = m_document.Encode();
    HImportOutcome outcome;
    // The first pass skips nothing: false means every row must be acceptable.
    bool imported = HCsvImport::Import(csv, image, false, outcome);
    // A second pass is offered only when the problems are all invalid rows and the user answers
    // Yes; that pass, with true, leaves those rows out.
    if (!imported && outcome.OnlyInvalidRows() && AskToSkip(m_window, Shown(path), outcome)) {
        imported = HCsvImport::Import(csv, image, true, outcome);
    }
    // Also reached when the user declines to skip the invalid rows.
    if (!imported) {
        Tell(m_window,
             QStringLiteral("Nothing was imported from %1:").arg(Shown(path)) +
                 Lines(outcome.problems) +
                 QStringLiteral("\nCorrect these lines in the file, then import it again."),
             HUserPrompt::Icon::Error);
        return;
    }
    // Notices do not stop the import; they are shown and the import goes on.
    if (!outcome.notices.empty()) {
        Tell(m_window,
             QStringLiteral("Imported from %1, with notes:").arg(Shown(path)) +
                 Lines(outcome.notices),
             HUserPrompt::Icon::Information);
    }
    // The changes are counted before Restore, since afterwards the document and the image would be
    // equal and the count would be zero.
    const std::size_t changed = HImageDiff::Changes(m_document.Encode(), image).size();
    m_document.Restore(image);
    // Named before the pages are shown afresh: the page shown again would take
    // the import in as an edit of its own.
    m_window.RecordEdit("Import CSV");
    m_window.UpdateAllViews();
    const QString settings =
        changed == 1 ? QStringLiteral("1 setting") : QStringLiteral("%1 settings").arg(changed);
    m_window.ShowStatus(QStringLiteral("Imported %1: %2 changed").arg(Shown(path), settings));
}

void HExchangeCommands::CompareWith() {
    m_window.CommitShownPage();
    const QString path = HUserPrompt::Current().OpenFileName(
        m_window.DialogParent(),
        {HPromptBridge::kDataFileFilter, QStringLiteral("L46"), DocumentFolder(m_document)});
    // A cancelled dialog or a file the document refuses ends the command without a message of its
    // own here.
    if (path.isEmpty() || !m_document.CheckBeforeOpen(path.toStdString())) {
        return;
    }
    HImageBytes other{};
    // Any count other than kImageSize, a short file or a failed read, is reported as not read
    // whole.
    if (HDataFile::ReadImage(path.toStdString(), other) != kImageSize) {
        Tell(m_window,
             QStringLiteral("%1 could not be read whole.\nCheck that the file is complete, or "
                            "choose another data file.")
                 .arg(Shown(path)),
             HUserPrompt::Icon::Error);
        return;
    }
    // The document's image is the first argument, the chosen file's the second.
    const std::vector<HSettingChange> changes = HImageDiff::Changes(m_document.Encode(), other);
    if (changes.empty()) {
        Tell(m_window,
             QStringLiteral("%1 holds the same settings as this document.").arg(Shown(path)),
             HUserPrompt::Icon::Information);
        return;
    }
    // The title carries only the file name; the full native path is passed separately.
    HCompareDialog::Open(changes, QStringLiteral("Compare With %1").arg(QFileInfo(path).fileName()),
                         Shown(path), m_window.DialogParent());
}
