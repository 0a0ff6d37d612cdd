/*
 * Builds a widget that pairs a list of serial devices with an editable path field. Row 0 is the
 * COM row, and its stored path is empty. Every Refresh rebuilds the rows from index 1 out of the
 * lister's result while list signals are blocked. A row whose device text equals the COM port's
 * device is hidden and folded into the COM row's description. Choosing a row copies its stored
 * path into the field, and typing in the field moves the current row without rewriting the text.
 * ChosenDevice reads the trimmed field.
 */
#include "shell/HSerialDevicePicker.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

namespace {

// Each device row keeps what is stored when it is chosen.
constexpr int kStoredPathRole = Qt::UserRole;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// AddCommand-free initializers still depend on order: m_comRow is made as a child of m_list, which
// works because m_list is declared, and so built, before m_comRow.
HSerialDevicePicker::HSerialDevicePicker(DeviceLister lister, QWidget* parent)
    : QWidget(parent), m_lister(std::move(lister)), m_list(new QTreeWidget(this)),
      m_comRow(new QTreeWidgetItem(m_list)), m_path(new QLineEdit(this)),
      m_refresh(new QPushButton(QStringLiteral("&Refresh"), this)) {
    setObjectName(QStringLiteral("serialDevicePicker"));
    m_list->setObjectName(QStringLiteral("deviceList"));
    m_list->setAccessibleName(QStringLiteral("Serial devices"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("Device"), QStringLiteral("Description")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumSize(400, 120);
    // The COM row stores an empty path. Choosing it empties the field, ChosenDevice then returns
    // empty, and RowOf maps empty back to this row.
    m_comRow->setData(0, kStoredPathRole, QString());
    m_path->setObjectName(QStringLiteral("devicePath"));
    m_path->setPlaceholderText(QStringLiteral("the COM port's device"));
    m_path->setClearButtonEnabled(true);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &HSerialDevicePicker::OnRowChosen);
    connect(m_path, &QLineEdit::textEdited, this, &HSerialDevicePicker::OnPathTyped);

    // Keeps Refresh from acting as an auto-default button when the picker sits in a dialog, so
    // Enter does not reread the devices.
    m_refresh->setAutoDefault(false);
    connect(m_refresh, &QPushButton::clicked, this, &HSerialDevicePicker::Refresh);

    auto* note = new QLabel(QStringLiteral("Choose the COM port's device, or a device present on "
                                           "this computer:"),
                            this);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
    layout->addWidget(m_list);
    auto* row = new QHBoxLayout;
    auto* pathLabel = new QLabel(QStringLiteral("&Device"), this);
    pathLabel->setBuddy(m_path);
    row->addWidget(pathLabel);
    row->addWidget(m_path, 1);
    row->addWidget(m_refresh);
    layout->addLayout(row);

    // At this point the field is still empty, so the Refresh below reads an empty choice and
    // SelectDevice("") ends on the COM row.
    SetComPort(1);
    Refresh();
}

HSerialDevicePicker::~HSerialDevicePicker() = default;

void HSerialDevicePicker::SetComPort(int portNumber) {
    m_comPort = portNumber;
    m_comRow->setText(0, PortDeviceText());
    // The description is reset before HideTheComPortsDevice may extend it. For example, COM 3 with
    // a listed matching row described "USB serial" ends as "the device of COM 3: USB serial".
    m_comRow->setText(1, QStringLiteral("the device of COM %1").arg(portNumber));
    HideTheComPortsDevice();
}

void HSerialDevicePicker::HideTheComPortsDevice() {
    // Starts at 1 to skip the COM row. Each other row is unhidden unless its device text equals
    // the COM row's, so changing the port brings back a row hidden for the previous port. If
    // several rows match, the last one's description is kept.
    for (int i = 1; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        const bool same = row->text(0) == m_comRow->text(0);
        row->setHidden(same);
        if (same) {
            m_comRow->setText(
                1, QStringLiteral("the device of COM %1: %2").arg(m_comPort).arg(row->text(1)));
        }
    }
}

QString HSerialDevicePicker::PortDeviceText() const {
    return FromStd(HSerialDevices::PortDevicePath(m_comPort));
}

void HSerialDevicePicker::SelectDevice(const std::string& path) {
    const QString wanted = FromStd(path);
    QTreeWidgetItem* row = RowOf(wanted);
    // RowOf skips hidden rows, so the COM port's own device path finds no row. It selects the COM
    // row, while the field keeps the path itself rather than the COM row's empty stored path.
    if (row == nullptr && wanted == m_comRow->text(0)) {
        // The COM port's own device, chosen by its path: it keeps that path.
        m_list->setCurrentItem(m_comRow);
        m_path->setText(wanted);
        return;
    }
    if (row == nullptr) {
        // A path that is not listed gets a row marked unlisted or not present. With no stable
        // link, its stored path is the path itself.
        row = AddDeviceRow({path, {}, {}}, false);
    }
    m_list->setCurrentItem(row);
    m_path->setText(row->data(0, kStoredPathRole).toString());
}

std::string HSerialDevicePicker::ChosenDevice() const {
    return m_path->text().trimmed().toStdString();
}

// An empty path means the COM row. Otherwise a visible row matches on either its stored path or
// its shown path, so a stable link and a raw path both find it. The first match wins.
QTreeWidgetItem* HSerialDevicePicker::RowOf(const QString& path) const {
    if (path.isEmpty()) {
        return m_comRow;
    }
    for (int i = 1; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_list->topLevelItem(i);
        if (row->isHidden()) {
            continue;
        }
        if (row->data(0, kStoredPathRole).toString() == path || row->text(0) == path) {
            return row;
        }
    }
    return nullptr;
}

void HSerialDevicePicker::OnRowChosen(QTreeWidgetItem* row) {
    if (row != nullptr) {
        m_path->setText(row->data(0, kStoredPathRole).toString());
    }
}

void HSerialDevicePicker::OnPathTyped(const QString& text) {
    // The list follows what is typed, without overwriting it.
    const QSignalBlocker blocker(m_list);
    QTreeWidgetItem* row = RowOf(text.trimmed());
    m_list->setCurrentItem(row);
    if (row == nullptr) {
        // With no matching row, the list is left with nothing selected.
        m_list->clearSelection();
    }
}

void HSerialDevicePicker::Refresh() {
    // The choice is read before the rows are deleted, because SelectDevice looks it up again among
    // the new rows. A device that has gone gets an unlisted row back.
    const std::string chosen = ChosenDevice();
    const QSignalBlocker blocker(m_list);
    // Removes every row except the COM row at index 0. Signals are blocked, so deleting the
    // current row does not rewrite the field.
    while (m_list->topLevelItemCount() > 1) {
        delete m_list->takeTopLevelItem(1);
    }
    for (const HSerialDevices::Device& device : m_lister()) {
        AddDeviceRow(device, true);
    }
    // Runs the hiding again over the freshly listed rows.
    SetComPort(m_comPort);
    SelectDevice(chosen);
}

QTreeWidgetItem* HSerialDevicePicker::AddDeviceRow(const HSerialDevices::Device& device,
                                                   bool present) {
    auto* row = new QTreeWidgetItem(m_list);
    row->setText(0, FromStd(device.path));
    std::error_code error;
    // Listed rows skip the file check. The error_code overload reports failure instead of
    // throwing, and a failed check counts as not present.
    const bool exists = present || std::filesystem::exists(device.path, error);
    row->setText(1, present  ? FromStd(device.description)
                    : exists ? QStringLiteral("(not listed by the system)")
                             : QStringLiteral("(not present)"));
    // The stable link is stored when there is one, otherwise the plain path.
    const std::string stored = device.stableLink.empty() ? device.path : device.stableLink;
    row->setData(0, kStoredPathRole, FromStd(stored));
    if (!device.stableLink.empty()) {
        row->setToolTip(0, QStringLiteral("Kept as %1, which stays the same when the cable is "
                                          "plugged into another USB port")
                               .arg(FromStd(device.stableLink)));
    }
    return row;
}
