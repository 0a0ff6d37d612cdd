#pragma once

#include "document/CPL46Doc.h"
#include "image/HMemoryImage.h"

#include <QString>

// The document's image as a save writes it.
inline HImageBytes SavedImage(const CPL46Doc& document) {
    return document.Encode();
}

// Where an image differs first from the one expected; empty when they are equal.
inline QString FirstDifference(const HImageBytes& actual, const HImageBytes& expected) {
    for (std::size_t k = 0; k < actual.size(); ++k) {
        if (actual[k] != expected[k]) {
            return QStringLiteral("byte 0x%1 is 0x%2, not 0x%3")
                .arg(k, 4, 16, QLatin1Char('0'))
                .arg(actual[k], 2, 16, QLatin1Char('0'))
                .arg(expected[k], 2, 16, QLatin1Char('0'));
        }
    }
    return {};
}
