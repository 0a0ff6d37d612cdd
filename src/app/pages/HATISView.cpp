/*
 * Builds the ATIS page, four group check boxes and a digit-code box held to the ATIS error and
 * warning rules, and moves their values between the controls and the document's ATIS settings.
 * RefreshPage fills the controls and StorePage writes them back; both reach the settings through
 * Document() with no null check.
 */
#include "pages/HATISView.h"

#include "controls/HCodeEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HATISParams.h"
#include "params/HEditFormats.h"
#include "params/HImageModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>

namespace {

constexpr const char* kGroupTexts[HATISView::kGroupCount] = {"USA", "INTL", "CAN", "EXP"};

} // namespace

HATISView::HATISView(QWidget* parent) : HPageView(parent), m_code(new HCodeEdit(this)) {
    setObjectName(QStringLiteral("HATISView"));
    auto* usable = new QGroupBox(QStringLiteral("Usable ATIS CH Group"), this);
    auto* boxes = new QHBoxLayout(usable);
    boxes->setSpacing(16);
    HPageForm form(this);
    form.AddWide(usable, false);
    for (int i = 0; i < kGroupCount; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kGroupTexts[i]), usable);
        m_groups[static_cast<std::size_t>(i)] = box;
        boxes->addWidget(box);
        form.ChainTab(box);
    }
    form.AddSpace(8);
    // Room for eleven digits plus 16 pixels: with a 7-pixel '0' the box is 93 pixels wide.
    m_code->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 16);
    form.AddRow(QStringLiteral("ATIS Code"), m_code);
    m_code->SetRules(&HATISParams::ATISCodeError, &HATISParams::ATISCodeWarning);
    ShowEntryMessages(m_code);
    CommitEachEdit();
}

HATISView::~HATISView() = default;

HATISParams& HATISView::Params() const {
    return Document()->Model().atis;
}

void HATISView::RefreshPage() {
    m_code->SetFormat(HEditFormats::DigitCode(HATISParams::kCodeDigits));
    for (int i = 0; i < kGroupCount; ++i) {
        // Group i is setting kUsableUSA + i, so the four enables are consecutive; any nonzero
        // value checks its box.
        GroupBox(i)->setChecked(Params().GetValue(HATISParams::kUsableUSA + i) != 0);
    }
    m_code->SetRawText(Params().GetATISCodeText());
}

void HATISView::StorePage() {
    for (int i = 0; i < kGroupCount; ++i) {
        Params().SetValue(HATISParams::kUsableUSA + i, GroupBox(i)->isChecked() ? 1 : 0);
    }
    Params().SetATISCodeText(m_code->GetRawText());
}
