#pragma once

#include "session/HAppSettings.h"

#include <QObject>
#include <QStringList>
#include <memory>

class CMainFrame;
class HPageDataSource;
class HSingleInstance;

// Starts and stops the program: log, single instance, settings, the M mode and
// the main window.
class CPL46App final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CPL46App)

  public:
    // arguments: everything after the program name.
    CPL46App(const QStringList& arguments, HPageDataSource& source, QObject* parent = nullptr);
    ~CPL46App() override;

    // Tests run several copies in one process under names of their own.
    void SetInstanceName(const QString& name) { m_instanceName = name; }

    // The start-up sequence; false ends the process (another copy runs).
    bool InitInstance();
    // Closes the main window (which writes its settings) and ends the log.
    int ExitInstance();

    // Asks for the access code when flag is set; true only for the right code.
    bool CheckMMode(bool flag);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    HAppSettings& Settings() { return m_settings; }

  private:
    QStringList m_arguments;
    HPageDataSource& m_source;
    QString m_instanceName;
    HAppSettings m_settings;
    std::unique_ptr<HSingleInstance> m_instance;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_exited = false;
};
