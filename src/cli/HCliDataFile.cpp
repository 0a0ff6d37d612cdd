/*
 * Reads and writes data files for the pl46 commands, where "-" names a standard stream. Read
 * either checks a file before reading its image or takes exactly one image's bytes from standard
 * input. ReadText reads text up to a caller's size limit. RefuseOutput, CanWrite and Write decide
 * whether an output may be written and write it through an atomic writer. Report turns any writer
 * result other than kOk into the shared save-failure message. TakeInput reports when standard
 * input cannot be handed out.
 */
#include "HCliDataFile.h"

#include "HCliStandardStreams.h"
#include "HCliText.h"
#include "document/HDataFile.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "platform/HInputFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// The check's result and the shown name become the refusal text, made fit for a terminal. Callers
// treat an empty text as no refusal.
std::string HCliDataFile::CheckMessage(int checkResult, const std::string& path) {
    return HCliText::ForTerminal(HDataFile::RefusalText(checkResult, HCliText::Name(path)));
}

bool HCliDataFile::Read(const std::string& path, HImageBytes& image, std::ostream& err) {
    // "-" bypasses the file check entirely. Standard input is judged only by its length in
    // ReadStandardInput.
    if (HCliStandardStreams::Names(path)) {
        return ReadStandardInput(image, err);
    }
    const std::string refused = CheckMessage(HDataFile::CheckDataFile(path), path);
    if (!refused.empty()) {
        err << refused << "\n";
        return false;
    }
    // The file may have changed since the check; only a whole image will do.
    const int result = HDataFile::ReadResult(HDataFile::ReadImage(path, image));
    if (result != HDataFile::kUsable) {
        err << CheckMessage(result, path) << "\n";
        return false;
    }
    return true;
}

bool HCliDataFile::ReadText(std::string_view command, const std::string& path, std::uintmax_t limit,
                            std::string& text, std::ostream& err) {
    const bool standard = HCliStandardStreams::Names(path);
    const std::string name = standard ? HCliStandardStreams::kInputName : HCliText::Name(path);
    // Taken only for "-". A null means standard input cannot be handed out, and TakeInput has
    // already said why.
    std::istream* in = standard ? TakeInput(err) : nullptr;
    if (standard && in == nullptr) {
        return false;
    }
    // One switch serves both stream and path reads. Any result not listed here is reported as a
    // failure to open.
    switch (standard ? HInputFile::Read(*in, limit, text) : HInputFile::Read(path, limit, text)) {
    case HInputFile::kOk:
        return true;
    case HInputFile::kNotAFile:
        err << "pl46 " << command << ": " << name
            << " is not a file (a folder or a device); name a file or a pipe\n";
        return false;
    case HInputFile::kTooLarge:
        err << "pl46 " << command << ": " << name << " holds more than " << limit
            << " bytes, more than such a file ever has; check that it is the file you meant\n";
        return false;
    case HInputFile::kReadFailed:
        err << HCliText::ForTerminal(HMessages::Format(kMsgReadFailed, name)) << "\n";
        return false;
    default:
        err << HCliText::ForTerminal(HMessages::Format(kMsgOpenFailed, name)) << "\n";
        return false;
    }
}

bool HCliDataFile::RefuseOutput(std::string_view command, const std::string& path, bool force,
                                const std::vector<std::string>& inputs, std::ostream& err) {
    if (HCliStandardStreams::Names(path)) {
        return false;
    }
    const std::string name = HCliText::Name(path);
    std::error_code ec;
    // ec is shared and never inspected. equivalent gives false when either path is missing or
    // cannot be examined, so a not-yet-existing output passes this loop.
    for (const std::string& input : inputs) {
        if (std::filesystem::equivalent(input, path, ec)) {
            // Not even --force: the input would be gone before it is read.
            err << "pl46 " << command << ": " << name << " is the input file "
                << HCliText::Name(input) << "; choose another output\n";
            return true;
        }
    }
    // The input clash is tested first because even --force does not lift it. An output that does
    // not exist needs no further checks.
    if (!std::filesystem::exists(path, ec)) {
        return false;
    }
    if (!force) {
        err << "pl46 " << command << ": " << name << " already exists; use --force to replace it\n";
        return true;
    }
    // Replacing renames a new file over the old one, which the old file's own
    // permissions would not stop: the protection is honoured here.
    if (HDataFile::IsReadOnly(path)) {
        err << HCliText::ForTerminal(HMessages::Format(kMsgReadOnly, name)) << "\n"
            << "pl46 " << command
            << ": nothing was written; make the file writable first, or choose another output\n";
        return true;
    }
    return false;
}

bool HCliDataFile::CanWrite(std::string_view command, const std::string& path, std::ostream& err) {
    if (HCliStandardStreams::Names(path)) {
        return true;
    }
    HAtomicFileWriter writer;
    // Probe tests whether the output could be written before any work is done. kCannotCreate gets
    // its own message naming the folder, e.g. "out" for -o out/new.L46; other results go through
    // Report.
    const auto result = writer.Probe(path);
    if (result == HAtomicFileWriter::kCannotCreate) {
        std::error_code ec;
        const auto folder = std::filesystem::absolute(path, ec).parent_path();
        err << "pl46 " << command << ": cannot write " << HCliText::Name(path) << ": the folder "
            << HCliText::Name(folder.string())
            << " does not exist or is not writable. Choose another -o FILE.\n";
        return false;
    }
    return Report(writer, result, path, err);
}

bool HCliDataFile::Write(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::ostream& err) {
    if (HCliStandardStreams::Names(path)) {
        return WriteStandardOutput(bytes, err);
    }
    HAtomicFileWriter writer;
    return Report(writer, writer.Write(path, bytes), path, err);
}

bool HCliDataFile::Report(const HAtomicFileWriter& writer, HAtomicFileWriter::Result result,
                          const std::string& path, std::ostream& err) {
    if (result == HAtomicFileWriter::kOk) {
        return true;
    }
    err << HCliText::ForTerminal(HSaveFailure::Message(writer, result, HCliText::Name(path)))
        << "\n";
    return false;
}

bool HCliDataFile::Write(const std::string& path, std::string_view text, std::ostream& err) {
    // Text is viewed as bytes so it takes the same route as an image, "-" included.
    return Write(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                 err);
}

std::istream* HCliDataFile::TakeInput(std::ostream& err) {
    std::istream* in = HCliStandardStreams::TakeInput();
    if (in == nullptr) {
        err << "pl46: standard input can be read for one argument only; name a file for the "
               "others\n";
    }
    return in;
}

bool HCliDataFile::ReadStandardInput(HImageBytes& image, std::ostream& err) {
    std::istream* in = TakeInput(err);
    if (in == nullptr) {
        return false;
    }
    std::string bytes;
    // One byte more than an image tells a longer input from a whole one.
    const HInputFile::Result result = HInputFile::Read(*in, kImageSize + 1, bytes);
    const std::string name = HCliStandardStreams::kInputName;
    if (result == HInputFile::kReadFailed) {
        err << HCliText::ForTerminal(HMessages::Format(kMsgReadFailed, name)) << "\n";
        return false;
    }
    if (result != HInputFile::kOk || bytes.size() != static_cast<std::size_t>(kImageSize)) {
        err << CheckMessage(HDataFile::kWrongSize, name) << "\n"
            << "pl46: " << name << " holds "
            << (result == HInputFile::kOk ? std::to_string(bytes.size())
                                          : "more than " + std::to_string(kImageSize))
            << " bytes; a data file holds exactly " << kImageSize << "\n";
        return false;
    }
    // Runs only after the size check, so exactly kImageSize bytes fill image. On every failure
    // path image is left untouched.
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return true;
}

bool HCliDataFile::WriteStandardOutput(std::span<const std::uint8_t> bytes, std::ostream& err) {
    // Refused before anything is written, so no image bytes reach a terminal.
    if (HCliStandardStreams::OutputIsTerminal()) {
        err << "pl46: standard output is a terminal, where a data file's bytes have no place; "
               "send it to a file or a pipe (> FILE or | COMMAND)\n";
        return false;
    }
    std::ostream& out = HCliStandardStreams::Output();
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The flush is checked so that a closed pipe or a full disk fails the command instead of
    // passing silently.
    if (!out.flush().good()) {
        err << "pl46: standard output could not be written; check the disk or the program it goes "
               "to\n";
        return false;
    }
    return true;
}
