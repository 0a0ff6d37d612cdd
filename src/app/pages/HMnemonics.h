#pragma once

#include <QString>

// Gives the labels of one page an Alt+letter each, where one is free: the
// first letter of a word not taken yet, else any letter not taken. Letters a
// text marks itself are taken as they are; a text with no free letter stays
// without one, so that no two labels of a page share a key.
class HMnemonics final {
  public:
    // The menu bar's letters (File, Edit, Radio, Product Type, Help): a page
    // never takes them, so Alt+F still opens the File menu.
    static constexpr const char* kMenuBarLetters = "FERPH";

    HMnemonics();

    // The text with "&" before its letter; "&&" stays a plain ampersand.
    QString Mark(const QString& text);

  private:
    bool Take(QChar letter);

    QString m_taken;
};
