#include "render/HReportFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

namespace {

// Hinting makes the metrics grow in steps, so a scaled size is checked and
// nudged down in steps this small.
constexpr qreal kSizeStep = 0.05;

} // namespace

bool HReportFont::IsFixedPitch(const QFont& font) {
    // Font files do not always say so truly; the advances do.
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
    for (const char c : {'i', 'W', ' ', '.', '0', '*'}) {
        if (metrics.horizontalAdvance(QLatin1Char(c)) != advance) {
            return false;
        }
    }
    return true;
}

QFont HReportFont::FixedPitch() {
    // The desktop's own fixed-pitch font first, then common ones by name.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(kLargestPointSize);
    if (IsFixedPitch(font)) {
        return font;
    }
    for (const char* family :
         {"DejaVu Sans Mono", "Liberation Mono", "Courier New", "Nimbus Mono PS", "Courier"}) {
        QFont named(QString::fromLatin1(family), -1);
        named.setStyleHint(QFont::TypeWriter);
        named.setPointSizeF(kLargestPointSize);
        if (IsFixedPitch(named)) {
            return named;
        }
    }
    return font;
}

bool HReportFont::Fits(const QFont& font, const QPaintDevice& device, int columns, int lines) {
    const QFontMetrics metrics(font, &device);
    const QFontMetricsF exact(font, &device);
    // The margin is counted in average widths, the text in real advances.
    const qreal column =
        std::max<qreal>(metrics.averageCharWidth(), exact.horizontalAdvance(QLatin1Char('M')));
    return columns * column <= device.width() && lines * metrics.lineSpacing() <= device.height();
}

QFont HReportFont::Fit(const QPaintDevice& device, int columns, int lines) {
    QFont font = FixedPitch();
    if (columns <= 0 || lines <= 0 || Fits(font, device, columns, lines)) {
        return font;
    }
    const QFontMetricsF metrics(font, &device);
    const qreal wide = columns * metrics.horizontalAdvance(QLatin1Char('M'));
    const qreal tall = lines * metrics.lineSpacing();
    qreal size = kLargestPointSize * std::min(device.width() / wide, device.height() / tall);
    size = std::clamp(size, kSmallestPointSize, kLargestPointSize);
    font.setPointSizeF(size);
    while (size > kSmallestPointSize && !Fits(font, device, columns, lines)) {
        size = std::max(kSmallestPointSize, size - kSizeStep);
        font.setPointSizeF(size);
    }
    return font;
}
