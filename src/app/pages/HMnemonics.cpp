/*
 * Hands out Alt+letter marks within one page. Each taken key is remembered in upper case, starting
 * with the menu bar's letters.
 */
#include "pages/HMnemonics.h"

#include <QRegularExpression>

HMnemonics::HMnemonics() : m_taken(QString::fromLatin1(kMenuBarLetters)) {}

bool HMnemonics::Take(QChar letter) {
    const QChar key = letter.toUpper();
    if (!key.isLetterOrNumber() || m_taken.contains(key)) {
        return false;
    }
    m_taken += key;
    return true;
}

QString HMnemonics::Mark(const QString& text) {
    // The first "&" followed by a character other than "&" counts as the text's own mark, which is
    // recorded and left in place.
    const qsizetype own = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    if (own >= 0) {
        Take(text.at(own + 1));
        return text;
    }
    // Word starts first, then the rest of the letters in reading order.
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            // A character is marked only if Take accepts it, so punctuation and keys already taken
            // are passed over.
            if ((wordStart || !wordStartsOnly) && text.at(i) != QLatin1Char('&') &&
                Take(text.at(i))) {
                return QString(text).insert(i, QLatin1Char('&'));
            }
        }
    }
    return text;
}
