/*
 * Commits a channel-page entry: the text is cut at the suffix, checked by the error rule, then
 * truncated to the channel step and stored exactly as the number. Character filtering uses the
 * channel name or number sets, or falls back to the base filter.
 */
#include "controls/HChannelEdit.h"

#include "params/HCharFilter.h"
#include "params/HEditFormatter.h"

HChannelEdit::HChannelEdit(QWidget* parent) : HCommitEdit(parent) {}

HChannelEdit::~HChannelEdit() = default;

void HChannelEdit::CommitNumber() {
    const HEditFormatter formatter(Format());
    const std::string typed = formatter.CutAtSuffix(BoxText());
    // A refused entry returns before TakeBoxText, so the typed text stays in the box.
    if (!Admits(typed)) {
        return;
    }
    TakeBoxText();
    SetNumber(formatter.FromShownExact(
        HEditFormatter::TruncateToChannelStep(HEditFormatter::LeadingNumber(typed))));
    // The warning is checked against the text as typed, not against the truncated number.
    NoteOn(typed);
}

bool HChannelEdit::FilterChar(QChar ch) const {
    switch (Format().filter) {
    case HCharFilter::kChannelName:
        return HCharFilter::IsChannelName(ch.unicode());
    case HCharFilter::kChannelNumber:
        return HCharFilter::IsChannelNumber(ch.unicode());
    default:
        return HCommitEdit::FilterChar(ch);
    }
}
