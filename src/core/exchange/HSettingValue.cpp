/*
 * Builds the writers that the settable keys of the setting table carry. Each writer parses the
 * text, checks it against a range or a fixed-length digit code, and only then calls a setter on
 * the decoded model, returning the key's rule text when it refuses and an empty text when it
 * stores. Ranged, Flag and Code are the shared shapes; the public factories pick the range, rule
 * and setter.
 */
#include "exchange/HSettingValue.h"

#include "params/HCharFilter.h"
#include "params/HDisabledGroupRule.h"
#include "params/HEditFormats.h"
#include "params/HImageModel.h"
#include "text/HFormatText.h"

#include <charconv>

namespace {

using Row = HAvailableChannelParams::Row;

// A length of 5 gives "exactly 5 digits 0-9".
std::string DigitsRule(int length) {
    return FormatText("exactly %d digits 0-9", length);
}

// A writer for a number in lowest..highest that `apply` then stores.
template <typename Apply>
HSettingKey::Writer Ranged(int lowest, int highest, std::string rule, Apply apply) {
    // Bounds, rule and apply are captured by copy, so the writer outlives this call; apply runs
    // only for a parsed value in range, so a refused value leaves the model untouched.
    return [=](HImageModel& model, std::string_view text) -> std::string {
        int value = 0;
        if (!HSettingValue::ParseInteger(text, value) || value < lowest || value > highest) {
            return rule;
        }
        apply(model, value);
        return {};
    };
}

template <typename Apply> HSettingKey::Writer Flag(Apply apply) {
    return Ranged(0, 1, HSettingValue::kFlagRule, apply);
}

template <typename Apply> HSettingKey::Writer Code(int length, Apply apply) {
    return [=](HImageModel& model, std::string_view text) -> std::string {
        // The digits are checked and stored as text, so leading zeros survive.
        if (!HSettingValue::IsDigitCode(text, length)) {
            return DigitsRule(length);
        }
        apply(model, std::string(text));
        return {};
    };
}

} // namespace

std::string HSettingValue::MMSIRule() {
    return DigitsRule(HDSCParams::kMMSIDigits);
}

std::string HSettingValue::ATISCodeRule() {
    return DigitsRule(HATISParams::kCodeDigits);
}

std::string HSettingValue::SameCodeRule() {
    return DigitsRule(HSameCodeParams::kCodeLength);
}

HSettingKey::Writer HSettingValue::AvailableFlag(Row row) {
    return Flag([row](HImageModel& model, int value) { model.available.SetValue(row, value); });
}

HSettingKey::Writer HSettingValue::GroupEnable(Row row) {
    // Order matters: the flag is stored, the group state flags are cleared, then the
    // disabled-group rule runs over the available settings and the EXP and WX tables.
    return Flag([row](HImageModel& model, int value) {
        model.available.SetValue(row, value);
        model.available.ClearGroupStateFlags();
        // The group page applies the same when it stores.
        HDisabledGroupRule::Apply(model.available, model.exp, model.wx);
    });
}

HSettingKey::Writer HSettingValue::MainGroupEnable(int group) {
    // Relies on the USA, INTL and CANADA enable rows being consecutive from kUSAEnable in group
    // order.
    const HSettingKey::Writer flag = GroupEnable(static_cast<Row>(Row::kUSAEnable + group));
    return [group, flag](HImageModel& model, std::string_view text) -> std::string {
        bool otherOn = false;
        // otherOn ends true when any main group other than this one is enabled.
        for (int other = 0; other < HAvailableChannelParams::kMainGroupCount; ++other) {
            otherOn = otherOn ||
                      (other != group && model.available.GetValue(Row::kUSAEnable + other) != 0);
        }
        // Switching off the last enabled main group is refused before anything is stored: with
        // only INTL on, "0" for intl returns the rule.
        if (!otherOn && text == "0") {
            return kMainGroupEnableRule;
        }
        const std::string problem = flag(model, text);
        // Any refusal from the flag writer, such as for "2", is reported with the main-group rule
        // instead of the plain flag rule.
        return problem.empty() ? problem : kMainGroupEnableRule;
    };
}

HSettingKey::Writer HSettingValue::Priority(int group) {
    return [group](HImageModel& model, std::string_view text) -> std::string {
        HAvailableChannelParams& available = model.available;
        int reference = 0;
        // A reference passes when it is the no-priority value or one IsValidReference accepts for
        // the group; otherwise nothing is stored.
        if (!ParseInteger(text, reference) || (reference != HAvailableChannelParams::kNoPriority &&
                                               !available.IsValidReference(group, reference))) {
            return kPriorityRule;
        }
        available.SetValue(Row::kUSAPriority + group, reference);
        return {};
    };
}

HSettingKey::Writer HSettingValue::ScanResume() {
    return Ranged(0, 3, kScanResumeRule, [](HImageModel& model, int value) {
        model.common.SetValue(HCommonParams::kScanResumeTime, value);
    });
}

HSettingKey::Writer HSettingValue::WeatherAlert() {
    return Flag([](HImageModel& model, int value) {
        model.common.SetValue(HCommonParams::kWeatherAlert, value);
    });
}

HSettingKey::Writer HSettingValue::EntryCount() {
    // Only "0" passes the 0..0 range; the value itself is not stored, the count is cleared
    // instead.
    return Ranged(0, 0, kEntryCountRule,
                  [](HImageModel& model, int) { model.dsc.ClearEntryCount(); });
}

HSettingKey::Writer HSettingValue::ATISUsable(int row) {
    return Flag([row](HImageModel& model, int value) { model.atis.SetValue(row, value); });
}

HSettingKey::Writer HSettingValue::MMSI() {
    return Code(HDSCParams::kMMSIDigits,
                [](HImageModel& model, const std::string& code) { model.dsc.SetMMSIText(code); });
}

HSettingKey::Writer HSettingValue::ATISCode() {
    return Code(HATISParams::kCodeDigits, [](HImageModel& model, const std::string& code) {
        model.atis.SetATISCodeText(code);
    });
}

HSettingKey::Writer HSettingValue::SameCode(int k) {
    return Code(HSameCodeParams::kCodeLength, [k](HImageModel& model, const std::string& code) {
        model.same.SetSameCode(k, code);
    });
}

bool HSettingValue::ParseInteger(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    // from_chars takes an optional leading minus but no plus sign or spaces: "12" passes, "12a"
    // and " 12" fail on stop, and a number too large for int fails on the error code.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

bool HSettingValue::IsDigitCode(std::string_view text, int length) {
    const EditFormat format = HEditFormats::DigitCode(length);
    // The length is checked against the edit format's maxLength, then each byte against the same
    // character filter the code box uses.
    if (static_cast<int>(text.size()) != format.maxLength) {
        return false;
    }
    for (const char ch : text) {
        if (!HCharFilter::AcceptsCommon(format.filter, format.kind,
                                        static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}
