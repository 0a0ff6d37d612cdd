#include "render/HReportPdf.h"

#include "document/HSaveFailure.h"
#include "platform/HAtomicFileWriter.h"
#include "render/HReportJob.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>

namespace {

// QGuiApplication keeps references to its arguments for its whole life.
int g_argc = 1;
char g_program[] = "pl46";
char* g_argv[] = {g_program, nullptr};

// The platform's notes on a session it was never meant for (no runtime
// folder, no screen) are no concern of a tool that writes a file; real
// failures come back as the write's result.
void DropNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// An application on the offscreen platform for the time of one write, when
// the program runs none of its own.
class OffscreenApplication {
  public:
    OffscreenApplication() {
        if (QCoreApplication::instance() != nullptr) {
            return;
        }
        // Fonts need a running application; a PDF needs no screen.
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
        m_previousHandler = qInstallMessageHandler(DropNotes);
        m_application = std::make_unique<QGuiApplication>(g_argc, g_argv);
    }
    ~OffscreenApplication() {
        if (m_application) {
            m_application.reset();
            qInstallMessageHandler(m_previousHandler);
        }
    }
    OffscreenApplication(const OffscreenApplication&) = delete;
    OffscreenApplication& operator=(const OffscreenApplication&) = delete;

  private:
    QtMessageHandler m_previousHandler = nullptr;
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace

std::string HReportPdf::Write(const HReportLayout& layout, const std::string& path, Paper paper) {
    const QPageSize size(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    return Write(layout, path,
                 QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter),
                 HReportJob::kAll, HReportJob::kAll);
}

std::string HReportPdf::Write(const HReportLayout& layout, const std::string& path,
                              const QPageLayout& pageLayout, int fromPage, int toPage) {
    const OffscreenApplication application;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return "no graphical application can run to draw the report";
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pageLayout);
        writer.setCreator(QStringLiteral("PL46"));
        writer.setTitle(QStringLiteral("PL46 report"));
        if (!HReportJob::Run(writer, layout, fromPage, toPage).ok) {
            return "the report could not be drawn";
        }
    } // the writer finishes the file when it goes
    const QByteArray& bytes = buffer.data();
    HAtomicFileWriter file;
    const auto result =
        file.Write(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size())));
    return result == HAtomicFileWriter::kOk ? std::string()
                                            : HSaveFailure::Message(file, result, path);
}
