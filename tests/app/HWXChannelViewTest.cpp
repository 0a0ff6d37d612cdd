/*
 * Tests of the weather channel page, run in an HPageHarness that holds the page, its document and
 * a prompt recorder. Each test sets the used and scan flags in the document's model, shows the
 * page, clicks its boxes, and then checks the boxes, any prompt, and the channel settings parsed
 * back from the document's encoded image. One test also switches a channel group off on another
 * page sharing the same document.
 */
#include "pages/HWXChannelView.h"

#include "HPageHarness.h"
#include "pages/HAvailableChView.h"
#include "params/HImageModel.h"
#include "params/HWXChannelParams.h"

#include <QCheckBox>
#include <QLabel>
#include <memory>

namespace {

using Harness = HPageHarness<HWXChannelView>;

// The image is parsed into fresh params, so checks see what the document encodes and not the
// page's live model.
std::unique_ptr<HWXChannelParams> WeatherOf(const HImageBytes& image) {
    auto weather = std::make_unique<HWXChannelParams>();
    weather->Load(image);
    return weather;
}

// Weather channels on as listed, with their scan flags, in the document's settings.
void SetWeather(CPL46Doc& document, const QList<int>& on, const QList<int>& scanned) {
    HWXChannelParams& weather = document.Model().wx;
    const HChannelRowIndex& rows = weather.Layout().index;
    // Every channel is written: listed ones get 1 and all others 0, so SetWeather(doc, {4}, {4})
    // leaves only channel 4 on.
    for (int i = 0; i < weather.GetChannelCount(); ++i) {
        weather.SetValue(i, rows.used, on.contains(i) ? 1 : 0);
        weather.SetValue(i, rows.scan, scanned.contains(i) ? 1 : 0);
    }
}

} // namespace

class HWXChannelViewTest : public QObject {
    Q_OBJECT

  private slots:
    void labelsNameChannelAndFrequency_data();
    void labelsNameChannelAndFrequency();
    void lastWeatherChannelStaysOn();
    void switchingAChannelOffClearsItsScan();
    void editsSurviveSaveAndReopen();
    void weatherGroupSwitchedOffShowsNoScan();
};

void HWXChannelViewTest::labelsNameChannelAndFrequency_data() {
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 0 << "WX01[162.550MHz]";
    QTest::newRow("eighth") << 7 << "WX08[161.650MHz]";
    QTest::newRow("last") << 9 << "WX10[163.275MHz]";
}

void HWXChannelViewTest::labelsNameChannelAndFrequency() {
    QFETCH(int, channel);
    QFETCH(QString, label);
    Harness h;
    // Before Show the label still holds the placeholder "Channel1" through "Channel10"; only Show
    // fills in the name and frequency.
    QCOMPARE(h.page.ChannelLabel(channel)->text(), QStringLiteral("Channel%1").arg(channel + 1));
    h.Show();
    QCOMPARE(h.page.ChannelLabel(channel)->text(), label);
}

void HWXChannelViewTest::lastWeatherChannelStaysOn() {
    Harness h;
    SetWeather(h.Doc(), {4}, {4});
    h.Show();
    // Switching off the only channel that is on is refused with an error prompt, and both its
    // boxes stay checked.
    ClickBox(h.page.EnableBox(4));
    QCOMPARE(h.prompt.Messages().size(), 1);
    QCOMPARE(h.prompt.Messages().at(0).text, QStringLiteral("It is Illegal action."));
    QCOMPARE(h.prompt.Messages().at(0).icon, HUserPrompt::Icon::Error);
    QVERIFY(h.page.EnableBox(4)->isChecked());
    QVERIFY(h.page.ScanBox(4)->isChecked());
    h.Leave();
    // The check runs after Leave, on the encoded document, so the refusal holds in the stored
    // settings too.
    const auto weather = WeatherOf(h.Doc().Encode());
    QVERIFY(weather->IsUsed(4));
    QCOMPARE(weather->GetValue(4, weather->Layout().index.scan), 1);
}

void HWXChannelViewTest::switchingAChannelOffClearsItsScan() {
    Harness h;
    SetWeather(h.Doc(), {0, 1, 2}, {1, 2});
    h.Show();
    // Channel 5 is off, so its scan box is disabled.
    QVERIFY(!h.page.ScanBox(5)->isEnabled());
    QVERIFY(h.page.ScanBox(2)->isEnabled());

    ClickBox(h.page.EnableBox(2));
    QVERIFY(h.prompt.Messages().isEmpty());
    QVERIFY(!h.page.ScanBox(2)->isChecked());
    QVERIFY(!h.page.ScanBox(2)->isEnabled());

    // Turning the channel back on enables its scan box but leaves it unchecked; channel 1's scan
    // is untouched.
    ClickBox(h.page.EnableBox(2));
    QVERIFY(h.page.ScanBox(2)->isEnabled());
    QVERIFY(!h.page.ScanBox(2)->isChecked());
    QVERIFY(h.page.ScanBox(1)->isChecked());
}

void HWXChannelViewTest::editsSurviveSaveAndReopen() {
    Harness h;
    h.Show();
    // The expected results below mean the default document has all ten channels on and none
    // scanned: only channel 3 ends off, and only 0 and 9 end scanned.
    ClickBox(h.page.EnableBox(3));
    ClickBox(h.page.ScanBox(0));
    ClickBox(h.page.ScanBox(9));
    h.Leave();

    const std::unique_ptr<CPL46Doc> reopened = h.document.SaveAndReopen();
    QVERIFY(reopened != nullptr);
    const auto weather = WeatherOf(reopened->Encode());
    const int scan = weather->Layout().index.scan;
    for (int i = 0; i < weather->GetChannelCount(); ++i) {
        QCOMPARE(weather->IsUsed(i), i != 3);
        QCOMPARE(weather->GetValue(i, scan), i == 0 || i == 9 ? 1 : 0);
    }
}

void HWXChannelViewTest::weatherGroupSwitchedOffShowsNoScan() {
    Harness h;
    SetWeather(h.Doc(), {0, 1, 2, 3}, {0, 1, 2, 3});
    HAvailableChView groups;
    groups.SetDocument(&h.Doc());
    groups.PageShow({});
    // Group 4 is switched off on the group page sharing the document; afterwards the weather page
    // shows no scan checked, while channel 0 stays on.
    ClickBox(groups.GroupBox(4));
    groups.PageLeave();

    h.Show();
    for (int i = 0; i < HWXChannelView::kChannelCount; ++i) {
        QVERIFY(!h.page.ScanBox(i)->isChecked());
    }
    QVERIFY(h.page.EnableBox(0)->isChecked());
}

QTEST_MAIN(HWXChannelViewTest)
#include "HWXChannelViewTest.moc"
