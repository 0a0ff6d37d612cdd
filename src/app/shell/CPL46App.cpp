#include "shell/CPL46App.h"

#include "log/HLogPrint.h"
#include "session/HCommandLine.h"
#include "shell/CMainFrame.h"
#include "shell/HSingleInstance.h"
#include "shell/PasswordDialog.h"

#include <QDir>

CPL46App::CPL46App(const QStringList& arguments, HPageDataSource& source, QObject* parent)
    : QObject(parent), m_arguments(arguments), m_source(source),
      m_instanceName(HSingleInstance::DefaultName()) {}

CPL46App::~CPL46App() {
    ExitInstance();
}

bool CPL46App::InitInstance() {
    LogBegin();

    m_instance = std::make_unique<HSingleInstance>(m_instanceName);
    if (!m_instance->Claim()) {
        return false;
    }

    // The settings file lives in the directory the program was started from.
    m_settings.IniPath =
        QDir::current().filePath(QString::fromLatin1(HAppSettings::kFileName)).toStdString();
    m_settings.LoadSerial();

    std::vector<std::string> arguments;
    for (const QString& argument : m_arguments) {
        arguments.push_back(argument.toStdString());
    }
    const HCommandLine commandLine(arguments);
    m_settings.MMode = CheckMMode(commandLine.AsksForMMode());

    m_frame = std::make_unique<CMainFrame>(m_settings, m_source);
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
