/*
 * Tests the Configuration dialog by building an HAppSettings, constructing the dialog over a
 * device-listing callable (NoDevices, TwoDevices or a lambda over a local vector), driving its
 * widgets through the dialog's accessors and then checking what reached the settings. Data-driven
 * cases pair a _data slot, which adds columns and rows, with the slot of the same name, which
 * QFETCHes them. Cases that send mouse or key input show the dialog and wait until it is exposed
 * first. Taken together they pin down which choices apply at once (the KLI-30 box), which only on
 * OK (port, rate, verify, device) and how present devices reorder the port list.
 */
#include "shell/ConfigurationDialog.h"

#include "comm/HSerialDevices.h"
#include "prompt/HScreenFit.h"
#include "settings/HAppSettings.h"
#include "shell/HSerialDevicePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Used both as the USB device's stable link in TwoDevices and as the DevicePath expected after
// choosing that device, so the two uses must stay equal.
const char* const kCableLink = "/dev/serial/by-id/usb-Cable_Maker_USB_Serial_A1-if00-port0";

// Two devices present: a built-in port and a USB cable with a stable link.
std::vector<HSerialDevices::Device> TwoDevices() {
    // Each entry is path, description and stable link; the built-in port has no link, so choosing
    // it stores its plain path.
    return {{"/dev/ttyS0", "Serial port", ""},
            {"/dev/ttyUSB0", "Cable Maker USB Serial", kCableLink}};
}

// No serial device present: the port list is COM 1 to COM 256 in order.
std::vector<HSerialDevices::Device> NoDevices() {
    // With nothing present the dialog still offers all 256 COM entries, so tests that only need
    // the lists use this to avoid device rows.
    return {};
}

// The rows a user sees.
QStringList Rows(const QTreeWidget* list) {
    // Joins column 0 (path) and column 1 (description) with " | " so a whole row compares as one
    // string.
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        // Rows the picker hides are left out, so expectations describe only what is on screen.
        if (list->topLevelItem(i)->isHidden()) {
            continue;
        }
        rows << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
    }
    return rows;
}

// Clicks a check box on its indicator, where a user would.
void ClickIndicator(QCheckBox* box) {
    // initFrom copies the box's rect, state and style flags into the option, so subElementRect
    // returns the indicator where this box actually draws it.
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(
        box, Qt::LeftButton, {},
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

} // namespace

// QTest runs each private slot as one test, and runs it once per row added by the slot with the
// same name plus _data.
class ConfigurationDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void listsHoldEveryPortAndRate();
    void presentPortsComeFirstAndOnce_data();
    void presentPortsComeFirstAndOnce();
    void opensOnTheCurrentSettings_data();
    void opensOnTheCurrentSettings();
    void okAndCancel_data();
    void okAndCancel();
    void usbCheckBoxActsOnTheClick_data();
    void usbCheckBoxActsOnTheClick();
    void verifyChoiceTakesEffectOnOk_data();
    void verifyChoiceTakesEffectOnOk();
    void enterClosesOnlyFromTheButtons_data();
    void enterClosesOnlyFromTheButtons();
    void f1AsksForTheConfigurationTopic();
    void devicesShowWhatEachEntryMeans();
    void deviceChoiceTakesEffectOnOk_data();
    void deviceChoiceTakesEffectOnOk();
    void configuredDeviceThatIsGoneStaysVisible();
    void anyDevicePathCanBeTyped();
    void fitsTheScreenWithItsButtonsInReach();
};

// The port entries read "COM n" with n one more than the index (index 9 is COM 10), and neither
// list is editable, so only listed values can be chosen.
void ConfigurationDialogTest::listsHoldEveryPortAndRate() {
    HAppSettings settings;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    QComboBox* ports = dialog.ComPortList();
    QCOMPARE(ports->count(), 256);
    QCOMPARE(ports->itemText(0), QStringLiteral("COM 1"));
    QCOMPARE(ports->itemText(9), QStringLiteral("COM 10"));
    QCOMPARE(ports->itemText(255), QStringLiteral("COM 256"));
    QVERIFY(!ports->isEditable());
    QComboBox* rates = dialog.BaudRateList();
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < rates->count(); ++i) {
        texts << rates->itemText(i);
        // Each rate entry carries its value as item data, and that data, not the text, is what the
        // dialog stores.
        data << rates->itemData(i).toInt();
    }
    QCOMPARE(texts, (QStringList{"4800", "9600", "19200", "38400"}));
    QCOMPARE(data, (QList<int>{4800, 9600, 19200, 38400}));
    QVERIFY(!rates->isEditable());
    // The ampersand makes K the box's mnemonic, so Alt+K reaches it.
    QCOMPARE(dialog.UsbCheckBox()->text(), QStringLiteral("&KLI-30"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuration"));
}

// A present device's COM entry moves to the front with its description, and the rest keep their
// order: with /dev/ttyS2 present the list starts COM 3, COM 1, COM 2, COM 4. The device list
// starts with the chosen COM port's device (COM 1 by default), which takes the description when
// present; otherwise the present device keeps a row of its own.
void ConfigurationDialogTest::presentPortsComeFirstAndOnce_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("firstPorts");
    QTest::addColumn<QStringList>("deviceRows");
    const QString usb = QStringLiteral("/dev/ttyUSB0 | Cable Maker USB Serial");
    QTest::newRow("COM 1 present")
        << "/dev/ttyS0" << QStringList{"COM 1 - Serial port", "COM 2", "COM 3"}
        << QStringList{"/dev/ttyS0 | the device of COM 1: Serial port", usb};
    QTest::newRow("COM 3 present")
        << "/dev/ttyS2" << QStringList{"COM 3 - Serial port", "COM 1", "COM 2", "COM 4"}
        << QStringList{"/dev/ttyS0 | the device of COM 1", "/dev/ttyS2 | Serial port", usb};
}

void ConfigurationDialogTest::presentPortsComeFirstAndOnce() {
#if !defined(Q_OS_LINUX)
    // The skip leaves the rest of the case unreached, since the expected paths only hold on Linux.
    QSKIP("COM n is /dev/ttyS(n-1) only on Linux");
#endif
    QFETCH(QString, device);
    QFETCH(QStringList, firstPorts);
    QFETCH(QStringList, deviceRows);
    HAppSettings settings;
    const std::vector<HSerialDevices::Device> present{
        {device.toStdString(), "Serial port", ""},
        {"/dev/ttyUSB0", "Cable Maker USB Serial", kCableLink}};
    // The lambda captures present by reference; present is declared before the dialog, so it lives
    // as long as the dialog does.
    ConfigurationDialog dialog(settings, nullptr, [&present] { return present; });
    QComboBox* ports = dialog.ComPortList();
    QStringList shown;
    QSet<int> numbers;
    for (int i = 0; i < ports->count(); ++i) {
        shown << ports->itemText(i);
        numbers.insert(ports->itemData(i).toInt());
    }
    QCOMPARE(shown.mid(0, firstPorts.size()), firstPorts);
    // A set of 256 numbers proves each port appears exactly once after reordering.
    QCOMPARE(numbers.size(), 256);
    // The default ComPort is 1, and it is chosen by number even when COM 1 no longer stands at
    // index 0.
    QCOMPARE(ports->currentData().toInt(), 1);
    QCOMPARE(Rows(dialog.DevicePicker()->List()), deviceRows);
    // The port chosen is stored by its number, wherever its entry stands.
    ports->setCurrentIndex(0);
    dialog.accept();
    // In the COM 3 row, index 0 holds COM 3, so 3 is stored rather than 1.
    QCOMPARE(settings.ComPort, ports->itemData(0).toInt());
}

// Out-of-list values fall back to the first entry: rate 1234 shows 4800, and port 0 shows COM 1;
// PortType 1 ticks the box.
void ConfigurationDialogTest::opensOnTheCurrentSettings_data() {
    QTest::addColumn<int>("portType");
    QTest::addColumn<int>("comPort");
    QTest::addColumn<int>("baudRate");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("rate");
    QTest::newRow("defaults") << 0 << 1 << 9600 << false << "COM 1"
                              << "9600";
    QTest::newRow("KLI-30 on COM 16") << 1 << 16 << 38400 << true << "COM 16"
                                      << "38400";
    QTest::newRow("port chosen earlier") << 0 << 200 << 19200 << false << "COM 200"
                                         << "19200";
    QTest::newRow("unknown rate shows first") << 0 << 2 << 1234 << false << "COM 2"
                                              << "4800";
    QTest::newRow("port out of range shows first") << 0 << 0 << 4800 << false << "COM 1"
                                                   << "4800";
}

void ConfigurationDialogTest::opensOnTheCurrentSettings() {
    QFETCH(int, portType);
    QFETCH(int, comPort);
    QFETCH(int, baudRate);
    QFETCH(bool, checked);
    QFETCH(QString, port);
    QFETCH(QString, rate);
    HAppSettings settings;
    settings.PortType = portType;
    settings.ComPort = comPort;
    settings.BaudRate = baudRate;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    QCOMPARE(dialog.UsbCheckBox()->isChecked(), checked);
    QCOMPARE(dialog.ComPortList()->currentText(), port);
    QCOMPARE(dialog.BaudRateList()->currentText(), rate);
}

// Index 1 is COM 2 and rate index 0 is 4800, so OK on an untouched dialog replaces 1234 with 4800,
// while Cancel leaves 1234.
void ConfigurationDialogTest::okAndCancel_data() {
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<int>("rateIndex");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("comPort");
    QTest::addColumn<int>("baudRate");
    // The settings start at COM 2 and the unlisted rate 1234.
    QTest::newRow("OK unchanged stores the shown rate") << 1 << 0 << true << 2 << 4800;
    QTest::newRow("Cancel keeps the unlisted rate") << 1 << 0 << false << 2 << 1234;
    QTest::newRow("OK on COM 200") << 199 << 2 << true << 200 << 19200;
    QTest::newRow("Cancel after choosing") << 199 << 3 << false << 2 << 1234;
    QTest::newRow("OK on COM 256") << 255 << 3 << true << 256 << 38400;
}

void ConfigurationDialogTest::okAndCancel() {
    QFETCH(int, portIndex);
    QFETCH(int, rateIndex);
    QFETCH(bool, ok);
    QFETCH(int, comPort);
    QFETCH(int, baudRate);
    HAppSettings settings;
    settings.ComPort = 2;
    settings.BaudRate = 1234;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    dialog.show();
    // Mouse clicks go through the window system, so the dialog must be shown and exposed before
    // any click.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.ComPortList()->setCurrentIndex(portIndex);
    dialog.BaudRateList()->setCurrentIndex(rateIndex);
    QTest::mouseClick(ok ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // result() separates OK, which accepts, from Cancel, which rejects, now that both leave the
    // dialog hidden.
    QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(settings.ComPort, comPort);
    QCOMPARE(settings.BaudRate, baudRate);
}

// The expected PortType counts the clicks, not the button: a tick stays after Cancel, and two
// ticks undo each other before Escape.
void ConfigurationDialogTest::usbCheckBoxActsOnTheClick_data() {
    QTest::addColumn<int>("portType");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");
    QTest::newRow("tick then Cancel") << 0 << 1 << false << 1;
    QTest::newRow("tick then OK") << 0 << 1 << true << 1;
    QTest::newRow("clear then Cancel") << 1 << 1 << false << 0;
    QTest::newRow("tick twice then Escape") << 0 << 2 << false << 0;
}

void ConfigurationDialogTest::usbCheckBoxActsOnTheClick() {
    QFETCH(int, portType);
    QFETCH(int, clicks);
    QFETCH(bool, ok);
    QFETCH(int, expected);
    HAppSettings settings;
    settings.PortType = portType;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 0; i < clicks; ++i) {
        ClickIndicator(dialog.UsbCheckBox());
    }
    // The click alone already changed the setting.
    QCOMPARE(settings.PortType, expected);
    if (ok) {
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    } else {
        // Escape rejects a QDialog, so it takes the Cancel path.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(settings.PortType, expected);
}

// Unlike the KLI-30 box, the verify box only changes the widget until OK; Cancel restores the
// value the dialog opened with.
void ConfigurationDialogTest::verifyChoiceTakesEffectOnOk_data() {
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("expected");
    QTest::newRow("tick then OK") << false << true << true;
    QTest::newRow("tick then Cancel") << false << false << false;
    QTest::newRow("clear then OK") << true << true << false;
    QTest::newRow("clear then Cancel") << true << false << true;
}

void ConfigurationDialogTest::verifyChoiceTakesEffectOnOk() {
    QFETCH(bool, verify);
    QFETCH(bool, ok);
    QFETCH(bool, expected);
    HAppSettings settings;
    settings.VerifyDownload = verify;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCheckBox* box = dialog.VerifyCheckBox();
    QCOMPARE(box->isChecked(), verify);
    ClickIndicator(box);
    QCOMPARE(box->isChecked(), !verify);
    // The click has toggled the box but not yet the setting.
    QCOMPARE(settings.VerifyDownload, verify);
    QTest::mouseClick(ok ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
    QCOMPARE(settings.VerifyDownload, expected);
}

// Enter closes the dialog only from OK (storing COM 5, set below) or Cancel (keeping the default
// COM 1); from any other control it must leave both the dialog and the setting alone.
void ConfigurationDialogTest::enterClosesOnlyFromTheButtons_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<int>("comPort");
    QTest::newRow("COM port list") << "ports" << true << 1;
    QTest::newRow("baud rate list") << "rates" << true << 1;
    QTest::newRow("check box") << "usb" << true << 1;
    QTest::newRow("device list") << "devices" << true << 1;
    QTest::newRow("OK button") << "ok" << false << 5;
    QTest::newRow("Cancel button") << "cancel" << false << 1;
}

void ConfigurationDialogTest::enterClosesOnlyFromTheButtons() {
    QFETCH(QString, focus);
    QFETCH(bool, stillOpen);
    QFETCH(int, comPort);
    HAppSettings settings;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    // Index 4 is COM 5, which only OK may store.
    dialog.ComPortList()->setCurrentIndex(4);
    // The cast gives the nested conditional the common type QWidget*; QCheckBox* and QPushButton*
    // have no common type otherwise.
    QWidget* target = focus == QLatin1String("devices") ? dialog.DevicePicker()->List()
                      : focus == QLatin1String("ports") ? dialog.ComPortList()
                      : focus == QLatin1String("rates") ? dialog.BaudRateList()
                      : focus == QLatin1String("usb") ? static_cast<QWidget*>(dialog.UsbCheckBox())
                      : focus == QLatin1String("ok")  ? dialog.OkButton()
                                                      : dialog.CancelButton();
    target->setFocus();
    // Focus arrives through events once the window is active, so this polls rather than checks
    // once.
    QTRY_VERIFY(target->hasFocus());
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(target, Qt::Key(key));
        // After a key that should close the dialog the second key is not sent, since it would go
        // to a hidden dialog.
        if (!stillOpen) {
            break;
        }
    }
    QCOMPARE(dialog.isVisible(), stillOpen);
    QCOMPARE(settings.ComPort, comPort);
}

void ConfigurationDialogTest::f1AsksForTheConfigurationTopic() {
    HAppSettings settings;
    ConfigurationDialog dialog(settings, nullptr, NoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy help(&dialog, &ConfigurationDialog::helpRequested);
    // F1 pressed on a control inside the dialog still yields one context help request for the
    // dialog, carrying the number checked below.
    QTest::keyClick(dialog.ComPortList(), Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    const auto request = help.at(0).at(0).value<HHelpRequest>();
    QCOMPARE(request.kind, HHelpRequest::Kind::Context);
    QCOMPARE(request.context, 98386);
    QVERIFY(dialog.isVisible());
}

// COM 3 has no device present, so its path gets the first row without a description and both
// present devices follow.
void ConfigurationDialogTest::devicesShowWhatEachEntryMeans() {
    HAppSettings settings;
    settings.ComPort = 3;
    ConfigurationDialog dialog(settings, nullptr, TwoDevices);
    HSerialDevicePicker* picker = dialog.DevicePicker();
    QVERIFY(picker != nullptr);
    const QString com3 = QString::fromStdString(HSerialDevices::PortDevicePath(3));
    QCOMPARE(Rows(picker->List()),
             (QStringList{com3 + " | the device of COM 3", "/dev/ttyS0 | Serial port",
                          "/dev/ttyUSB0 | Cable Maker USB Serial"}));
    // The first row follows the COM entry chosen.
    dialog.ComPortList()->setCurrentIndex(199);
    QCOMPARE(picker->List()->topLevelItem(0)->text(0),
             QString::fromStdString(HSerialDevices::PortDevicePath(200)));
#if defined(Q_OS_LINUX)
    // On Linux COM n is /dev/ttyS(n-1), so COM 200 is /dev/ttyS199.
    QCOMPARE(picker->List()->topLevelItem(0)->text(0), QStringLiteral("/dev/ttyS199"));
#endif
}

// Row 0 is the COM port's device, stored as an empty path; row 1 the built-in port; row 2 the USB
// cable, stored as its stable link rather than /dev/ttyUSB0.
void ConfigurationDialogTest::deviceChoiceTakesEffectOnOk_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");
    QTest::newRow("USB cable, kept by its stable link") << 2 << true << kCableLink;
    QTest::newRow("built-in port") << 1 << true << "/dev/ttyS0";
    QTest::newRow("COM port's device") << 0 << true << "";
    QTest::newRow("Cancel keeps the old device") << 2 << false << "/dev/old";
}

void ConfigurationDialogTest::deviceChoiceTakesEffectOnOk() {
    QFETCH(int, row);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    HAppSettings settings;
    settings.DevicePath = "/dev/old";
    // A port without a device present, so that every device has a row of its own.
    settings.ComPort = 3;
    ConfigurationDialog dialog(settings, nullptr, TwoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* list = dialog.DevicePicker()->List();
    // Item views receive mouse events on their viewport, so the row's rect, already in viewport
    // coordinates, is clicked there.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(row)).center());
    QTest::mouseClick(ok ? dialog.OkButton() : dialog.CancelButton(), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(settings.DevicePath), stored);
}

void ConfigurationDialogTest::configuredDeviceThatIsGoneStaysVisible() {
    HAppSettings settings;
    settings.DevicePath = "/dev/ttyUSB3";
    std::vector<HSerialDevices::Device> present = TwoDevices();
    // Capturing by reference lets the later push_back reach the dialog, since Refresh calls the
    // lister again.
    ConfigurationDialog dialog(settings, nullptr, [&present] { return present; });
    QTreeWidget* list = dialog.DevicePicker()->List();
    // A configured path that is not listed still gets a row, marked as not present, and it is the
    // current one.
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(list->currentItem()->text(1), QStringLiteral("(not present)"));

    // Plugged in now: a refresh finds it and keeps it chosen.
    present.push_back({"/dev/ttyUSB3", "Prolific USB-Serial", ""});
    dialog.DevicePicker()->Refresh();
    // topLevelItemCount also counts hidden rows, unlike Rows.
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->currentItem()->text(1), QStringLiteral("Prolific USB-Serial"));
    dialog.accept();
    QCOMPARE(settings.DevicePath, std::string("/dev/ttyUSB3"));
}

void ConfigurationDialogTest::anyDevicePathCanBeTyped() {
    HAppSettings settings;
    ConfigurationDialog dialog(settings, nullptr, TwoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HSerialDevicePicker* picker = dialog.DevicePicker();
    QCOMPARE(picker->PathField()->text(), QString());

    // Typing a listed device selects its row; any other path clears the selection.
    picker->PathField()->setFocus();
    QTest::keyClicks(picker->PathField(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(picker->List()->currentItem()->text(1), QStringLiteral("Cable Maker USB Serial"));
    // Appending "x" gives /dev/ttyUSB0x, which matches no row.
    QTest::keyClicks(picker->PathField(), QStringLiteral("x"));
    QVERIFY(picker->List()->selectedItems().isEmpty());

    // Enter in the field does not close the dialog; OK takes the typed path.
    QTest::keyClick(picker->PathField(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // Surrounding spaces are trimmed before the path is stored.
    picker->PathField()->setText(QStringLiteral("  /tmp/radio  "));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    QCOMPARE(settings.DevicePath, std::string("/tmp/radio"));
}

void ConfigurationDialogTest::fitsTheScreenWithItsButtonsInReach() {
    HAppSettings settings;
    ConfigurationDialog dialog(settings, nullptr, TwoDevices);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect room = dialog.screen()->availableGeometry();
    // kFrameRoom is added to the client size so the window frame fits as well; the size is printed
    // on failure.
    QVERIFY2(dialog.width() + HScreenFit::kFrameRoom.width() <= room.width() &&
                 dialog.height() + HScreenFit::kFrameRoom.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
    for (QPushButton* button : {dialog.OkButton(), dialog.CancelButton()}) {
        // Each button's rect is mapped into dialog coordinates and must lie wholly inside the
        // dialog.
        const QRect at(button->mapTo(&dialog, QPoint()), button->size());
        QVERIFY2(dialog.rect().contains(at), qPrintable(button->text()));
    }
    // Where the settings do not fit, they scroll: the last of them can be brought into view.
    auto* scroll = dialog.findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    // The verify box is the last of the settings, so if it can be scrolled into view, so can the
    // rest.
    scroll->ensureWidgetVisible(dialog.VerifyCheckBox());
    const QRect verify(dialog.VerifyCheckBox()->mapTo(scroll->viewport(), QPoint()),
                       dialog.VerifyCheckBox()->size());
    QVERIFY(scroll->viewport()->rect().intersects(verify));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ConfigurationDialogTest)
#include "ConfigurationDialogTest.moc"
