/*
 * Builds a form of two drop-down lists over the document's common settings. RefreshPage fills each
 * list from the choice lists the settings return and selects the stored value. StorePage writes
 * each list's selected value back under the same index, and CommitEachEdit makes each pick commit
 * the page at once.
 */
#include "pages/HCommonView.h"

#include "controls/HListCombo.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HCommonParams.h"
#include "params/HImageModel.h"

HCommonView::HCommonView(QWidget* parent)
    : HPageView(parent), m_scanResume(new HListCombo(this)), m_weatherAlert(new HListCombo(this)) {
    setObjectName(QStringLiteral("HCommonView"));
    // Both lists get the same minimum width, fourteen digit widths of the page's font.
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14;
    m_scanResume->setMinimumWidth(width);
    m_weatherAlert->setMinimumWidth(width);
    HPageForm form(this);
    form.AddRow(QStringLiteral("SCAN Resume Time"), m_scanResume);
    form.AddRow(QStringLiteral("Weather Alert"), m_weatherAlert);
    CommitEachEdit();
}

HCommonView::~HCommonView() = default;

HCommonParams& HCommonView::Params() const {
    return Document()->Model().common;
}

void HCommonView::RefreshPage() {
    const std::vector<ListFormat> formats = Params().GetChoiceLists();
    // Stops at the shorter of the two counts, so a settings object that returns fewer formats
    // leaves the extra lists untouched.
    for (int i = 0; i < kListCount && i < static_cast<int>(formats.size()); ++i) {
        List(i)->Fill(formats[static_cast<std::size_t>(i)], HCommonParams::GetListItems());
        List(i)->SelectValue(Params().GetValue(i), 0);
    }
}

void HCommonView::StorePage() {
    for (int i = 0; i < kListCount; ++i) {
        Params().SetValue(i, List(i)->GetSelectedValue());
    }
}
