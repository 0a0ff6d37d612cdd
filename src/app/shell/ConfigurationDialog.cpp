/*
 * Edits the program's connection settings in a modal dialog. The KLI-30 box writes PortType as
 * soon as it is clicked, while COM port, baud rate, verify and device path reach the settings only
 * in accept(). Each combo box item carries its port number or rate as item data, and accept()
 * reads that data back. Off Windows, a serial device picker follows the chosen COM port. Enter
 * acts only on the OK and Cancel buttons, and plain F1 asks for the Configuration help topic
 * through helpRequested.
 */
#include "shell/ConfigurationDialog.h"

#include "comm/HBaudRates.h"
#include "prompt/HScreenFit.h"
#include "settings/HAppSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

// The returned function asks the system each time it is called. The constructor calls it once to
// name the ports, and off Windows the same function is handed on to the device picker.
HSerialDevicePicker::DeviceLister ConfigurationDialog::DefaultLister() {
    return [] { return HSerialDevices::ListDevices(); };
}

ConfigurationDialog::ConfigurationDialog(HAppSettings& settings, QWidget* parent,
                                         HSerialDevicePicker::DeviceLister lister)
    : QDialog(parent), m_settings(settings), m_usb(new QCheckBox(QStringLiteral("&KLI-30"), this)),
      m_comPorts(new QComboBox(this)), m_baudRates(new QComboBox(this)),
      m_verify(new QCheckBox(QStringLiteral("&Verify after writing"), this)) {
    setObjectName(QStringLiteral("configurationDialog"));
    setWindowTitle(QStringLiteral("Configuration"));

    m_usb->setChecked(m_settings.PortType == 1);
    connect(m_usb, &QCheckBox::clicked, this,
            [this] { m_settings.PortType = m_usb->checkState() == Qt::Checked ? 1 : 0; });

    // Ports with a device present come first, named with what the system says
    // of them; then every other port, each once.
    const std::vector<HSerialDevices::Device> present = lister();
    // Indexed by port number from 1 to kComPortCount, so slot 0 stays unused. For example, a
    // device at PortDevicePath(3) adds "COM 3 - <description>" with data 3 and sets listed[3], so
    // the second loop does not add COM 3 again.
    std::vector<bool> listed(kComPortCount + 1, false);
    for (int port = 1; port <= kComPortCount; ++port) {
        for (const HSerialDevices::Device& device : present) {
            if (device.path == HSerialDevices::PortDevicePath(port)) {
                // With no description the device path names the port instead.
                m_comPorts->addItem(QStringLiteral("COM %1 - %2")
                                        .arg(port)
                                        .arg(QString::fromStdString(device.description.empty()
                                                                        ? device.path
                                                                        : device.description)),
                                    port);
                listed[static_cast<std::size_t>(port)] = true;
            }
        }
    }
    for (int port = 1; port <= kComPortCount; ++port) {
        if (!listed[static_cast<std::size_t>(port)]) {
            m_comPorts->addItem(QStringLiteral("COM %1").arg(port), port);
        }
    }
    // A saved port that has no item, such as 0 or one past kComPortCount, selects COM 1 wherever
    // it ended up in the list.
    const int portIndex = m_comPorts->findData(m_settings.ComPort);
    m_comPorts->setCurrentIndex(portIndex < 0 ? m_comPorts->findData(1) : portIndex);
    // A list that opens no higher than its own sixteen rows, at any style.
    m_comPorts->setMaxVisibleItems(16);
    // With combobox-popup set to 0 the popup is a plain list that keeps to setMaxVisibleItems,
    // instead of the style's own popup.
    m_comPorts->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));

    for (int rate : HBaudRates::Supported()) {
        m_baudRates->addItem(QString::number(rate), rate);
    }
    const int rateIndex = m_baudRates->findData(m_settings.BaudRate);
    // An unsupported saved rate selects the first supported rate.
    m_baudRates->setCurrentIndex(rateIndex < 0 ? 0 : rateIndex);

    auto* group = new QGroupBox(QStringLiteral("Select COM Port"), this);
    auto* form = new QFormLayout(group);
    form->addRow(m_usb);
    form->addRow(QStringLiteral("&COM Port"), m_comPorts);
    form->addRow(QStringLiteral("&BaudRate"), m_baudRates);

    m_verify->setObjectName(QStringLiteral("verifyDownload"));
    m_verify->setChecked(m_settings.VerifyDownload);
    m_verify->setToolTip(QStringLiteral("After a download, read the radio back (switch it off and "
                                        "on again when asked) and compare it with what was "
                                        "written"));
    auto* downloadGroup = new QGroupBox(QStringLiteral("Download"), this);
    auto* downloadLayout = new QVBoxLayout(downloadGroup);
    downloadLayout->addWidget(m_verify);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    // A default button only matters through keyPressEvent, which lets Enter through only when
    // focus is on OK or Cancel.
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConfigurationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConfigurationDialog::reject);

    // The settings scroll where the screen is too small for them; the
    // buttons stay in reach below them.
    auto* settingsPane = new QWidget;
    auto* paneLayout = new QVBoxLayout(settingsPane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(group);
    // Pairs next to each other in this vector become successive tab stops; widgets are appended in
    // the order they appear on screen.
    std::vector<QWidget*> tabOrder{m_usb, m_comPorts, m_baudRates};
#if !defined(Q_OS_WIN)
    auto* deviceGroup = new QGroupBox(QStringLiteral("Serial device"), settingsPane);
    m_devices = new HSerialDevicePicker(std::move(lister), deviceGroup);
    // The picker starts on the port the combo box settled on, and the connection below keeps it in
    // step as the port changes.
    m_devices->SetComPort(m_comPorts->currentData().toInt());
    m_devices->SelectDevice(m_settings.DevicePath);
    connect(m_comPorts, &QComboBox::currentIndexChanged, m_devices,
            [this] { m_devices->SetComPort(m_comPorts->currentData().toInt()); });
    auto* deviceLayout = new QVBoxLayout(deviceGroup);
    deviceLayout->addWidget(m_devices);
    paneLayout->addWidget(deviceGroup);
    tabOrder.insert(tabOrder.end(),
                    {m_devices->List(), m_devices->PathField(), m_devices->RefreshButton()});
#endif
    paneLayout->addWidget(downloadGroup);
    paneLayout->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without NoFocus, Tab would stop on the scroll area between the fields.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(settingsPane);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    // The keyboard goes as the eye does: down the groups, then to the buttons.
    tabOrder.insert(tabOrder.end(), {m_verify, m_ok, m_cancel});
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    // The pane's natural size plus the dialog margins, the button row and the spacing above it is
    // the size that needs no scrolling.
    const QMargins margins = layout->contentsMargins();
    HScreenFit::Size(this, settingsPane->sizeHint() +
                               QSize(margins.left() + margins.right(),
                                     buttons->sizeHint().height() + layout->spacing() +
                                         margins.top() + margins.bottom()));
}

ConfigurationDialog::~ConfigurationDialog() = default;

void ConfigurationDialog::accept() {
    m_settings.ComPort = m_comPorts->currentData().toInt();
    m_settings.BaudRate = m_baudRates->currentData().toInt();
    m_settings.VerifyDownload = m_verify->isChecked();
    // m_devices is only made off Windows, so there DevicePath keeps its saved value.
    if (m_devices != nullptr) {
        m_settings.DevicePath = m_devices->ChosenDevice();
    }
    QDialog::accept();
}

void ConfigurationDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter closes the dialog only from its OK or Cancel button.
    if (enter && focusWidget() != m_ok && focusWidget() != m_cancel) {
        // Accepting the event keeps QDialog from pressing the default button.
        event->accept();
        return;
    }
    // Only F1 with no modifier asks for help; F1 with a modifier goes on to QDialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HHelpRequest::Topic(HHelpRequest::kConfiguration));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
