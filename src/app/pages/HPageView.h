#pragma once

#include "navigation/ChannelKeyRecord.h"
#include "navigation/HPageShowData.h"

#include <QWidget>

class CPL46Doc;
class HCommitEdit;

// The one contract between the main frame and a page of the right pane: load
// the document's settings when shown, commit what it shows into them when
// left or before a command needs them. A page edits the document's own
// settings (its HImageModel) and never keeps a copy of them or of the image.
class HPageView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HPageView)

  public:
    explicit HPageView(QWidget* parent = nullptr);
    ~HPageView() override;

    // The frame leaves this page: what it shows goes into the settings.
    void PageLeave();
    // The frame shows this page with its data: it loads and shows it.
    void PageShow(const HPageShowData& data);
    // The shown values go into the settings without leaving the page: before
    // a report is printed, the document is replaced, saved, sent, exported
    // or compared.
    void Commit();
    // The document was replaced or reloaded: show it afresh.
    void DocumentUpdated();

    // The document whose settings the page edits; a page without
    // one ignores what it is shown and stores nothing.
    void SetDocument(CPL46Doc* document) { m_document = document; }
    CPL46Doc* Document() const { return m_document; }

  signals:
    void pageLeft();
    void pageShown(const HPageShowData& data);
    // The shown values went into the settings without leaving the page.
    void committed();

    // Requests of pages to the frame.
    void channelLabelChanged(const ChannelKeyRecord& record);
    void selectChannelPage(int groupCode, int channelIndex);
    void rebuildPageTree();
    // The page changed the document (a bulk edit, a paste, a control the
    // user changed); `what` names the edit in the Undo menu, or is empty for
    // the frame to name it after the page.
    void edited(const QString& what);

  protected:
    // Called only while the page has a document. Pages that read nothing
    // from the data they are shown just load afresh, as on a document update.
    virtual void StorePage() {}
    virtual void LoadPage(const HPageShowData& data) {
        static_cast<void>(data);
        RefreshPage();
    }
    virtual void RefreshPage() { update(); }
    // Commit without leaving; most pages store as on leave.
    virtual void CommitPage() { StorePage(); }

    // The refusal of an edit: "It is Illegal action." with the stop icon.
    void ShowIllegalAction();
    // Shows what a box's rules say about an entry, as a message box; after a
    // refusal the keyboard goes back to the box, which keeps the entry.
    void ShowEntryMessages(HCommitEdit* box);
    // For form pages, once their controls are built and connected: each
    // change the user makes commits the page at once and counts as an edit,
    // so that Undo and the unsaved-changes mark see it. An edit box changes
    // when it takes its typing in (Enter, leaving it), a list when an entry
    // is chosen, a check box or button when clicked.
    void CommitEachEdit();

  private:
    void FinishTyping(bool keepFocus);
    void OnControlEdited();

    CPL46Doc* m_document = nullptr;
};
