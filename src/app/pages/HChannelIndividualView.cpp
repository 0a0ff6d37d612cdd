/*
 * Shows one channel of the document in a form of check boxes, formatted edit boxes and lists, and
 * writes back only what the user changed. The channel is looked up by group and index on each use.
 * LoadPage sets the group and index, and RefreshAll fills the controls from the channel and its
 * rules. RememberShown records what is shown, so that CommitControls can tell which controls the
 * user touched. RefreshAll and CommitControls both end with RememberShown, so each commit compares
 * against the state last loaded or stored. On the standard groups the receive frequency is derived
 * from the transmit frequency and duplex rather than edited.
 */
#include "pages/HChannelIndividualView.h"

#include "controls/HChannelEdit.h"
#include "controls/HListCombo.h"
#include "controls/HShownState.h"
#include "document/CPL46Doc.h"
#include "log/HLogPrint.h"
#include "pages/HPageForm.h"
#include "params/HAvailableChannelParams.h"
#include "params/HChannelParams.h"
#include "params/HEditFormats.h"
#include "params/HFrequencyEntry.h"
#include "radio/HRadioModel.h"

#include <QCheckBox>
#include <initializer_list>
#include <vector>

namespace {

// Reads an edit's number as an int, for SetValue and for arithmetic with the duplex offset.
int Hz(const HChannelEdit* edit) {
    return static_cast<int>(edit->GetNumber());
}

} // namespace

HChannelIndividualView::HChannelIndividualView(QWidget* parent)
    : HPageView(parent), m_enable(new QCheckBox(QStringLiteral("CH Enable"), this)),
      m_display(new HChannelEdit(this)), m_name(new HChannelEdit(this)),
      m_tx(new HChannelEdit(this)), m_rx(new HChannelEdit(this)), m_power(new HListCombo(this)),
      m_scramble(new HListCombo(this)), m_duplex(new QCheckBox(QStringLiteral("Duplex"), this)),
      m_scan(new QCheckBox(QStringLiteral("Scan Memory"), this)),
      m_duplexPermission(new QCheckBox(QStringLiteral("Duplex Permission"), this)) {
    setObjectName(QStringLiteral("HChannelIndividualView"));
    // The form is built before its formats are installed. RefreshAll runs last, so that with no
    // channel yet every control starts disabled and that blank state is remembered.
    BuildForm();
    InstallFormats();
    for (HChannelEdit* frequency : {m_tx, m_rx}) {
        // Only the two frequency edits get the frequency entry rules for errors and warnings.
        frequency->SetRules(&HFrequencyEntry::ErrorOf, &HFrequencyEntry::WarningOf);
        ShowEntryMessages(frequency);
    }
    connect(m_enable, &QCheckBox::clicked, this, &HChannelIndividualView::OnEnableClicked);
    connect(m_duplex, &QCheckBox::clicked, this, &HChannelIndividualView::OnDuplexClicked);
    CommitEachEdit();
    RefreshAll();
}

HChannelIndividualView::~HChannelIndividualView() = default;

void HChannelIndividualView::BuildForm() {
    m_display->SetUpperCase(true);
    m_name->SetUpperCase(true);
    // Kept only so that the permission travels with the channel.
    m_duplexPermission->hide();
    m_duplexPermission->setEnabled(false);

    // Widths follow the font. For example, with a 7-pixel digit the number box is 7·4+16 = 44
    // pixels wide and each frequency box 7·8+16 = 72.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_display->setFixedWidth(digit * 4 + 16);
    m_name->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 12 + 16);
    m_tx->setFixedWidth(digit * 8 + 16);
    m_rx->setFixedWidth(digit * 8 + 16);
    // The lists are at least two thirds as wide as the name box, and the scramble list is as wide
    // as the power list.
    m_power->setMinimumWidth(m_name->width() * 2 / 3);
    m_scramble->setMinimumWidth(m_power->minimumWidth());

    HPageForm form(this);
    form.AddWide(m_enable);
    form.AddSpace(4);
    form.AddRow(QStringLiteral("CH Display"), m_display);
    form.AddRow(QStringLiteral("CH Name"), m_name);
    form.AddRow(QStringLiteral("TX Frequency(MHz)"), m_tx);
    form.AddRow(QStringLiteral("RX Frequency(MHz)"), m_rx);
    form.AddRow(QStringLiteral("TX Power"), m_power);
    form.AddRow(QStringLiteral("Scramble Code"), m_scramble);
    form.AddSpace(4);
    form.AddWide(m_duplex);
    form.AddWide(m_scan);
}

void HChannelIndividualView::ShowTips() {
    m_scramble->setToolTip(
        Document() != nullptr && !HRadioModels::Of(Document()->Available().GetProductType())
                                      .Has(HRadioFeature::Scrambler)
            ? QStringLiteral("The KH250S has no voice scrambler; the KH350S has one")
            : QStringLiteral("Voice scrambler code: radios set to the same code understand each "
                             "other; OFF talks in the clear"));
    m_scan->setToolTip(QStringLiteral(
        "Checked, the radio's memory scan stops on this channel; unchecked, it skips it"));
}

void HChannelIndividualView::InstallFormats() {
    m_power->Fill(HEditFormats::PowerList(), HEditFormats::PowerItems());
    m_scramble->Fill(HEditFormats::ScrambleList());
    m_display->SetFormat(HEditFormats::ChannelNumber());
    m_name->SetFormat(HEditFormats::ChannelName());
    m_tx->SetFormat(HEditFormats::Frequency());
    m_rx->SetFormat(HEditFormats::Frequency());
}

HChannelData* HChannelIndividualView::Channel() const {
    // Returns null without a document, before LoadPage has set a group, or when the group has no
    // table.
    if (Document() == nullptr || m_groupId < 0) {
        return nullptr;
    }
    HChannelParams* table = Document()->Table(m_groupId);
    return table == nullptr ? nullptr : table->GetChannel(m_index);
}

HChannelRules HChannelIndividualView::Rules() const {
    return HChannelRules(*Channel(), Document()->Available().GetProductType());
}

const HChannelRowIndex& HChannelIndividualView::Rows() const {
    return Channel()->GetOwner().Layout().index;
}

int HChannelIndividualView::Value(int row) const {
    return Channel()->GetValue(row);
}

void HChannelIndividualView::LoadPage(const HPageShowData& data) {
    if (data.channel == nullptr) {
        PL46_LOG(3, "Null Pointer ERR!");
        return;
    }
    m_groupId = data.channel->GetGroupId();
    m_index = data.channel->GetIndex();
    // Channels may have been switched off since the page was last shown.
    Document()->Available().CheckReferences();
    RefreshAll();
}

void HChannelIndividualView::StorePage() {
    // CommitControls needs a channel, so nothing is stored before one is shown.
    if (Channel() != nullptr) {
        CommitControls();
    }
}

void HChannelIndividualView::RefreshPage() {
    // Formats and list contents are installed again before RefreshAll selects values in them.
    InstallFormats();
    // The channel is found again in the document as it is now.
    RefreshAll();
}

// Lists all ten controls, including the hidden duplex permission box, so that RememberShown covers
// every control CommitControls checks.
std::array<QWidget*, 10> HChannelIndividualView::Controls() const {
    return {m_enable, m_display,  m_name,   m_tx,   m_rx,
            m_power,  m_scramble, m_duplex, m_scan, m_duplexPermission};
}

void HChannelIndividualView::RememberShown() {
    for (QWidget* control : Controls()) {
        HShownState::Remember(control);
    }
}

void HChannelIndividualView::CommitControls() {
    // Only what the user changed: a control cannot show every value an image
    // read from a radio holds, and a value it shows instead must not replace it.
    const auto changed = [](const QWidget* control) { return HShownState::Changed(control); };
    HChannelData& channel = *Channel();
    const HChannelRowIndex& rows = Rows();
    // Check boxes write 1 or 0 straight into their rows, while power goes through the rules'
    // SetPower rather than into one row.
    if (changed(m_enable)) {
        channel.SetValue(rows.used, m_enable->isChecked() ? 1 : 0);
    }
    if (changed(m_duplex)) {
        channel.SetValue(rows.duplex, m_duplex->isChecked() ? 1 : 0);
    }
    if (changed(m_scan)) {
        channel.SetValue(rows.scan, m_scan->isChecked() ? 1 : 0);
    }
    if (changed(m_duplexPermission)) {
        channel.SetValue(rows.duplexPermitted, m_duplexPermission->isChecked() ? 1 : 0);
    }
    if (changed(m_power)) {
        Rules().SetPower(m_power->GetSelectedValue());
    }
    if (changed(m_scramble)) {
        channel.SetValue(rows.scramble, m_scramble->GetSelectedValue());
    }
    if (changed(m_display)) {
        channel.SetText(HChannelData::kNumberText, m_display->GetRawText());
    }
    if (changed(m_name)) {
        channel.SetText(HChannelData::kNameText, m_name->GetRawText());
    }
    if (IsStandard()) {
        // On standard groups the receive edit is not read. A changed transmit value t stores rx =
        // t + kDuplexOffsetHz and tx = t.
        if (changed(m_tx)) {
            // A standard channel always receives 4.6 MHz above its transmit frequency.
            channel.SetValue(rows.rxFrequency, Hz(m_tx) + kDuplexOffsetHz);
            channel.SetValue(rows.txFrequency, Hz(m_tx));
        }
    } else {
        // An EXP channel stores each frequency only when its own edit changed.
        if (changed(m_rx)) {
            channel.SetValue(rows.rxFrequency, Hz(m_rx));
        }
        if (changed(m_tx)) {
            channel.SetValue(rows.txFrequency, Hz(m_tx));
        }
    }
    // Remembering after the writes makes the stored values the new baseline, so a second commit
    // with no user changes writes nothing.
    RememberShown();
}

void HChannelIndividualView::RefreshAll() {
    ShowTips();
    const bool held = Channel() != nullptr;
    // Nothing to edit before a channel is shown.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_enable, m_display, m_name, m_tx, m_rx, m_power, m_scramble, m_duplex, m_scan}) {
        control->setEnabled(held);
    }
    if (held) {
        // The values are set first and the rules then re-enable only the fields the channel
        // allows. RememberShown below marks all filled controls as unchanged.
        RefreshCheckBoxes();
        RefreshLists();
        RefreshEdits();
    }
    RememberShown();
}

void HChannelIndividualView::RefreshCheckBoxes() {
    using Field = HChannelRules::Field;
    const HChannelRules rules = Rules();
    const HChannelRowIndex& rows = Rows();
    m_enable->setChecked(Value(rows.used) != 0);
    m_duplex->setChecked(Value(rows.duplex) != 0);
    m_scan->setChecked(Value(rows.scan) != 0);
    m_duplexPermission->setChecked(Value(rows.duplexPermitted) != 0);
    // The enable box stays as RefreshAll left it; only scan and duplex follow the rules here.
    m_scan->setEnabled(rules.CanEdit(Field::Scan));
    m_duplex->setEnabled(rules.CanEdit(Field::Duplex));
}

void HChannelIndividualView::RefreshLists() {
    using Field = HChannelRules::Field;
    const HChannelRules rules = Rules();
    const HChannelRowIndex& rows = Rows();
    // Of EXP's three equal power codes the last one is shown.
    m_power->SelectValue(Value(rows.firstPower + rows.powerCount - 1), 0);
    m_scramble->SelectValue(Value(rows.scramble), 0);
    m_power->setEnabled(rules.CanEdit(Field::Power));
    m_scramble->setEnabled(rules.CanEdit(Field::Scramble));
}

void HChannelIndividualView::RefreshEdits() {
    using Field = HChannelRules::Field;
    const HChannelRules rules = Rules();
    const HChannelRowIndex& rows = Rows();
    const HChannelData& channel = *Channel();
    m_display->SetRawText(channel.GetText(HChannelData::kNumberText));
    m_name->SetRawText(channel.GetText(HChannelData::kNameText));
    m_name->setEnabled(rules.CanEdit(Field::Name));
    // The receive box of a standard channel shows the transmit value, plus the duplex offset when
    // duplex is on.
    if (IsStandard()) {
        const int tx = Value(rows.txFrequency);
        m_rx->SetNumber(Value(rows.duplex) != 0 ? tx + kDuplexOffsetHz : tx);
        m_tx->SetNumber(tx);
    } else {
        m_rx->SetNumber(Value(rows.rxFrequency));
        m_tx->SetNumber(Value(rows.txFrequency));
    }
    m_display->setEnabled(rules.CanEdit(Field::Number));
    m_rx->setEnabled(rules.CanEdit(Field::RxFrequency));
    m_tx->setEnabled(rules.CanEdit(Field::TxFrequency));
}

void HChannelIndividualView::OnEnableClicked(bool checked) {
    if (Channel() == nullptr) {
        return;
    }
    // When SetUsed is refused, the channel is left as it is, the box is checked again and nothing
    // is committed.
    if (Rules().SetUsed(checked) != HChannelRules::Refusal::None) {
        ShowIllegalAction();
        m_enable->setChecked(true);
        return;
    }
    // Scan is read back from the channel after SetUsed, so that the box shows what the channel now
    // holds before the commit compares it.
    m_scan->setChecked(Value(Rows().scan) != 0);
    Document()->Available().ClearGroupStateFlags();
    CommitControls();
    RefreshAll();
    // Announces the label change with the channel's group and index.
    emit channelLabelChanged(
        ChannelKeyRecord{ChannelKeyRecord::kChannelLabel, {}, m_groupId, m_index});
}

void HChannelIndividualView::OnDuplexClicked(bool checked) {
    if (Channel() == nullptr) {
        return;
    }
    if (IsStandard()) {
        // For a standard group, duplex is written at once and the receive box is moved to match,
        // so the commit and RefreshEdits below see the new pair. An EXP channel only commits the
        // box.
        Channel()->SetValue(Rows().duplex, checked ? 1 : 0);
        m_rx->SetNumber(m_tx->GetNumber() + (checked ? kDuplexOffsetHz : 0));
    }
    // RememberShown comes after RefreshEdits, because the refresh can change what the edit boxes
    // show.
    CommitControls();
    RefreshEdits();
    RememberShown();
}
