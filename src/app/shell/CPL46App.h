#pragma once

#include "prompt/HPromptBridge.h"
#include "settings/HAppSettings.h"

#include <QObject>
#include <QStringList>
#include <memory>

class CMainFrame;
class CPL46Doc;
class HSingleInstance;

// Starts and stops the program: log, single instance, settings, the M mode, the
// document and the main window.
class CPL46App final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CPL46App)

  public:
    // arguments: everything after the program name.
    explicit CPL46App(const QStringList& arguments, QObject* parent = nullptr);
    ~CPL46App() override;

    // Tests run several copies in one process under names of their own.
    void SetInstanceName(const QString& name) { m_instanceName = name; }

    // The start-up sequence; false ends the process (another copy runs).
    bool InitInstance();
    // Closes the main window (which writes its settings), waits for a transfer
    // still stopping, and ends the log.
    int ExitInstance();

    // Asks for the access code when flag is set; true only for the right code.
    bool CheckMMode(bool flag);

    CMainFrame* MainFrame() const { return m_frame.get(); }
    CPL46Doc* Document() const { return m_document.get(); }
    HAppSettings& Settings() { return m_settings; }

  private:
    void OpenFirstDocument(const std::string& fileName);

    QStringList m_arguments;
    QString m_instanceName;
    HAppSettings m_settings;
    std::unique_ptr<HSingleInstance> m_instance;
    HPromptBridge m_prompts;
    std::unique_ptr<CPL46Doc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_exited = false;
};
