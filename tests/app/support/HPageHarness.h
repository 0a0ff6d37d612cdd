#pragma once

#include "HPageTestDocument.h"
#include "HScriptedPrompt.h"
#include "document/CPL46Doc.h"
#include "navigation/HPageShowData.h"

#include <QAbstractButton>
#include <QStyleOptionButton>
#include <QTest>

// A left click where the box itself takes it, not just somewhere in its row.
inline void ClickBox(QAbstractButton* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect target = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, target.center());
}

// One page on screen over a real document, with message boxes scripted.
template <typename Page> struct HPageHarness {
    HPageTestDocument document;
    HScriptedPrompt prompt;
    Page page;

    explicit HPageHarness(HProductType productType = HProductType::KH250S) : document(productType) {
        page.SetDocument(&document.Doc());
        page.resize(680, 560);
        page.show();
        page.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&page));
    }

    CPL46Doc& Doc() { return document.Doc(); }

    void Show(const HPageShowData& data = {}) { page.PageShow(data); }
    void Leave() { page.PageLeave(); }

    // The page as the user meets it after choosing it in the tree.
    void ShowChannel(int groupId, int index) {
        HPageShowData data;
        data.channel = Doc().Table(groupId)->GetChannel(index);
        page.PageShow(data);
    }
    void ShowTable(int groupId) {
        HPageShowData data;
        data.table = Doc().Table(groupId);
        page.PageShow(data);
    }
};
