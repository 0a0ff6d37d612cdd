#pragma once

#include <QLineEdit>
#include <QTest>

// Replaces what a box shows by typed text and commits it with Enter, as a
// user would.
inline void TypeAndEnter(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
