#pragma once

#include "session/ChannelKeyRecord.h"
#include "session/HPageShowData.h"

#include <QWidget>

// The one contract between the main frame and a page of the right pane: load
// from the image when shown, store into the image when left, commit before a
// report is printed. A page never keeps a copy of the image.
class HPageView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPageView)

  public:
    explicit HPageView(QWidget* parent = nullptr);
    ~HPageView() override;

    // The frame leaves this page: what it shows goes into the image.
    void PageLeave();
    // The frame shows this page with its data: it loads and shows it.
    void PageShow(const HPageShowData& data);
    // A report is about to be printed: the shown values go into the image.
    void CommitBeforePrint();
    // The document was replaced or reloaded: show it afresh.
    void DocumentUpdated();

  signals:
    void pageLeft();
    void pageShown(const HPageShowData& data);

    // Requests of pages to the frame.
    void channelLabelChanged(const ChannelKeyRecord& record);
    void selectChannelPage(int groupCode, int channelIndex);
    void rebuildPageTree();

  protected:
    virtual void StorePage() {}
    virtual void LoadPage(const HPageShowData& data) { static_cast<void>(data); }
    virtual void RefreshPage() { update(); }
};
