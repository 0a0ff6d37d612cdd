#include "pages/HCommonView.h"

#include "controls/HListCombo.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HCommonParams.h"

HCommonView::HCommonView(QWidget* parent)
    : HPageView(parent), m_params(std::make_unique<HCommonParams>()),
      m_scanResume(new HListCombo(this)), m_weatherAlert(new HListCombo(this)) {
    setObjectName(QStringLiteral("HCommonView"));
    const int width = fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14;
    m_scanResume->setMinimumWidth(width);
    m_weatherAlert->setMinimumWidth(width);
    HPageForm form(this);
    form.AddRow(QStringLiteral("SCAN Resume Time"), m_scanResume);
    form.AddRow(QStringLiteral("Weather Alert"), m_weatherAlert);
    CommitEachEdit();
}

HCommonView::~HCommonView() = default;

void HCommonView::RefreshPage() {
    m_params->Load(Document()->Image());
    const std::vector<ListFormat> formats = m_params->GetChoiceLists();
    for (int i = 0; i < kListCount && i < static_cast<int>(formats.size()); ++i) {
        List(i)->Fill(formats[static_cast<std::size_t>(i)], HCommonParams::GetListItems());
        List(i)->SelectValue(m_params->GetValue(i), 0);
    }
}

void HCommonView::StorePage() {
    for (int i = 0; i < kListCount; ++i) {
        m_params->SetValue(i, List(i)->GetSelectedValue());
    }
    m_params->Store(Document()->Image());
}
