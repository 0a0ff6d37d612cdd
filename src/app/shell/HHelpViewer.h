#pragma once

#include "shell/HHelpRequest.h"

#include <QWidget>

class QTextBrowser;

// Our help window: shows the help pages shipped with the program, opened at
// their contents or at a topic by context number.
class HHelpViewer final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HHelpViewer)

  public:
    explicit HHelpViewer(QWidget* parent = nullptr);
    ~HHelpViewer() override;

    // Shows the window at the page of the request. Returns false for a context
    // number without a topic; the window then says so.
    bool Show(const HHelpRequest& request);

    // File name of the page shown, for example "index.html"; empty when the
    // last request named no topic.
    QString CurrentPage() const;

    // The page for a context number; empty when there is none.
    static QString PageOf(int context);

  private:
    QTextBrowser* m_browser;
};
