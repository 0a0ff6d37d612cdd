/*
 * Run shows the dialog modally, and after a short delay Start asks `prepare` for the record,
 * builds the HPL46Communication and hands both to HTransferWorker. The worker thread calls the
 * observer methods, and each only queues work onto this object's thread. There the status, wait
 * countdown and progress bar are updated. TransferFinished copies what is needed into a Result for
 * Finish, which stores it, may show one message, clears m_running and accepts, ending exec. While
 * m_running is set, Cancel, Escape and closing only request a cancel.
 */
#include "transfer/HPL46CommunicationDialog.h"

#include "comm/HPL46Communication.h"
#include "comm/HPortAdvice.h"
#include "comm/HSerialDevices.h"
#include "comm/HTransferMessage.h"
#include "prompt/HUserPrompt.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 200;
// The window shows before the document is encoded and the line opened.
constexpr int kStartDelayMs = 100;

QPixmap Picture(const QString& name) {
    QPixmap picture(QStringLiteral(":/pictures/") + name);
    // White is the background of the artwork.
    picture.setMask(picture.createMaskFromColor(Qt::white, Qt::MaskInColor));
    return picture;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close or other buttons.
HPL46CommunicationDialog::HPL46CommunicationDialog(int direction, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_direction(direction), m_status(new QLabel(this)), m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)), m_wait(new QLabel(this)),
      m_waitTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("transferDialog"));
    const bool upload = direction == HPL46Communication::kUpload;
    setWindowTitle(upload ? QStringLiteral("Upload") : QStringLiteral("Download"));
    setModal(true);
    setFixedSize(kWidth, kHeight);

    m_status->setObjectName(QStringLiteral("statusText"));
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont statusFont = m_status->font();
    statusFont.setPointSizeF(statusFont.pointSizeF() * 1.1);
    m_status->setFont(statusFont);
    // A 0..0 range makes the bar run with no end until ProgressRange supplies the real one.
    m_progress->setRange(0, 0);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(QStringLiteral("Blocks transferred"));
    m_cancel->setObjectName(QStringLiteral("cancelTransfer"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &HPL46CommunicationDialog::Cancel);
    m_wait->setObjectName(QStringLiteral("waitText"));
    m_wait->setAlignment(Qt::AlignCenter);
    m_waitTimer->setInterval(1000);
    connect(m_waitTimer, &QTimer::timeout, this, &HPL46CommunicationDialog::ShowWait);

    const QPixmap radio = Picture(QStringLiteral("radio.png"));
    const QPixmap computer = Picture(QStringLiteral("computer.png"));
    // An upload draws the radio on the left and the computer on the right, following the data from
    // left to right. A download swaps them.
    m_left = upload ? radio : computer;
    m_right = upload ? computer : radio;
}

HPL46CommunicationDialog::~HPL46CommunicationDialog() {
    // Detaches this window from a transfer that may still run, before any
    // part of the window is gone.
    m_worker.reset();
}

void HPL46CommunicationDialog::Run(const std::function<HCommParam()>& prepare) {
    m_running = true;
    // The single shot is queued before exec, so it fires inside the dialog's own loop once the
    // window has had time to paint. exec returns when Finish accepts.
    QTimer::singleShot(kStartDelayMs, this, [this, prepare] { Start(prepare); });
    exec();
}

void HPL46CommunicationDialog::Start(const std::function<HCommParam()>& prepare) {
    HCommParam record = prepare();
    // An empty devicePath means the COM port, whose device is looked up by number. m_device is the
    // device named in the final message.
    m_device = record.devicePath.empty() ? HSerialDevices::PortDevicePath(record.portNumber)
                                         : record.devicePath;
    auto transfer = std::make_unique<HPL46Communication>(m_direction);
    transfer->SetTiming(m_timing);
    transfer->SetBackup(m_backup);
    // The observer is set before the worker starts, so this window hears every report from the
    // first status on.
    transfer->SetObserver(this);
    m_worker = HTransferWorker::Start(std::move(transfer), std::move(record));
}

QString HPL46CommunicationDialog::ShownStatus() const {
    return m_status->text();
}

QString HPL46CommunicationDialog::ShownWait() const {
    return m_wait->text();
}

void HPL46CommunicationDialog::reject() {
    // Escape stops a running transfer the way Cancel does; the window stays
    // until the transfer has stopped and said so.
    if (m_running) {
        Cancel();
    } else {
        QDialog::reject();
    }
}

void HPL46CommunicationDialog::Cancel() {
    // A disabled button marks a cancel already asked for, so further presses do nothing.
    // ShowStatus also reads it to keep the stopping text on screen.
    if (!m_running || !m_cancel->isEnabled()) {
        return;
    }
    if (m_worker) {
        m_worker->Transfer().RequestCancel();
    }
    m_cancel->setEnabled(false);
    m_status->setText(QStringLiteral("Stopping at the next block..."));
}

void HPL46CommunicationDialog::closeEvent(QCloseEvent* event) {
    // Closing the window asks what Cancel asks; the window goes once the
    // transfer has stopped and said how far it got.
    if (m_running) {
        Cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void HPL46CommunicationDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int barY = height() * 3 / 5;
    // At the fixed 500×200 size, barY is 120. The bar spans x 130 to 370 at y 110, the wait text
    // sits just below it at y 132, and the status fills the space above the pictures.
    m_status->setGeometry(20, 16, w - 40, barY - m_left.height() / 2 - 24);
    m_progress->setGeometry(w / 2 - 120, barY - 10, 240, 20);
    m_wait->setGeometry(w / 2 - 120, barY + 12, 240, 20);
    const QSize button = m_cancel->sizeHint();
    m_cancel->setGeometry(w / 2 - button.width() / 2, height() - button.height() - 10,
                          button.width(), button.height());
}

void HPL46CommunicationDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int w = width();
    // The pictures are centred on barY. The left one is drawn at x 30 and the right one at x 375,
    // on either side of the bar at 130 to 370.
    const int top = height() * 3 / 5 - m_left.height() / 2;
    painter.drawPixmap(w / 2 - 220, top, m_left);
    painter.drawPixmap(w / 2 + 125, top, m_right);
}

void HPL46CommunicationDialog::StatusText(const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // The text is copied into the lambda and shown later on the window's thread, since the
    // worker's string belongs to the worker.
    QMetaObject::invokeMethod(
        this, [this, shown] { ShowStatus(shown); }, Qt::QueuedConnection);
}

void HPL46CommunicationDialog::ProgressRange(int low, int high) {
    QMetaObject::invokeMethod(
        this,
        [this, low, high] {
            m_rangeLow = low;
            m_rangeHigh = high;
            // During the switch-on wait the bar stays without an end; the saved range is applied
            // when the wait ends.
            if (!m_waitTimer->isActive()) {
                m_progress->setRange(low, high);
            }
        },
        Qt::QueuedConnection);
}

void HPL46CommunicationDialog::ProgressPos(int position) {
    QMetaObject::invokeMethod(
        this, [this, position] { m_progress->setValue(position); }, Qt::QueuedConnection);
}

void HPL46CommunicationDialog::TransferFinished(const HCommParam& param, bool errorIcon) {
    // The record belongs to the worker: copy what this window needs now.
    HTransferMessage::Outcome outcome;
    outcome.result = param.outcome;
    outcome.errorIcon = errorIcon;
    outcome.download = m_direction == HPL46Communication::kDownload;
    outcome.device = m_device;
    outcome.backupPath = param.backupPath;
    outcome.backupFolder = param.backupFolder;
    outcome.writeBegun = param.writeBegun;
    // Blocks are counted as written only once writing has begun, otherwise 0.
    outcome.blocksWritten = param.writeBegun ? param.blockCounter : 0;
    Result result;
    result.text = QString::fromStdString(HTransferMessage::Compose(outcome, &HPortAdvice::Explain));
    result.errorIcon = errorIcon;
    result.outcome = param.outcome;
    result.documentImage = param.documentImage;
    result.radioImage = param.radioImage;
    QMetaObject::invokeMethod(
        this, [this, result] { Finish(result); }, Qt::QueuedConnection);
}

void HPL46CommunicationDialog::ShowStatus(const QString& text) {
    // A cancel under way keeps saying so.
    if (m_cancel->isEnabled()) {
        m_status->setText(text);
    }
    // The switch-on status starts the countdown, with a deadline of now plus SwitchOnWait and a
    // tick each second. Any other status stops it, clears the text and restores the saved range.
    const bool awaiting = text == QLatin1String(HPlCommonCommunication::kStatusSwitchOn);
    if (awaiting && !m_waitTimer->isActive()) {
        m_waitEnd = std::chrono::steady_clock::now() + HPlCommonCommunication::SwitchOnWait();
        m_progress->setRange(0, 0);
        m_waitTimer->start();
        ShowWait();
    } else if (!awaiting && m_waitTimer->isActive()) {
        m_waitTimer->stop();
        m_wait->clear();
        m_progress->setRange(m_rangeLow, m_rangeHigh);
    }
}

void HPL46CommunicationDialog::ShowWait() {
    using namespace std::chrono;
    // Adding 999 ms before cutting to whole seconds rounds up, so 17.2 s left shows as 18. Past
    // the deadline, the count is held at 0.
    const auto left = duration_cast<seconds>(m_waitEnd - steady_clock::now() + milliseconds(999));
    m_wait->setText(
        QStringLiteral("Waiting for the radio: %1 s left").arg(std::max<qint64>(0, left.count())));
}

void HPL46CommunicationDialog::Finish(const Result& result) {
    m_waitTimer->stop();
    m_wait->clear();
    m_result = result.text;
    m_resultIsError = result.errorIcon;
    m_outcome = result.outcome;
    m_documentImage = result.documentImage;
    m_radioImage = result.radioImage;
    if (TransferSucceeded(m_outcome)) {
        // Every block went: the bar says so before the message does.
        m_progress->setRange(m_rangeLow, m_rangeHigh);
        m_progress->setValue(m_progress->maximum());
    }
    // A failure is always told, and a success only when m_reportSuccess is set. The icon is
    // Warning for a cancel, Error when errorIcon is set, and none otherwise.
    if (m_reportSuccess || !TransferSucceeded(m_outcome)) {
        // The user's own Cancel is no error, though it may leave the radio half written.
        const HUserPrompt::Icon icon = m_outcome == HTransferOutcome::kCancelled
                                           ? HUserPrompt::Icon::Warning
                                       : m_resultIsError ? HUserPrompt::Icon::Error
                                                         : HUserPrompt::Icon::None;
        HUserPrompt::Current().Message(this, m_result, icon, HUserPrompt::Buttons::Ok);
    }
    // m_running is cleared before accept, so Escape and close no longer turn into a cancel
    // request.
    m_running = false;
    accept();
}
