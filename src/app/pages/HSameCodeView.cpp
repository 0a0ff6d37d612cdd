/*
 * Shows one digit-code box per SAME place code over the document's SAME settings. Each box checks
 * entries through the settings' error rule and commits on each edit. RefreshPage reloads the
 * format, text, enabled state and tooltip of every box, and StorePage writes each box back under
 * its index.
 */
#include "pages/HSameCodeView.h"

#include "controls/HCodeEdit.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HEditFormats.h"
#include "params/HImageModel.h"
#include "params/HSameCodeParams.h"
#include "radio/HRadioModel.h"

HSameCodeView::HSameCodeView(QWidget* parent) : HPageView(parent) {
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

HSameCodeParams& HSameCodeView::Params() const {
    return Document()->Model().same;
}

void HSameCodeView::RefreshPage() {
    // A model without SAME alerts shows the codes untouchable.
    const bool same = HRadioModels::Of(Params().GetProductType()).Has(HRadioFeature::Same);
    for (int i = 0; i < kCodeCount; ++i) {
        // The format is set before the text, so the code is loaded into a box that already has the
        // code format.
        CodeEdit(i)->SetFormat(HEditFormats::DigitCode(HSameCodeParams::kCodeLength));
        CodeEdit(i)->SetRawText(Params().GetSameCode(i));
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
        Params().SetSameCode(i, CodeEdit(i)->GetRawText());
    }
}
