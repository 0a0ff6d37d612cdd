/*
 * Builds the message for a failed file write: the program's own text for the kind of failure,
 * then, on a new line, advice chosen from the writer's result and its last error number.
 */
#include "document/HSaveFailure.h"

#include "document/HMessages.h"

#include <cerrno>
#include <cstring>

std::string HSaveFailure::Advice(HAtomicFileWriter::Result result, int error) {
    // This result is checked before the error number, so it wins whatever the number holds.
    if (result == HAtomicFileWriter::kNotRegularFile) {
        return "The name belongs to a device, a pipe or a folder, not a file: choose another "
               "name.";
    }
    switch (error) {
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        return "The disk is full: free some space on it, or save to another disk.";
    case ENOENT:
    case ENOTDIR:
        return "The folder does not exist: choose an existing folder, or create it first.";
    case EACCES:
    case EPERM:
        return "You may not write in this folder: choose a folder of your own, such as your "
               "home folder, or ask for write permission.";
    case EROFS:
        return "The disk is read-only: save to another disk.";
    case ENAMETOOLONG:
        return "The name is too long: choose a shorter name.";
    default:
        // Any other number gives the system's wording of it, followed by a general hint; a zero is
        // worded as EIO.
        return std::string(std::strerror(error != 0 ? error : EIO)) +
               ": check the disk and the folder, then save again.";
    }
}

std::string HSaveFailure::Message(const HAtomicFileWriter& writer, HAtomicFileWriter::Result result,
                                  const std::string& path) {
    // Only kWriteFailed leaves out the path; every other result names it in the create-failed
    // text.
    const std::string message = result == HAtomicFileWriter::kWriteFailed
                                    ? HMessages::Format(kMsgWriteFailed)
                                    : HMessages::Format(kMsgCreateFailed, path);
    return message + "\r\n" + Advice(result, writer.LastError());
}
