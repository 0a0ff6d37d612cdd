#include "comm/HTransferMessage.h"

#include <gtest/gtest.h>

namespace {

std::string Busy(const std::string& device) {
    return device + " is busy.";
}
std::string OpensNow(const std::string&) {
    return {};
}

TEST(HTransferMessageTest, AddsWhatToDoOnlyWhereItHelps) {
    struct Case {
        const char* name;
        HTransferMessage::Outcome outcome;
        std::string (*advice)(const std::string&);
        const char* text;
    };
    const Case cases[] = {
        {"upload done",
         {"Upload Complete!", false, false, "/dev/ttyUSB0", "/b/up.L46"},
         Busy,
         "Upload Complete!"},
        {"port error",
         {"Port Open Error!", true, false, "/dev/ttyUSB0", ""},
         Busy,
         "Port Open Error!\n\n/dev/ttyUSB0 is busy."},
        {"port error, opens now",
         {"Port Open Error!", true, true, "/dev/ttyS0", ""},
         OpensNow,
         "Port Open Error!\n\n/dev/ttyS0 opens now; it was busy or unplugged a moment ago. Try "
         "again."},
        {"download failed while writing",
         {"Communication Error!", true, true, "/dev/ttyUSB0", "/b/dl.L46"},
         Busy,
         "Communication Error!\n\nThe radio's settings as read before writing are kept in "
         "/b/dl.L46. Open that file and download it to restore the radio."},
        {"download failed before reading all",
         {"Communication Error!", true, true, "/dev/ttyUSB0", ""},
         Busy,
         "Communication Error!"},
        {"product type refused, nothing written",
         {"Product Type mismatched.", false, true, "/dev/ttyUSB0", "/b/dl.L46"},
         Busy,
         "Product Type mismatched."},
        {"download cancelled while writing",
         {"Transfer cancelled.", true, true, "/dev/ttyUSB0", "/b/dl.L46", 40},
         Busy,
         "Transfer cancelled.\n\n40 of 104 blocks were written: the radio is half written.\n\n"
         "The radio's settings as read before writing are kept in /b/dl.L46. Open that file and "
         "download it to restore the radio."},
        {"download cancelled while reading",
         {"Transfer cancelled.", true, true, "/dev/ttyUSB0", "", 0},
         Busy,
         "Transfer cancelled.\n\nNothing was written to the radio."},
        {"upload cancelled",
         {"Transfer cancelled.", true, false, "/dev/ttyUSB0", "", 0},
         Busy,
         "Transfer cancelled."},
        {"upload failed keeps no note",
         {"Communication Error!", true, false, "/dev/ttyUSB0", "/b/up.L46"},
         Busy,
         "Communication Error!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HTransferMessage::Compose(c.outcome, c.advice), c.text) << c.name;
    }
}

} // namespace
