#pragma once

#include "comm/HCloneTiming.h"
#include "comm/HCommObserver.h"
#include "comm/HCommParam.h"
#include "comm/HImageBackup.h"
#include "comm/HTransferDirection.h"
#include "comm/HTransferWorker.h"

#include <QDialog>
#include <QPixmap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The window of an upload or download: status text, progress bar, the radio
// and the computer either side of it (data moves left to right). The transfer
// runs on a worker thread (HTransferWorker) that owns its record, so this
// window keeps painting; it is modal and has no close box. Cancel, Escape or
// closing the window stops the transfer at the next block, which closes the
// port. While the radio is awaited the bar runs without an end and the
// seconds left are shown. It ends with one message box that tells the result,
// unless the caller tells a success itself. What the transfer leaves for the
// document is taken on this window's thread.
class HPL46CommunicationDialog final : public QDialog, private HCommObserver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPL46CommunicationDialog)

  public:
    explicit HPL46CommunicationDialog(HTransferDirection direction, QWidget* parent = nullptr);
    ~HPL46CommunicationDialog() override;

    // Shows the window, waits a moment so that it is painted, asks `prepare`
    // for the transfer's record (prepare may change the document's image:
    // nothing else runs meanwhile), runs the transfer and shows its result.
    // Returns once the user has acknowledged the result.
    void Run(const std::function<HCommParam()>& prepare);

    void SetTiming(const HCloneTiming& timing) { m_timing = timing; }
    void SetBackup(std::optional<HImageBackup> backup) { m_backup = std::move(backup); }
    // False: a transfer that succeeds ends without its message box, for a
    // caller that goes on and tells the result. Failures are always told.
    void SetReportSuccess(bool report) { m_reportSuccess = report; }

    QString ShownStatus() const;
    const QProgressBar* ProgressBar() const { return m_progress; }
    QPushButton* CancelButton() const { return m_cancel; }
    // "Waiting for the radio: 18 s left", or empty while the radio is not awaited.
    QString ShownWait() const;
    // The message the transfer ended with, as shown.
    const QString& ResultText() const { return m_result; }
    bool ResultIsError() const { return m_resultIsError; }
    HTransferOutcome Outcome() const { return m_outcome; }
    // The record's document image as the transfer left it; the radio's after
    // a completed upload.
    const HImageBytes& DocumentImage() const { return m_documentImage; }
    // The radio image as the transfer left it: after a completed download,
    // what was written.
    const HImageBytes& RadioImage() const { return m_radioImage; }

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // HCommObserver, called on the worker thread.
    void StatusText(const std::string& text) override;
    void ProgressRange(int low, int high) override;
    void ProgressPos(int position) override;
    void TransferFinished(const HCommParam& param, bool errorIcon) override;

    // What the window takes from the finished record.
    struct Result {
        QString text;
        bool errorIcon = false;
        HTransferOutcome outcome = HTransferOutcome::kNone;
        HImageBytes documentImage{};
        HImageBytes radioImage{};
    };

    void Start(const std::function<HCommParam()>& prepare);
    void Finish(const Result& result);
    void Cancel();
    void ShowStatus(const QString& text);
    void ShowWait();

    HTransferDirection m_direction;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QLabel* m_wait;
    QTimer* m_waitTimer;
    std::chrono::steady_clock::time_point m_waitEnd;
    // The range the transfer set, brought back when the radio has answered.
    int m_rangeLow = 0;
    int m_rangeHigh = 0;
    QPixmap m_left;
    QPixmap m_right;
    HCloneTiming m_timing;
    std::optional<HImageBackup> m_backup;
    std::string m_device;
    bool m_running = false;
    QString m_result;
    bool m_resultIsError = false;
    HTransferOutcome m_outcome = HTransferOutcome::kNone;
    HImageBytes m_documentImage{};
    HImageBytes m_radioImage{};
    bool m_reportSuccess = true;
    HTransferWorker::Handle m_worker; // last: ended first
};
