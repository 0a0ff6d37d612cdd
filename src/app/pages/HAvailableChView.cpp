#include "pages/HAvailableChView.h"

#include "controls/HValueListCombo.h"
#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HAvailableChannelParams.h"
#include "params/HDisabledGroupRule.h"
#include "params/HWXChannelParams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <vector>

namespace {

using Row = HAvailableChannelParams::Row;

constexpr const char* kGroupTexts[HAvailableChView::kGroupCount] = {"USA", "INTL", "CANADA",
                                                                    "EXP CH", "WX CH"};

// The list k shows row kFirstListRow + k.
constexpr int kFirstListRow = Row::kUSATxTot;
constexpr int kMainGroups = 3;
constexpr int kNoList = -1;

// Lists of each group in the columns TX TOT, Priority CH, Status Icon. EXP
// has no priority channel, WX no lists at all.
constexpr int kGroupLists[HAvailableChView::kGroupCount][3] = {
    {0, 4, 7}, {1, 5, 8}, {2, 6, 9}, {3, kNoList, 10}, {kNoList, kNoList, kNoList},
};

} // namespace

HAvailableChView::HAvailableChView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HAvailableChView"));
    BuildForm();
    CommitEachEdit();
}

HAvailableChView::~HAvailableChView() = default;

void HAvailableChView::BuildForm() {
    HPageForm form(this);
    QGridLayout* grid = form.Grid();
    const char* headings[] = {"TX TOT", "Priority CH", "Status Icon"};
    // What each column does in the radio, shown on its heading and its lists.
    const char* tips[] = {
        "Transmit time-out: ON ends a transmission that goes on too long, so that a stuck "
        "PTT key does not block the channel",
        "The channel the radio keeps watching while it is on another channel of the group",
        "ON shows the group's status icon on the radio's display"};
    for (int column = 0; column < 3; ++column) {
        auto* heading = new QLabel(QString::fromLatin1(headings[column]), this);
        heading->setToolTip(QString::fromLatin1(tips[column]));
        grid->addWidget(heading, 0, column + 1);
    }
    for (std::size_t k = 0; k < m_lists.size(); ++k) {
        m_lists[k] = new HValueListCombo(this);
        m_lists[k]->setObjectName(QStringLiteral("list%1").arg(k));
        m_lists[k]->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    }
    // Row by row: a group's box, then its lists from left to right.
    for (int group = 0; group < kGroupCount; ++group) {
        auto* box = new QCheckBox(QString::fromLatin1(kGroupTexts[group]), this);
        m_groups[static_cast<std::size_t>(group)] = box;
        connect(box, &QCheckBox::clicked, this, [this, group] { OnGroupClicked(group); });
        grid->addWidget(box, group + 1, 0);
        form.ChainTab(box);
        for (int column = 0; column < 3; ++column) {
            const int list = kGroupLists[group][column];
            if (list != kNoList) {
                List(list)->setToolTip(QString::fromLatin1(tips[column]));
                // Named as a reader finds it: by its row and its column.
                List(list)->setAccessibleName(QString::fromLatin1(kGroupTexts[group]) +
                                              QLatin1Char(' ') +
                                              QString::fromLatin1(headings[column]));
                grid->addWidget(List(list), group + 1, column + 1);
                form.ChainTab(List(list));
            }
        }
    }
}

void HAvailableChView::LoadPage(const HPageShowData& data) {
    static_cast<void>(data);
    // Other pages may have stored into the image since the last visit.
    Document()->Available().Load(Document()->Image());
    Fill();
}

void HAvailableChView::RefreshPage() {
    if (Document() != nullptr) {
        Fill();
    }
}

void HAvailableChView::Fill() {
    const HAvailableChannelParams& params = Document()->Available();
    for (int group = 0; group < kGroupCount; ++group) {
        GroupBox(group)->setChecked(params.GetValue(Row::kUSAEnable + group) != 0);
    }
    const std::vector<ListFormat> formats = params.GetChoiceLists();
    for (int list = 0; list < kListCount && list < static_cast<int>(formats.size()); ++list) {
        List(list)->Fill(formats[static_cast<std::size_t>(list)],
                         HAvailableChannelParams::GetListItems());
        List(list)->SelectValue(params.GetValue(kFirstListRow + list), 0);
    }
    EnableGroupLists();
}

void HAvailableChView::EnableGroupLists() {
    for (int group = 0; group < kGroupCount; ++group) {
        for (const int list : kGroupLists[group]) {
            if (list != kNoList) {
                List(list)->setEnabled(GroupBox(group)->isChecked());
            }
        }
    }
}

void HAvailableChView::StorePage() {
    if (Document() != nullptr) {
        CommitAndStore();
    }
}

void HAvailableChView::CommitAndStore() {
    CPL46Doc& document = *Document();
    HAvailableChannelParams& params = document.Available();
    for (int group = 0; group < kGroupCount; ++group) {
        params.SetValue(Row::kUSAEnable + group, GroupBox(group)->isChecked() ? 1 : 0);
    }
    for (int list = 0; list < kListCount; ++list) {
        params.SetValue(kFirstListRow + list, List(list)->GetSelectedValue());
    }
    params.Store(document.Image());
}

void HAvailableChView::ApplyDisabledGroupRule() {
    CPL46Doc& document = *Document();
    // The document keeps WX in the image and EXP in its own table.
    HWXChannelParams weather;
    weather.Load(document.Image());
    if (HDisabledGroupRule::Apply(document.Available(), document.Exp(), weather)) {
        weather.Store(document.Image());
    }
}

void HAvailableChView::OnGroupClicked(int group) {
    if (Document() == nullptr) {
        return;
    }
    QCheckBox* box = GroupBox(group);
    bool mainGroupOn = false;
    for (int main = 0; main < kMainGroups; ++main) {
        mainGroupOn = mainGroupOn || GroupBox(main)->isChecked();
    }
    if (!mainGroupOn) {
        ShowIllegalAction();
        // One of USA, INTL and CANADA always stays on.
        box->setChecked(!box->isChecked());
        return;
    }
    EnableGroupLists();
    Document()->Available().SetValue(Row::kUSAEnable + group, box->isChecked() ? 1 : 0);
    // As pl46 set does on a group enable, and only then, so that a store
    // without a click leaves an image from a radio as it is. Before the tree
    // rebuilds: its page switch records the click as one edit.
    Document()->Available().ClearGroupStateFlags();
    ApplyDisabledGroupRule();
    emit rebuildPageTree();
}
