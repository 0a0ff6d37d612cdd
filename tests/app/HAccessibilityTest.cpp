/*
 * Accessibility tests run over the main window's pages and the dialogs. HReaderWalk goes through
 * the accessibility tree and collects a fault for each control a screen reader would hear without
 * a proper name, and for each table column with a missing, numeric or hidden heading. TabStops
 * presses Tab and records where the focus goes, and Reachable lists the controls Tab should reach.
 * A PageFixture opens the main window on one page, and AddPageRows gives the same list of pages to
 * the three page-driven tests. A further case checks each page's mnemonic letters against the menu
 * bar and against each other.
 */
#include "HFrameFixture.h"
#include "HFramePart.h"
#include "navigation/HPageId.h"
#include "pages/HMnemonics.h"
#include "prompt/HMessageView.h"
#include "shell/AboutDialog.h"
#include "shell/ConfigurationDialog.h"
#include "shell/HHelpViewer.h"
#include "shell/HLeftTreeView.h"
#include "shell/HSerialDevicePicker.h"
#include "shell/PasswordDialog.h"
#include "transfer/HPL46CommunicationDialog.h"
#include "transfer/HRadioTransfer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// What a screen reader is told of every control of a window, and the faults
// a user of one would meet: a control without a name, or one named by its
// value ("ON", "COM 1") in place of its label.
class HReaderWalk {
  public:
    // The whole walk runs in the constructor, so Faults is complete as soon as the object exists.
    explicit HReaderWalk(QWidget* window) { Walk(QAccessible::queryAccessibleInterface(window)); }
    const QStringList& Faults() const { return m_faults; }

  private:
    // These roles are ones a user operates and must hear named; labels, groupings and other roles
    // are only walked through.
    static bool IsControl(QAccessible::Role role) {
        switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::Table:
        case QAccessible::ProgressBar:
            return true;
        default:
            return false;
        }
    }

    // Controls whose value is what they hold, so that a name equal to it is
    // their content and not their label.
    static bool HasValue(QAccessible::Role role) {
        return role == QAccessible::ComboBox || role == QAccessible::EditableText ||
               role == QAccessible::SpinBox;
    }

    static QString Describe(QAccessibleInterface* iface) {
        const QObject* object = iface->object();
        return object == nullptr ? QStringLiteral("(no object)")
                                 : QStringLiteral("%1 \"%2\"")
                                       .arg(QLatin1String(object->metaObject()->className()),
                                            object->objectName());
    }

    void Walk(QAccessibleInterface* iface) {
        // An invisible node is skipped together with everything below it.
        if (iface == nullptr || !iface->isValid() || iface->state().invisible) {
            return;
        }
        const QAccessible::Role role = iface->role();
        if (IsControl(role)) {
            // Trimming makes a whitespace-only name count as no name.
            const QString name = iface->text(QAccessible::Name).trimmed();
            const QString value = iface->text(QAccessible::Value).trimmed();
            if (name.isEmpty()) {
                m_faults << Describe(iface) + QStringLiteral(" has no name");
            } else if (HasValue(role) && !value.isEmpty() && name == value) {
                m_faults << Describe(iface) + QStringLiteral(" is named by its value \"") + value +
                                QLatin1Char('"');
            }
        }
        if (role == QAccessible::Table) {
            CheckColumns(iface);
        }
        // Rows, cells and popup lists are the control's own, checked above.
        if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List ||
            role == QAccessible::ComboBox) {
            return;
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            Walk(iface->child(i));
        }
    }

    // Each column a reader reaches is named by its heading; hidden columns
    // are not reached at all.
    void CheckColumns(QAccessibleInterface* iface) {
        QAccessibleTableInterface* table = iface->tableInterface();
        const auto* view = qobject_cast<const QTableView*>(iface->object());
        // Hidden columns are only known from a QTableView, so other tables are not checked.
        if (table == nullptr || view == nullptr) {
            return;
        }
        for (int column = 0; column < table->columnCount(); ++column) {
            if (view->isColumnHidden(column)) {
                m_faults << Describe(iface) +
                                QStringLiteral(" exposes hidden column %1").arg(column);
                continue;
            }
            const QString heading = table->columnDescription(column).trimmed();
            bool number = false;
            heading.toInt(&number);
            // A heading that parses as an integer, such as "3", counts as unnamed, like an empty
            // one.
            if (heading.isEmpty() || number) {
                m_faults
                    << Describe(iface) +
                           QStringLiteral(" column %1 is named \"%2\"").arg(column).arg(heading);
            }
        }
    }

    QStringList m_faults;
};

// Two devices present, one of them the COM port's.
std::vector<HSerialDevices::Device> TwoDevices() {
    return {{"/dev/ttyS0", "Serial port", ""}, {"/dev/ttyUSB0", "USB Serial", ""}};
}

// The main window over a KH350S, so that every page is there, showing one page.
struct PageFixture : HFrameFixture {
    // SelectPage's effects are applied by processEvents before the test looks at the page.
    explicit PageFixture(int pageId) : HFrameFixture(false, KH350S, false) {
        ShowActive();
        FramePart<HLeftTreeView>(*frame)->SelectPage(pageId);
        QApplication::processEvents();
    }
    HPageView* Page() const { return FramePart<HPageSplitter>(*frame)->ShownView(); }
};

using WindowMaker = std::function<std::unique_ptr<QWidget>(QWidget* parent)>;

// The keyboard's stops from `start` on, until the focus leaves `inside` or
// stays in one widget (a grid moves between its cells).
QList<QWidget*> TabStops(QWidget* start, QWidget* inside, int most = 200) {
    // The start widget gets focus as if Tab had reached it, then each Tab records the new focus
    // widget. The loop ends when focus is lost, leaves `inside` or comes back to a widget already
    // recorded, or after `most` presses.
    QList<QWidget*> stops;
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < most; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == nullptr || !inside->isAncestorOf(now) || stops.contains(now)) {
            break;
        }
        stops << now;
    }
    return stops;
}

QString Name(const QWidget* widget) {
    // Class, objectName and position in the window, so a failure message points at the control.
    return QStringLiteral("%1 \"%2\" at %3,%4")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
        .arg(widget->mapTo(widget->window(), QPoint()).x())
        .arg(widget->mapTo(widget->window(), QPoint()).y());
}

// The controls of a page a user can reach with Tab.
QList<QWidget*> Reachable(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // A focus proxy hands its focus to another widget, so only the proxy's target counts as a
        // stop.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() &&
            widget->isEnabled() && widget->focusProxy() == nullptr) {
            controls << widget;
        }
    }
    return controls;
}

} // namespace

// Registers the std::function type so QTest can hold it in a data column.
Q_DECLARE_METATYPE(WindowMaker)

class HAccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlOfAPageHasItsName_data();
    void everyControlOfAPageHasItsName();
    void everyControlOfADialogHasItsName_data();
    void everyControlOfADialogHasItsName();
    void tabFollowsTheReadingOrderOfEachPage_data();
    void tabFollowsTheReadingOrderOfEachPage();
    void configurationTabsDownTheGroupsToTheButtons();
    void treeShowsEveryLabelWhole();
    void pageMnemonicsNeitherClashNorTakeTheMenuBars_data();
    void pageMnemonicsNeitherClashNorTakeTheMenuBars();
};

namespace {

// The shared rows for the three page-driven tests; the mnemonic test's last check depends on which
// of these ids it gets.
void AddPageRows() {
    QTest::addColumn<int>("pageId");
    QTest::newRow("General") << HPageId::kGeneral;
    QTest::newRow("channel table") << HPageId::kUsa;
    QTest::newRow("channel") << HPageId::kFirstUsaChannel;
    QTest::newRow("weather channels") << HPageId::kWeather;
    QTest::newRow("channel groups") << HPageId::kAvailableSetup;
    QTest::newRow("common") << HPageId::kCommonSetup;
    QTest::newRow("DSC") << HPageId::kDscSetup;
    QTest::newRow("ATIS") << HPageId::kAtisSetup;
    QTest::newRow("SAME") << HPageId::kSameSetup;
}

} // namespace

void HAccessibilityTest::everyControlOfAPageHasItsName_data() {
    AddPageRows();
}

void HAccessibilityTest::everyControlOfAPageHasItsName() {
    QFETCH(int, pageId);
    PageFixture f(pageId);
    // The whole window: menu bar, toolbar, page tree, the page shown.
    const QStringList faults = HReaderWalk(f.frame.get()).Faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void HAccessibilityTest::everyControlOfADialogHasItsName_data() {
    QTest::addColumn<WindowMaker>("make");
    QTest::newRow("Configuration") << WindowMaker([](QWidget* parent) {
        // The dialog writes into the settings it is given, so they are static to outlive the
        // returned dialog; a local would end with the lambda.
        static HAppSettings settings;
        return std::make_unique<ConfigurationDialog>(settings, parent, TwoDevices);
    });
    QTest::newRow("About") << WindowMaker(
        [](QWidget* parent) { return std::make_unique<AboutDialog>(parent); });
    QTest::newRow("password") << WindowMaker(
        [](QWidget* parent) { return std::make_unique<PasswordDialog>(parent); });
    QTest::newRow("Help") << WindowMaker([](QWidget* parent) {
        auto help = std::make_unique<HHelpViewer>(parent);
        // Showing the contents topic gives the viewer something in its controls before the walk.
        help->Show(HHelpRequest::Contents());
        return help;
    });
    QTest::newRow("long message") << WindowMaker([](QWidget* parent) {
        // Forty lines are enough to get the scrolling message view rather than a message box.
        return std::make_unique<HMessageView>(QMessageBox::Information, QStringLiteral("PL46Win"),
                                              QStringLiteral("line\n").repeated(40),
                                              QDialogButtonBox::Ok, parent);
    });
    QTest::newRow("transfer") << WindowMaker([](QWidget* parent) {
        return std::make_unique<HPL46CommunicationDialog>(HRadioTransfer::kUpload, parent);
    });
}

void HAccessibilityTest::everyControlOfADialogHasItsName() {
    QFETCH(WindowMaker, make);
    PageFixture f(HPageId::kGeneral);
    const std::unique_ptr<QWidget> window = make(f.frame.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList faults = HReaderWalk(window.get()).Faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void HAccessibilityTest::tabFollowsTheReadingOrderOfEachPage_data() {
    AddPageRows();
}

void HAccessibilityTest::tabFollowsTheReadingOrderOfEachPage() {
    QFETCH(int, pageId);
    PageFixture f(pageId);
    HPageView* page = f.Page();
    QWidget* tree = FramePart<HLeftTreeView>(*f.frame);
    // Starting from the page tree, the first Tab must land on the page's first control.
    const QList<QWidget*> stops = TabStops(tree, page);
    QStringList seen;
    for (const QWidget* stop : stops) {
        seen << Name(stop);
    }
    const QString order = seen.join(QLatin1Char('\n'));
    // From the tree the next stop is the page's first control: the page
    // itself, and the frame it scrolls in, are no stops.
    const QList<QWidget*> controls = Reachable(page);
    QVERIFY2(!stops.contains(page), qPrintable(order));
    // The page can only have no stops if it has no reachable controls.
    QCOMPARE(stops.isEmpty(), controls.isEmpty());
    // Line by line, left to right.
    for (qsizetype i = 1; i < stops.size(); ++i) {
        const QRect before(stops[i - 1]->mapTo(page, QPoint()), stops[i - 1]->size());
        const QRect after(stops[i]->mapTo(page, QPoint()), stops[i]->size());
        // Two stops are on one line when their centres differ by less than half the taller height:
        // heights 20 and 24 with centres at 30 and 38 give 8 < 12, so the later stop must then
        // start further right.
        const bool sameLine = std::abs(after.center().y() - before.center().y()) <
                              std::max(before.height(), after.height()) / 2;
        const bool inOrder =
            sameLine ? after.left() > before.left() : after.center().y() > before.center().y();
        QVERIFY2(inOrder, qPrintable(order));
    }
    // Every control is reached; a grid is one stop, and what is inside it its own.
    for (QWidget* control : controls) {
        // A stop that is an item view covers every control inside it, such as a cell's editor.
        const bool reached = std::any_of(stops.begin(), stops.end(), [control](QWidget* stop) {
            return stop == control ||
                   (qobject_cast<QAbstractItemView*>(stop) && stop->isAncestorOf(control));
        });
        QVERIFY2(reached, qPrintable(Name(control) + QStringLiteral(" is not reached:\n") + order));
    }
}

void HAccessibilityTest::configurationTabsDownTheGroupsToTheButtons() {
    PageFixture f(HPageId::kGeneral);
    HAppSettings settings;
    ConfigurationDialog dialog(settings, f.frame.get(), TwoDevices);
    dialog.show();
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    // The device picker's three stops are expected only off Windows. The walk starts at the KLI-30
    // box, so it is expected last, once Tab has come round again.
    const QList<QWidget*> expected {
        dialog.ComPortList(), dialog.BaudRateList(),
#if !defined(Q_OS_WIN)
            dialog.DevicePicker()->List(), dialog.DevicePicker()->PathField(),
            dialog.DevicePicker()->RefreshButton(),
#endif
            dialog.VerifyCheckBox(), dialog.OkButton(), dialog.CancelButton(), dialog.UsbCheckBox()
    };
    // Capping the presses at the expected count ends the walk at the start widget, which the
    // revisit check would not catch.
    QCOMPARE(TabStops(dialog.UsbCheckBox(), &dialog, static_cast<int>(expected.size())), expected);
}

void HAccessibilityTest::treeShowsEveryLabelWhole() {
    PageFixture f(HPageId::kFirstUsaChannel);
    auto* tree = FramePart<HLeftTreeView>(*f.frame);
    tree->expandAll();
    // Expanding only takes effect in the layout after events run, so the rects below would be
    // stale without this.
    QApplication::processEvents();
    // The deepest labels (a channel's, with "[Enable]") end inside the tree.
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        const QRect row = tree->visualItemRect(*it);
        // visualItemRect's left edge includes the item's indentation, so the end is where the
        // text's last character finishes.
        const int end = row.left() + tree->fontMetrics().horizontalAdvance((*it)->text(0));
        QVERIFY2(end <= tree->viewport()->width(),
                 qPrintable(
                     (*it)->text(0) +
                     QStringLiteral(" ends at %1 of %2").arg(end).arg(tree->viewport()->width())));
    }
}

void HAccessibilityTest::pageMnemonicsNeitherClashNorTakeTheMenuBars_data() {
    AddPageRows();
}

void HAccessibilityTest::pageMnemonicsNeitherClashNorTakeTheMenuBars() {
    QFETCH(int, pageId);
    PageFixture f(pageId);
    QMap<QKeySequence, QString> taken;
    for (const QAction* menu : f.frame->menuBar()->actions()) {
        // The menu bar's letters are taken first, so a page letter equal to any of them fails.
        taken.insert(QKeySequence::mnemonic(menu->text()), menu->text());
    }
    QStringList texts;
    for (const QLabel* label : f.Page()->findChildren<QLabel*>()) {
        texts << label->text();
    }
    // Hidden buttons are skipped, but labels are all counted, visible or not.
    for (const QAbstractButton* button : f.Page()->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            texts << button->text();
        }
    }
    int marked = 0;
    for (const QString& text : std::as_const(texts)) {
        const QKeySequence letter = QKeySequence::mnemonic(text);
        if (letter.isEmpty()) {
            continue;
        }
        ++marked;
        QVERIFY2(!taken.contains(letter),
                 qPrintable(text + QStringLiteral(" and ") + taken[letter]));
        // Each letter is added once used, so a second page text with the same letter also fails.
        taken.insert(letter, text);
    }
    // A form page with labels gives them letters.
    QCOMPARE(marked > 0,
             pageId != HPageId::kGeneral && pageId != HPageId::kUsa && pageId != HPageId::kWeather);
}

QTEST_MAIN(HAccessibilityTest)
#include "HAccessibilityTest.moc"
