#include "shell/CPL46App.h"

#include "comm/HThreadKeeper.h"
#include "comm/HWorker.h"
#include "document/CPL46Doc.h"
#include "log/HLogPrint.h"
#include "platform/HProgramPlaces.h"
#include "settings/HCommandLine.h"
#include "settings/HRecentFileList.h"
#include "shell/CMainFrame.h"
#include "shell/HSingleInstance.h"
#include "shell/PasswordDialog.h"

#include <QCoreApplication>

CPL46App::CPL46App(const QStringList& arguments, QObject* parent)
    : QObject(parent), m_arguments(arguments), m_instanceName(HSingleInstance::DefaultName()) {}

CPL46App::~CPL46App() {
    ExitInstance();
}

bool CPL46App::InitInstance() {
    LogBegin();

    m_instance = std::make_unique<HSingleInstance>(m_instanceName);
    if (!m_instance->Claim()) {
        return false;
    }

    // From the build folder the settings and default files live in the
    // directory the program was started from; installed, in the per-user places.
    const HProgramPlaces places(QCoreApplication::applicationDirPath().toStdString());
    std::error_code error;
    std::filesystem::path settingsFolder = places.SettingsFolder();
    if (settingsFolder.empty()) {
        settingsFolder = std::filesystem::current_path(error);
    } else {
        std::filesystem::create_directories(settingsFolder, error);
    }
    m_settings.IniPath = settingsFolder / HAppSettings::kFileName;
    m_settings.Load();

    std::vector<std::string> arguments;
    for (const QString& argument : m_arguments) {
        arguments.push_back(argument.toStdString());
    }
    const HCommandLine commandLine(arguments);
    m_settings.MMode = CheckMMode(commandLine.AsksForMMode());

    m_document = std::make_unique<CPL46Doc>(m_prompts, places.ProgramDir(), places.DataFolder());
    OpenFirstDocument(commandLine.FileName());

    m_frame = std::make_unique<CMainFrame>(m_settings, *m_document);
    m_prompts.SetParent(m_frame.get());
    if (!commandLine.FileName().empty() &&
        m_document->CurrentFilePath() == commandLine.FileName()) {
        m_frame->AddRecentFile(commandLine.FileName());
    }
    connect(m_instance.get(), &HSingleInstance::activationRequested, m_frame.get(),
            &CMainFrame::BringToFront);
    m_frame->show();
    return true;
}

int CPL46App::ExitInstance() {
    if (m_exited) {
        return 0;
    }
    m_exited = true;
    m_frame.reset();
    m_document.reset();
    // A transfer stopped by the quit may still hang in a read of the line; it
    // ends within the line's time-out and closes the port. The program waits
    // for it rather than end under it.
    HThreadKeeper::Instance().WaitUntilEmpty(HWorker::kStopTimeout);
    m_instance.reset();
    LogEnd();
    return 0;
}

bool CPL46App::CheckMMode(bool flag) {
    if (!flag) {
        return false;
    }
    PasswordDialog dialog;
    return dialog.exec() == QDialog::Accepted &&
           HCommandLine::IsAccessCode(dialog.Text().toStdString());
}

void CPL46App::OpenFirstDocument(const std::string& fileName) {
    if (fileName.empty()) {
        m_document->BuildDocument(HRadioModels::Default().type);
        return;
    }
    // A file named on the command line gets the checks of File Open. When it
    // is refused the program still starts, with a new document.
    if (m_document->CheckBeforeOpen(fileName)) {
        m_document->LoadFile(fileName);
        return;
    }
    m_document->BuildDocument(HRadioModels::Default().type);
}
