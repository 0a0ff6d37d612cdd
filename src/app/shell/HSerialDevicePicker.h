#pragma once

#include "comm/HSerialDevices.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Where the COM entries lead on systems without COM ports: shows the device a
// COM number stands for and lists the serial devices present, so that a cable
// with a name of its own (/dev/ttyUSB0) can be chosen in place of the COM port.
// The chosen device is shown in a field, where any other path can be typed.
class HSerialDevicePicker final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HSerialDevicePicker)

  public:
    using DeviceLister = std::function<std::vector<HSerialDevices::Device>()>;

    explicit HSerialDevicePicker(DeviceLister lister, QWidget* parent = nullptr);
    ~HSerialDevicePicker() override;

    // The COM port chosen above; the first row follows it.
    void SetComPort(int portNumber);
    // Selects the row of a device path (or of its stable link); empty selects
    // the COM port's row. A device not present gets a row of its own.
    void SelectDevice(const std::string& path);
    // What to open: empty for the COM port, else the chosen device, by its
    // stable /dev/serial/by-id link where it has one.
    std::string ChosenDevice() const;

    // Reads the devices present again, keeping the choice.
    void Refresh();

    QTreeWidget* List() const { return m_list; }
    QLineEdit* PathField() const { return m_path; }
    QPushButton* RefreshButton() const { return m_refresh; }
    QString PortDeviceText() const;

  private:
    QTreeWidgetItem* AddDeviceRow(const HSerialDevices::Device& device, bool present);
    QTreeWidgetItem* RowOf(const QString& path) const;
    void OnRowChosen(QTreeWidgetItem* row);
    void OnPathTyped(const QString& text);
    // A device present that is the COM port's own shows once, on the COM row.
    void HideTheComPortsDevice();

    DeviceLister m_lister;
    QTreeWidget* m_list;
    QTreeWidgetItem* m_comRow;
    QLineEdit* m_path;
    QPushButton* m_refresh;
    int m_comPort = 1;
};
