#include "render/HReportPdf.h"

#include "render/HReportJob.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>
#include <memory>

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
    const OffscreenApplication application;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return "no graphical application can run to draw the report";
    }
    QPdfWriter writer(QFile::decodeName(path.c_str()));
    const QPageSize size(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    writer.setPageLayout(
        QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("PL46"));
    writer.setTitle(QStringLiteral("PL46 report"));

    const HReportJob::Result result = HReportJob::Run(writer, layout);
    if (!result.ok) {
        return "cannot write the PDF file " + path +
               "; check that its folder exists and can be written to";
    }
    return {};
}
