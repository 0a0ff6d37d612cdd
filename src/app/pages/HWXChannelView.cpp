/*
 * Builds and runs the page of weather channels: one row per channel with a label, an Enable box
 * and a Scan box, read from and written to the document's WX parameters. RefreshPage copies the
 * parameters into the boxes and StorePage copies the boxes back. A click on an Enable box writes
 * that channel at once, so that its Scan box follows it.
 */
#include "pages/HWXChannelView.h"

#include "document/CPL46Doc.h"
#include "pages/HPageForm.h"
#include "params/HImageModel.h"
#include "params/HWXChannelParams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

HWXChannelView::HWXChannelView(QWidget* parent) : HPageView(parent) {
    setObjectName(QStringLiteral("HWXChannelView"));
    HPageForm form(this);
    QGridLayout* grid = form.Grid();
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    // Row 0 holds the column headings, so channel i sits on grid row i + 1, and channel 0 is
    // labelled "Channel1".
    grid->addWidget(new QLabel(QStringLiteral("Enable"), this), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Scan"), this), 0, 2, Qt::AlignHCenter);
    // Row by row: a channel's Enable box, then its Scan box.
    for (int i = 0; i < kChannelCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_labels[k] = new QLabel(QStringLiteral("Channel%1").arg(i + 1), this);
        m_enables[k] = new QCheckBox(this);
        m_scans[k] = new QCheckBox(this);
        m_enables[k]->setAccessibleName(QStringLiteral("Enable %1").arg(i + 1));
        m_scans[k]->setAccessibleName(QStringLiteral("Scan %1").arg(i + 1));
        grid->addWidget(m_labels[k], i + 1, 0);
        grid->addWidget(m_enables[k], i + 1, 1, Qt::AlignHCenter);
        grid->addWidget(m_scans[k], i + 1, 2, Qt::AlignHCenter);
        // Tab goes across each row before going down: Enable 1, Scan 1, Enable 2 and so on.
        form.ChainTab(m_enables[k]);
        form.ChainTab(m_scans[k]);
        // Only the Enable boxes are connected; a Scan box is read back only by StorePage. i is
        // captured by value, so each lambda keeps its own channel.
        connect(m_enables[k], &QCheckBox::clicked, this, [this, i] { OnEnableClicked(i); });
    }
    CommitEachEdit();
}

HWXChannelView::~HWXChannelView() = default;

HWXChannelParams& HWXChannelView::Params() const {
    return Document()->Model().wx;
}

void HWXChannelView::RefreshPage() {
    for (int i = 0; i < kChannelCount; ++i) {
        const std::string label = Params().GetLabelText(i);
        ChannelLabel(i)->setText(
            QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
        // Any nonzero stored value counts as checked.
        EnableBox(i)->setChecked(Params().GetValue(i, Params().Layout().index.used) != 0);
        ScanBox(i)->setChecked(Params().GetValue(i, Params().Layout().index.scan) != 0);
        ScanBox(i)->setEnabled(Params().IsUsed(i));
    }
}

// clicked arrives after the box has already toggled, so the loop sees the new state. A click that
// would clear the last checked box is undone, and nothing is written.
void HWXChannelView::OnEnableClicked(int i) {
    bool anyOn = false;
    for (int k = 0; k < kChannelCount; ++k) {
        anyOn = anyOn || EnableBox(k)->isChecked();
    }
    if (!anyOn) {
        ShowIllegalAction();
        // One weather channel always stays on.
        EnableBox(i)->setChecked(true);
        return;
    }
    // Once the channel is written, its Scan box is cleared and stored as 0 whenever IsUsed reports
    // the channel off, and it is greyed out to match.
    Params().SetValue(i, Params().Layout().index.used, EnableBox(i)->isChecked() ? 1 : 0);
    const bool used = Params().IsUsed(i);
    if (!used) {
        Params().SetValue(i, Params().Layout().index.scan, 0);
        ScanBox(i)->setChecked(false);
    }
    ScanBox(i)->setEnabled(used);
}

void HWXChannelView::StorePage() {
    for (int i = 0; i < kChannelCount; ++i) {
        Params().SetValue(i, Params().Layout().index.used, EnableBox(i)->isChecked() ? 1 : 0);
        Params().SetValue(i, Params().Layout().index.scan, ScanBox(i)->isChecked() ? 1 : 0);
    }
}
