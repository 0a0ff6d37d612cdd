#include "pages/HSameCodeView.h"

#include "controls/HCodeEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HEditFormats.h"
#include "params/HSameCodeParams.h"
#include "radio/HRadioModel.h"

HSameCodeView::HSameCodeView(QWidget* parent)
    : HPageView(parent), m_params(std::make_unique<HSameCodeParams>()) {
    setObjectName(QStringLiteral("HSameCodeView"));
    HPageForm form(this);
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0')) * 7 + 16;
    for (int i = 0; i < kCodeCount; ++i) {
        auto* edit = new HCodeEdit(this);
        edit->setFixedWidth(width);
        m_codes[static_cast<std::size_t>(i)] = edit;
        form.AddRow(QStringLiteral("SAME Place Code %1").arg(i + 1), edit);
        edit->SetRules(&HSameCodeParams::SameCodeError);
        ShowEntryMessages(edit);
    }
    CommitEachEdit();
}

HSameCodeView::~HSameCodeView() = default;

void HSameCodeView::RefreshPage() {
    m_params->Load(Document()->Image());
    // A model without SAME alerts shows the codes untouchable.
    const bool same = HRadioModels::Of(m_params->GetProductType()).Has(HRadioFeature::Same);
    for (int i = 0; i < kCodeCount; ++i) {
        CodeEdit(i)->SetFormat(HEditFormats::DigitCode(HSameCodeParams::kCodeLength));
        CodeEdit(i)->SetRawText(m_params->GetSameCode(i));
        CodeEdit(i)->setEnabled(same);
        CodeEdit(i)->setToolTip(
            same ? QStringLiteral("A six-digit SAME place code: the radio sounds a weather alert "
                                  "for warnings that name one of these places")
                 : QStringLiteral("The KH250S has no SAME weather alerts; these codes are the "
                                  "KH350S's (Product Type > KH350S)"));
    }
}

void HSameCodeView::StorePage() {
    // Also when disabled: the codes go back as they were loaded.
    for (int i = 0; i < kCodeCount; ++i) {
        m_params->SetSameCode(i, CodeEdit(i)->GetRawText());
    }
    m_params->Store(Document()->Image());
}
