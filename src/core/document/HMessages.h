#pragma once

#include <string>
#include <string_view>

// Message texts the user sees for files and edits, by their string-table number.
enum HMessageId : int {
    kMsgOpenFailed = 32,
    kMsgWriteFailed = 33,
    kMsgReadFailed = 34,
    kMsgCreateFailed = 35,
    kMsgWriteDefaultFile = 36,
    kMsgInvalidFormat = 37,
    kMsgReadOnly = 49,
    kMsgIllegalAction = 111,
    // Texts of our own, past the string table.
    kMsgChangedWhileRead = 1000,
};

class HMessages {
  public:
    // The raw text of a message; empty for an unknown number.
    static std::string_view Text(int id);
    // The text with %1 replaced by the argument, where the text has it.
    static std::string Format(int id, std::string_view argument = {});
};
