/*
 * Looks up the fixed texts of user-facing messages by id and fills in their one placeholder. The
 * texts are literals in a static table, so the views that Text returns stay valid for the whole
 * run.
 */
#include "document/HMessages.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<int, std::string_view>, 9> kTexts{{
    {kMsgOpenFailed, "Problem opening file\r\nFile Name = %1"},
    {kMsgWriteFailed, "Problem writing to file"},
    {kMsgReadFailed, "Problem reading from file\r\nFile Name = %1"},
    {kMsgCreateFailed, "Problem opening file\r\n%1"},
    {kMsgWriteDefaultFile, "Do  you want to write default file?"},
    {kMsgInvalidFormat,
     "The File cannot be Opened.\r\nThe File's format is invalid or not Supported"},
    {kMsgReadOnly, "The File's attribute is Read_Only.\r\nFile Name = %1"},
    {kMsgIllegalAction, "It is Illegal action."},
    {kMsgChangedWhileRead,
     "The file changed while it was read.\r\nFile Name = %1\r\nWait until the program "
     "writing it has finished, then open it again."},
}};
} // namespace

std::string_view HMessages::Text(int id) {
    for (const auto& [number, text] : kTexts) {
        if (number == id) {
            return text;
        }
    }
    // An unknown id gives an empty view, and Format then returns an empty string.
    return {};
}

std::string HMessages::Format(int id, std::string_view argument) {
    std::string text(Text(id));
    // Only the first %1 is replaced. A text without one, such as that of kMsgWriteFailed, comes
    // back unchanged and the argument is dropped.
    const auto pos = text.find("%1");
    if (pos != std::string::npos) {
        text.replace(pos, 2, argument);
    }
    return text;
}
