#pragma once

#include "shell/HHelpRequest.h"

#include <QDialog>

class QLabel;

// The about box: program version, model line, maker, legal notice and region.
class AboutDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

  public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // "PL46 Ver<version>w".
    static QString VersionLine();
    QString ShownVersionLine() const;

  signals:
    void helpRequested(const HHelpRequest& request);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* m_version;
};
