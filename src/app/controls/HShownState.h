#pragma once

#include <QString>

class QWidget;

// What a control shows, as text: an edit box the text it took in last (not
// what is being typed), a list its entry, a check box its check. A page remembers it when it fills
// its controls from the image and writes back only the controls that show something else since: a
// value no control can show (a code the list lacks, a frequency outside the
// band) stays as it was read unless the user changes it.
class HShownState {
  public:
    static QString Of(const QWidget* control);
    // Keeps what the control shows now on the control itself.
    static void Remember(QWidget* control);
    // The control shows something else than when it was last remembered, or
    // was never remembered.
    static bool Changed(const QWidget* control);
};
