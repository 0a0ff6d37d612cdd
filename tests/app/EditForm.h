#pragma once

#include "controls/HChannelEdit.h"
#include "controls/HCodeEdit.h"
#include "controls/HCommitEdit.h"
#include "controls/HValueEdit.h"
#include "params/HEditFormats.h"

#include <QDialog>
#include <QMetaType>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Boxes and formats of the editing pages, and a dialog to type into them.
namespace EditForm {

enum class Box { Value, Commit, Channel, Code };

inline HValueEdit* MakeBox(Box box, QWidget* parent) {
    switch (box) {
    case Box::Commit:
        return new HCommitEdit(parent);
    case Box::Channel:
        return new HChannelEdit(parent);
    case Box::Code:
        return new HCodeEdit(parent);
    case Box::Value:
        break;
    }
    return new HValueEdit(parent);
}

// A text box as the pages make one; 0 for no length limit.
inline EditFormat TextFormat(int filter, int maxLength = 0) {
    return HEditFormats::Text(maxLength, filter);
}

// The TX and RX frequency boxes of the single-channel page.
inline EditFormat FrequencyFormat() {
    EditFormat f;
    f.kind = EditFormat::kReal;
    f.maxLength = 8;
    f.minimum = 155000000;
    f.maximum = 163575000;
    f.format = "%7.3f";
    f.filter = 7;
    f.operand = 1000000;
    f.operation = EditFormat::kDivide;
    return f;
}

// The "Remain" box of the DSC page.
inline EditFormat RemainFormat() {
    EditFormat f;
    f.kind = EditFormat::kInteger;
    f.maxLength = 1;
    f.minimum = 0;
    f.maximum = 2;
    f.format = "%d";
    f.filter = 1;
    return f;
}

// A dialog holding one box and a default button, the way a page holds its
// controls: keys the box does not keep reach the dialog.
struct Form {
    QDialog dialog;
    HValueEdit* box;
    QPushButton* ok;
    QSignalSpy committed;

    explicit Form(Box kind, const EditFormat& format)
        : box(MakeBox(kind, &dialog)), ok(new QPushButton(QStringLiteral("OK"), &dialog)),
          committed(box, &HValueEdit::committed) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(ok);
        // Default, but it leaves the dialog open: closing would move the focus and commit again.
        ok->setDefault(true);
        box->SetFormat(format);
    }

    bool Open() {
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog)) {
            return false;
        }
        box->setFocus();
        return QTest::qWaitFor([this] { return box->hasFocus(); });
    }

    // Replaces the box text by typing, as a user would after selecting it.
    void Type(const QString& text) {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    bool MoveFocusAway() {
        ok->setFocus();
        return QTest::qWaitFor([this] { return ok->hasFocus(); });
    }
};

inline QString Raw(const HValueEdit* box) {
    return QString::fromStdString(box->GetRawText());
}

} // namespace EditForm

Q_DECLARE_METATYPE(EditForm::Box)
