#pragma once

#include "shell/HHelpRequest.h"
#include "shell/HSerialDevicePicker.h"

#include <QDialog>

struct HAppSettings;
class QCheckBox;
class QComboBox;
class QPushButton;

// Chooses how the radio is reached: COM port, baud rate, and whether the
// KLI-30 USB interface is used; and whether a download is verified. The
// KLI-30 box takes effect on the click; the rest only on OK. Where COM ports are device files, it
// also shows which device a COM entry means and offers the serial devices present.
// Ports with a device present head the port list. The dialog fits the screen
// it opens on; its settings scroll where they must.
class ConfigurationDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfigurationDialog)

  public:
    static constexpr int kComPortCount = 256;

    // lister: the serial devices present (tests hand in their own).
    explicit ConfigurationDialog(HAppSettings& settings, QWidget* parent = nullptr,
                                 HSerialDevicePicker::DeviceLister lister = DefaultLister());
    static HSerialDevicePicker::DeviceLister DefaultLister();
    ~ConfigurationDialog() override;

    QCheckBox* UsbCheckBox() const { return m_usb; }
    QComboBox* ComPortList() const { return m_comPorts; }
    QComboBox* BaudRateList() const { return m_baudRates; }
    QCheckBox* VerifyCheckBox() const { return m_verify; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    // Null where COM ports are not device files (Windows).
    HSerialDevicePicker* DevicePicker() const { return m_devices; }

  signals:
    void helpRequested(const HHelpRequest& request);

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    HAppSettings& m_settings;
    QCheckBox* m_usb;
    QComboBox* m_comPorts;
    QComboBox* m_baudRates;
    QCheckBox* m_verify;
    HSerialDevicePicker* m_devices = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
