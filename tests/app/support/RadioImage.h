#pragma once

#include "image/HMemoryImage.h"
#include "radio/HRadioModel.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A radio image with the right product information and a pattern elsewhere,
// so that an upload visibly replaces the document. Like an image fresh from a
// radio, it holds values no page would store and derived bytes out of step.
inline QByteArray RadioImage(HProductType productType,
                             const QByteArray& productNumber = QByteArray("\x00\x03", 2)) {
    QByteArray image(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i) {
        image[i] = char((i * 7 + 3) & 0xFF);
    }
    image[4] = productNumber[0];
    image[5] = productNumber[1];
    image[7] = char((image[7] & 0x7F) | (productType == HProductType::KH350S ? 0x80 : 0));
    return image;
}

// Writes an image into a data file; false when it could not.
inline bool WriteDataFile(const QString& path, const QByteArray& image) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(image) == image.size();
}
