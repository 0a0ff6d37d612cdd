#pragma once

// One piece of work for a worker-thread dialog. The record belongs to its
// sender until it is delivered and to the receiver afterwards, which
// destroys it once handled; the destructor is virtual, so a record is always
// destroyed as what it is, whatever its kind says.
struct HEventData {
    enum Kind : int { kPlain = 0, kCommParam = 1 };

    HEventData() = default;
    virtual ~HEventData() = default;
    HEventData(const HEventData&) = default;
    HEventData& operator=(const HEventData&) = default;

    int eventNumber = 0; // selects the handler: 0 upload, 1 download
    int kind = kPlain;   // kCommParam: the record is an HCommParam
};
