#include "shell/HSerialDevicePicker.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each device row keeps what is stored when it is chosen.
constexpr int kStoredPathRole = Qt::UserRole;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

HSerialDevicePicker::HSerialDevicePicker(DeviceLister lister, QWidget* parent)
    : QWidget(parent), m_lister(std::move(lister)), m_list(new QTreeWidget(this)),
      m_comRow(new QTreeWidgetItem(m_list)) {
    setObjectName(QStringLiteral("serialDevicePicker"));
    m_list->setObjectName(QStringLiteral("deviceList"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Device"), QStringLiteral("Description")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumHeight(120);
    m_comRow->setData(0, kStoredPathRole, QString());

    auto* refresh = new QPushButton(QStringLiteral("&Refresh"), this);
    refresh->setAutoDefault(false);
    connect(refresh, &QPushButton::clicked, this, &HSerialDevicePicker::Refresh);

    auto* note = new QLabel(QStringLiteral("Choose the COM port's device, or a device present on "
                                           "this computer:"),
                            this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
    layout->addWidget(m_list);
    layout->addWidget(refresh, 0, Qt::AlignRight);

    SetComPort(1);
    Refresh();
    m_list->setCurrentItem(m_comRow);
}

HSerialDevicePicker::~HSerialDevicePicker() = default;

void HSerialDevicePicker::SetComPort(int portNumber) {
    m_comPort = portNumber;
    m_comRow->setText(0, PortDeviceText());
    m_comRow->setText(1, QStringLiteral("the device of COM %1").arg(portNumber));
}

QString HSerialDevicePicker::PortDeviceText() const {
    return FromStd(HSerialDevices::PortDevicePath(m_comPort));
}

void HSerialDevicePicker::SelectDevice(const std::string& path) {
    if (path.empty()) {
        m_list->setCurrentItem(m_comRow);
        return;
    }
    const QString wanted = FromStd(path);
    for (int i = 1; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (row->data(0, kStoredPathRole).toString() == wanted || row->text(0) == wanted) {
            m_list->setCurrentItem(row);
            return;
        }
    }
    m_list->setCurrentItem(AddDeviceRow({path, {}, {}}, false));
}

std::string HSerialDevicePicker::ChosenDevice() const {
    const QTreeWidgetItem* row = m_list->currentItem();
    return row == nullptr ? std::string() : row->data(0, kStoredPathRole).toString().toStdString();
}

void HSerialDevicePicker::Refresh() {
    const std::string chosen = ChosenDevice();
    while (m_list->topLevelItemCount() > 1) {
        delete m_list->takeTopLevelItem(1);
    }
    for (const HSerialDevices::Device& device : m_lister()) {
        AddDeviceRow(device, true);
    }
    SelectDevice(chosen);
}

QTreeWidgetItem* HSerialDevicePicker::AddDeviceRow(const HSerialDevices::Device& device,
                                                   bool present) {
    auto* row = new QTreeWidgetItem(m_list);
    row->setText(0, FromStd(device.path));
    row->setText(1, present ? FromStd(device.description) : QStringLiteral("(not present)"));
    const std::string stored = device.stableLink.empty() ? device.path : device.stableLink;
    row->setData(0, kStoredPathRole, FromStd(stored));
    if (!device.stableLink.empty()) {
        row->setToolTip(0, QStringLiteral("Kept as %1, which stays the same when the cable is "
                                          "plugged into another USB port")
                               .arg(FromStd(device.stableLink)));
    }
    return row;
}
