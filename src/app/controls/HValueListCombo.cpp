#include "controls/HValueListCombo.h"

HValueListCombo::HValueListCombo(QWidget* parent) : HListCombo(parent) {}

HValueListCombo::~HValueListCombo() = default;

void HValueListCombo::FillValueList() {
    // Any kind that reaches here is listed as a value list.
    ListFormat valueList = GetListFormat();
    valueList.listKind = ListFormat::kValueList;
    AddEntries(valueList.Entries());
}
