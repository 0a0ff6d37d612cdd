#include "shell/ConfigurationDialog.h"

#include "comm/HBaudRates.h"
#include "settings/HAppSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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

    for (int port = 1; port <= kComPortCount; ++port) {
        m_comPorts->addItem(QStringLiteral("COM %1").arg(port));
    }
    const bool knownPort = m_settings.ComPort >= 1 && m_settings.ComPort <= kComPortCount;
    m_comPorts->setCurrentIndex(knownPort ? m_settings.ComPort - 1 : 0);
    m_comPorts->setMaxVisibleItems(16);

    for (int rate : HBaudRates::Supported()) {
        m_baudRates->addItem(QString::number(rate), rate);
    }
    const int rateIndex = m_baudRates->findData(m_settings.BaudRate);
    m_baudRates->setCurrentIndex(rateIndex < 0 ? 0 : rateIndex);

    auto* group = new QGroupBox(QStringLiteral("Select COM Port"), this);
    auto* form = new QFormLayout(group);
    form->addRow(m_usb);
    form->addRow(QStringLiteral("COM Port"), m_comPorts);
    form->addRow(QStringLiteral("BaudRate"), m_baudRates);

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
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &ConfigurationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ConfigurationDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
#if !defined(Q_OS_WIN)
    auto* deviceGroup = new QGroupBox(QStringLiteral("Serial device"), this);
    m_devices = new HSerialDevicePicker(std::move(lister), deviceGroup);
    m_devices->SetComPort(m_comPorts->currentIndex() + 1);
    m_devices->SelectDevice(m_settings.DevicePath);
    connect(m_comPorts, &QComboBox::currentIndexChanged, m_devices,
            [this](int index) { m_devices->SetComPort(index + 1); });
    auto* deviceLayout = new QVBoxLayout(deviceGroup);
    deviceLayout->addWidget(m_devices);
    layout->addWidget(deviceGroup);
#else
    static_cast<void>(lister);
#endif
    layout->addWidget(downloadGroup);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ConfigurationDialog::~ConfigurationDialog() = default;

void ConfigurationDialog::accept() {
    m_settings.ComPort = m_comPorts->currentIndex() + 1;
    m_settings.BaudRate = m_baudRates->currentData().toInt();
    m_settings.VerifyDownload = m_verify->isChecked();
    if (m_devices != nullptr) {
        m_settings.DevicePath = m_devices->ChosenDevice();
    }
    QDialog::accept();
}

void ConfigurationDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter closes the dialog only from its OK or Cancel button.
    if (enter && focusWidget() != m_ok && focusWidget() != m_cancel) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        emit helpRequested(HHelpRequest::Topic(HHelpRequest::kConfiguration));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
