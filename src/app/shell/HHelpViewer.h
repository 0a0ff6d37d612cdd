#pragma once

#include "platform/HShippedFiles.h"
#include "shell/HHelpRequest.h"

#include <QDir>
#include <QWidget>

class QTextBrowser;

// Our help window: shows the help pages shipped with the program (the "help"
// folder the program's files hold), opened at their contents or at a topic by
// context number.
class HHelpViewer final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HHelpViewer)

  public:
    explicit HHelpViewer(QWidget* parent = nullptr,
                         const HShippedFiles& shipped = HShippedFiles::OfRunningProgram());
    ~HHelpViewer() override;

    // Shows the window at the page of the request. Returns false for a context
    // number without a topic, and when the help pages are missing; the window
    // then says so.
    bool Show(const HHelpRequest& request);

    // File name of the page shown, for example "index.html"; empty when the
    // last request named no topic.
    QString CurrentPage() const;

    // The page for a context number; empty when there is none.
    static QString PageOf(int context);
    // The help page of the page a page id shows.
    static QString PageOfPageId(int pageId);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowPage(const QString& page);
    void ShowMessage(const QString& html);

    QTextBrowser* m_browser;
    QDir m_folder;        // the help pages
    QStringList m_places; // where they were looked for; shown when missing
    bool m_found;
};
