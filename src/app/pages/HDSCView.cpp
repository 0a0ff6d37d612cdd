/*
 * Shows the user's MMSI in an editable digit box, and the remaining entry count in a read-only box
 * with a Clear button, over the document's DSC settings. RefreshPage installs the formats and
 * loads both values. It enables the three controls only when the product type stored in the
 * settings names a radio model with DSC. Clear resets the count in the settings at once, while
 * StorePage writes back only the MMSI text.
 */
#include "pages/HDSCView.h"

#include "controls/HCodeEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HCharFilter.h"
#include "params/HDSCParams.h"
#include "params/HEditFormats.h"
#include "params/HImageModel.h"
#include "radio/HRadioModel.h"

#include <QPushButton>

namespace {

// One character from 0 up to HDSCParams::kMaxEntries, shown as a plain integer and typed as digits
// only.
EditFormat RemainFormat() {
    EditFormat format;
    format.kind = EditFormat::kInteger;
    format.maxLength = 1;
    format.minimum = 0;
    format.maximum = HDSCParams::kMaxEntries;
    format.format = "%d";
    format.filter = HCharFilter::kDigits;
    return format;
}

} // namespace

HDSCView::HDSCView(QWidget* parent)
    : HPageView(parent), m_mmsi(new HCodeEdit(this)), m_remain(new HCodeEdit(this)),
      m_clear(new QPushButton(QStringLiteral("Clear"), this)) {
    setObjectName(QStringLiteral("HDSCView"));
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Room for ten digits plus 16 pixels of padding; the remain box gets two digits.
    m_mmsi->setFixedWidth(digit * 10 + 16);
    m_remain->setFixedWidth(digit * 2 + 16);
    // Only the radio and the Clear button change the count.
    m_remain->setReadOnly(true);
    m_remain->setFocusPolicy(Qt::NoFocus);
    connect(m_clear, &QPushButton::clicked, this, &HDSCView::OnClear);
    // MMSI entries are judged by the settings' error and warning rules, and ShowEntryMessages
    // reports the verdict in a message box.
    m_mmsi->SetRules(&HDSCParams::MMSIError, &HDSCParams::MMSIWarning);
    ShowEntryMessages(m_mmsi);

    HPageForm form(this);
    form.AddRow(QStringLiteral("User MMSI"), m_mmsi);
    // Remain shares its row with Clear, so the label's buddy is the read-only box, the first of
    // the two.
    form.AddRow(QStringLiteral("Remain"), {m_remain, m_clear});
    CommitEachEdit();
}

HDSCView::~HDSCView() = default;

HDSCParams& HDSCView::Params() const {
    return Document()->Model().dsc;
}

void HDSCView::RefreshPage() {
    m_mmsi->SetFormat(HEditFormats::DigitCode(HDSCParams::kMMSIDigits));
    m_remain->SetFormat(RemainFormat());
    m_mmsi->SetRawText(Params().GetMMSIText());
    m_remain->SetNumber(Params().GetRemainCount());
    // A model without DSC shows its settings untouchable.
    const auto type = static_cast<HProductType>(Params().GetValue(HDSCParams::kProductType));
    const bool dsc = HRadioModels::Of(type).Has(HRadioFeature::Dsc);
    m_mmsi->setEnabled(dsc);
    m_remain->setEnabled(dsc);
    m_clear->setEnabled(dsc);
    const QString why = QStringLiteral("The KH250S has no DSC; these settings are the KH350S's "
                                       "(Product Type > KH350S)");
    m_mmsi->setToolTip(dsc ? QStringLiteral("The ship's nine-digit MMSI, sent with every DSC call")
                           : why);
    const QString remain = QStringLiteral(
        "How many more times the User MMSI can be entered on the radio itself; Clear sets it back");
    m_remain->setToolTip(dsc ? remain : why);
    m_clear->setToolTip(dsc ? remain : why);
}

void HDSCView::OnClear() {
    Params().ClearEntryCount();
    m_remain->SetNumber(Params().GetRemainCount());
}

void HDSCView::StorePage() {
    // The entry count stays as loaded or cleared: the read-only box clamps a
    // count beyond the radio's range, and storing that would change it unasked.
    Params().SetMMSIText(m_mmsi->GetRawText());
}
