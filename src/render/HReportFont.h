#pragma once

#include <QFont>

class QPaintDevice;

// The report's font. The report's columns are counted in characters, so only a
// fixed-pitch font keeps them; its size is the largest, up to kLargestPointSize,
// at which the report's widest line and its longest page fit the device's
// paintable area.
class HReportFont {
  public:
    static constexpr qreal kLargestPointSize = 10.0;
    static constexpr qreal kSmallestPointSize = 1.0;

    // A fixed-pitch family the platform has, at kLargestPointSize.
    static QFont FixedPitch();
    // Every character of the report takes the same advance.
    static bool IsFixedPitch(const QFont& font);

    // `columns` characters side by side and `lines` lines one under the other
    // fit the device. Below the smallest size nothing shrinks further.
    static QFont Fit(const QPaintDevice& device, int columns, int lines);

    // Whether `font` holds `columns` by `lines` characters on the device.
    static bool Fits(const QFont& font, const QPaintDevice& device, int columns, int lines);

    HReportFont() = delete;
};
