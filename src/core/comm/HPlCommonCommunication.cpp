/*
 * Carries the clone protocol byte by byte over HSerialPort. A frame is 132 bytes: a leading byte,
 * a marker, the block number, 128 data bytes and an 8-bit sum, and each block is answered with ACK
 * or NAK. OpenPort configures the port from the record before Open. SetCloneMode then probes with
 * the send command and, if the radio stays silent, waits for its Check byte and answers with
 * power-on. Block reads and writes both go by the record's block counter, advance it only on
 * success, and leave an error code in the record on failure. Observer calls go through
 * TellObserver under a lock.
 */
#include "comm/HPlCommonCommunication.h"

#include "log/HLogPrint.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <thread>

namespace {

// Shown once the radio is in clone mode, whether a probe found it there or the Check exchange put
// it there.
constexpr const char* kStatusUploading = "Now uploading";
// Number of send-and-read attempts made before waiting for the radio to be switched on.
constexpr int kProbes = 2;
// Number of reads AwaitCheck makes for the Check byte; SwitchOnWait also derives the shown wait
// from it.
constexpr int kCheckReads = 20;

// One member of the line-settings record, as the log names and shows it.
struct SettingsMember {
    // Spelled as the Win32 device-control block names it; ApplyLineSettings also uses it as the
    // key to find a member.
    const char* name;
    // True prints the value with %X, false with %d.
    bool hex;
    // Returns the member widened to unsigned. Char members go through unsigned char, so values
    // 0x80 and above print as 80..FF rather than sign-extended.
    unsigned (*get)(const HLineSettings&);
};

// clang-format off
constexpr SettingsMember kSettingsMembers[] = {
    {"DCBlength", false, [](const HLineSettings& s) -> unsigned { return s.DCBlength; }},
    {"BaudRate", false, [](const HLineSettings& s) -> unsigned { return s.BaudRate; }},
    {"fBinary", false, [](const HLineSettings& s) -> unsigned { return s.fBinary; }},
    {"fParity", false, [](const HLineSettings& s) -> unsigned { return s.fParity; }},
    {"fOutxCtsFlow", false, [](const HLineSettings& s) -> unsigned { return s.fOutxCtsFlow; }},
    {"fOutxDsrFlow", false, [](const HLineSettings& s) -> unsigned { return s.fOutxDsrFlow; }},
    {"fDtrControl", false, [](const HLineSettings& s) -> unsigned { return s.fDtrControl; }},
    {"fDsrSensitivity", false, [](const HLineSettings& s) -> unsigned { return s.fDsrSensitivity; }},
    {"fTXContinueOnXoff", false, [](const HLineSettings& s) -> unsigned { return s.fTXContinueOnXoff; }},
    {"fOutX", false, [](const HLineSettings& s) -> unsigned { return s.fOutX; }},
    {"fInX", false, [](const HLineSettings& s) -> unsigned { return s.fInX; }},
    {"fErrorChar", false, [](const HLineSettings& s) -> unsigned { return s.fErrorChar; }},
    {"fNull", false, [](const HLineSettings& s) -> unsigned { return s.fNull; }},
    {"fRtsControl", false, [](const HLineSettings& s) -> unsigned { return s.fRtsControl; }},
    {"fAbortOnError", false, [](const HLineSettings& s) -> unsigned { return s.fAbortOnError; }},
    {"fDummy2", false, [](const HLineSettings& s) -> unsigned { return s.fDummy2; }},
    {"wReserved", false, [](const HLineSettings& s) -> unsigned { return s.wReserved; }},
    {"XonLim", false, [](const HLineSettings& s) -> unsigned { return s.XonLim; }},
    {"XoffLim", false, [](const HLineSettings& s) -> unsigned { return s.XoffLim; }},
    {"ByteSize", true, [](const HLineSettings& s) -> unsigned { return s.ByteSize; }},
    {"Parity", true, [](const HLineSettings& s) -> unsigned { return s.Parity; }},
    {"StopBits", true, [](const HLineSettings& s) -> unsigned { return s.StopBits; }},
    {"XonChar", true, [](const HLineSettings& s) -> unsigned { return static_cast<unsigned char>(s.XonChar); }},
    {"XoffChar", true, [](const HLineSettings& s) -> unsigned { return static_cast<unsigned char>(s.XoffChar); }},
    {"ErrorChar", true, [](const HLineSettings& s) -> unsigned { return static_cast<unsigned char>(s.ErrorChar); }},
    {"EofChar", true, [](const HLineSettings& s) -> unsigned { return static_cast<unsigned char>(s.EofChar); }},
    {"EvtChar", true, [](const HLineSettings& s) -> unsigned { return static_cast<unsigned char>(s.EvtChar); }},
    {"wReserved1", false, [](const HLineSettings& s) -> unsigned { return s.wReserved1; }},
};
// clang-format on

// The members the transfer sets, logged again after the change.
constexpr const char* kChangedMembers[] = {"ByteSize", "StopBits", "Parity", "fParity", "BaudRate"};

// Appends two uppercase digits per byte, high nibble first, with no separator: bytes 0x3A 0x05
// append "3A05".
void AppendHex(std::string& text, const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
}

// Valid block numbers run 0 to 103. The check both rejects a bad received number and keeps the
// image offset n * 128 inside the image.
bool IsBlockNumber(int n) {
    return n >= 0 && n < HPlCommonCommunication::kBlockCount;
}

// The record's error code for a failed line operation.
HCommParam::ErrorCode ErrorCodeFor(int portResult) {
    // Any result other than kOk and kTimeout counts as a communication error.
    switch (portResult) {
    case HSerialPort::kOk:
        return HCommParam::kNoError;
    case HSerialPort::kTimeout:
        return HCommParam::kTimeout;
    default:
        return HCommParam::kCommError;
    }
}

} // namespace

HPlCommonCommunication::HPlCommonCommunication()
    : HPlCommonCommunication(MakePlatformSerialLine()) {}

HPlCommonCommunication::HPlCommonCommunication(std::unique_ptr<HSerialLine> line)
    : m_port(std::move(line)) {}

HPlCommonCommunication::~HPlCommonCommunication() = default;

// Taking the same lock that TellObserver holds while calling makes the swap wait for a call in
// progress.
void HPlCommonCommunication::SetObserver(HCommObserver* observer) {
    std::lock_guard guard(m_observerLock);
    m_observer = observer;
}

// std::accumulate sums bytes 0..130 as unsigned, and the cast keeps the low 8 bits. With bytes
// 0xFF and 0x02 and the rest zero, the total is 0x101 and the sum 0x01. The result is compared
// with, or stored in, byte 131.
std::uint8_t HPlCommonCommunication::FrameSum(const std::uint8_t* frame) {
    return static_cast<std::uint8_t>(std::accumulate(frame, frame + kFrameSize - 1, 0u));
}

void HPlCommonCommunication::ShowStatusText(const std::string& text) {
    TellObserver([&](HCommObserver& observer) { observer.StatusText(text); });
}

void HPlCommonCommunication::ShowProgressRange(int low, int high) {
    TellObserver([&](HCommObserver& observer) { observer.ProgressRange(low, high); });
}

void HPlCommonCommunication::ShowProgressPos(int position) {
    TellObserver([&](HCommObserver& observer) { observer.ProgressPos(position); });
}

// Everything is set on the port before Open, because the line settings are applied when the device
// opens. A negative port number becomes 0. Returns true only when Open returns kOk.
bool HPlCommonCommunication::OpenPort(HCommParam& param) {
    PL46_FUNC_IN();
    m_port.SetPortType(param.portType);
    SetInterfaceParams(param);
    m_port.SetEchoSuppressed(param.echoSuppressed);
    m_port.SetPortNumber(static_cast<std::uint32_t>(std::max(param.portNumber, 0)));
    m_port.SetDevicePath(param.devicePath);
    ApplyLineSettings(param);
    const bool opened = m_port.Open() == HSerialPort::kOk;
    PL46_FUNC_OUT();
    return opened;
}

// Only bytes 2 to 4 are overwritten; the others stay as the port reports them. The record is not
// read.
void HPlCommonCommunication::SetInterfaceParams(HCommParam&) {
    PL46_FUNC_IN();
    HSerialPort::InterfaceBytes bytes;
    m_port.GetInterfaceBytes(bytes);
    bytes[2] = 0x8C;
    bytes[3] = 0x00;
    bytes[4] = 0x00;
    m_port.SetInterfaceBytes(bytes);
    PL46_FUNC_OUT();
}

// Logs every member at level 5, as %X or %d according to the table.
void HPlCommonCommunication::LogLineSettings(const HLineSettings& settings) {
    for (const auto& member : kSettingsMembers) {
        PL46_PRINT(5, member.hex ? "[DCB]%s is %X" : "[DCB]%s is %d", member.name,
                   member.get(settings));
    }
}

// The current settings are read and logged first, so the log shows the device's values as well as
// the changed ones. Only byte size, stop bits, parity and baud rate come from the record; every
// other member stays as the port had it.
void HPlCommonCommunication::ApplyLineSettings(HCommParam& param) {
    PL46_FUNC_IN();
    HLineSettings settings;
    m_port.GetLineSettings(settings);
    LogLineSettings(settings);
    settings.ByteSize = static_cast<std::uint8_t>(param.byteSize);
    settings.StopBits = static_cast<std::uint8_t>(param.stopBits);
    settings.Parity = static_cast<std::uint8_t>(param.parity);
    settings.BaudRate = static_cast<std::uint32_t>(param.baudRate);
    // Every name here must be in kSettingsMembers, because find_if's result is dereferenced
    // without a check. fParity is logged again even though it is not set here.
    for (const char* name : kChangedMembers) {
        const auto& member =
            *std::find_if(std::begin(kSettingsMembers), std::end(kSettingsMembers),
                          [name](const auto& m) { return std::string_view(m.name) == name; });
        PL46_PRINT(5, member.hex ? "[DCB]%s is %X" : "[DCB]%s is %d", member.name,
                   member.get(settings));
    }
    m_port.SetLineSettings(settings);
    PL46_FUNC_OUT();
}

// Sends the send command, then tries to read the block the record's counter names, which is block
// 0 at the start. A radio already in clone mode answers with that block. A read time-out means
// silent; any other read failure (bad frame, sum or block number) means the probe failed. A failed
// write of the command also counts as silent and leaves kCommError in the record.
HPlCommonCommunication::Probe HPlCommonCommunication::ProbeCloneMode(HCommParam& param) {
    if (m_port.WriteByte(param.sendCommand) != HSerialPort::kOk) {
        PL46_PRINT(1, "Clone mode Check Error[CMD:%d]", param.sendCommand);
        param.errorCode = HCommParam::kCommError;
        return Probe::Silent;
    }
    if (ReadSpecifiedBlock(param, 0)) {
        return Probe::InCloneMode;
    }
    if (param.errorCode == HCommParam::kTimeout) {
        PL46_PRINT(3, "%s", "クローンモードではないため、パワーオンコマンド待機します");
        return Probe::Silent;
    }
    return Probe::Failed;
}

// A single one-byte read waits at most readConstant + readMultiplier, so the whole wait is
// kCheckReads times that. For example, with 100 and 10 ms it would be 20 × 110 = 2200 ms.
std::chrono::milliseconds HPlCommonCommunication::SwitchOnWait() {
    // Each of the reads that wait for Check may take a whole one-byte time-out.
    const HSerialTimeouts timeouts;
    return std::chrono::milliseconds(kCheckReads *
                                     (timeouts.readConstant + timeouts.readMultiplier));
}

// Makes up to 20 reads. A wrong byte or a time-out uses up one read and the wait goes on; a line
// error ends it with kCommError. On the Check byte it answers with the power-on command. When the
// reads run out the error code is reset to kNoError, which callers take as a radio that never
// answered rather than a line fault.
bool HPlCommonCommunication::AwaitCheck(HCommParam& param) {
    for (int i = 0; i < kCheckReads; ++i) {
        if (CancelRequested()) {
            return false;
        }
        std::uint8_t byte = 0;
        const int result = m_port.ReadByte(byte);
        if (result == HSerialPort::kOk && byte == param.checkCommand) {
            PL46_PRINT(3, "%s", "Check コマンド受信。Power On コマンドを返信します。");
            if (m_port.WriteByte(param.powerOnCommand) != HSerialPort::kOk) {
                PL46_PRINT(1, "%s", "Communication Error!");
                param.errorCode = HCommParam::kCommError;
                return false;
            }
            PL46_PRINT(3, "%s", "Power On コマンド送信成功。");
            ShowStatusText(kStatusUploading);
            return true;
        }
        if (result == HSerialPort::kOk) {
            PL46_PRINT(3, "%s", "Check コマンドではなかったため、そのまま待機処理を継続します。");
        } else if (result == HSerialPort::kTimeout) {
            PL46_PRINT(3, "%s", "Check コマンド受信タイムアウト。継続して待機。");
        } else {
            PL46_PRINT(1, "%s", "Communication Error!");
            param.errorCode = HCommParam::kCommError;
            return false;
        }
    }
    PL46_PRINT(1, "%s", "リセットエラー!");
    param.errorCode = HCommParam::kNoError;
    return false;
}

// Makes up to two probes. The first probe that finds clone mode ends the method at once, and a
// failed probe ends it with false. Two silent probes lead to the wait for Check; after that, the
// send command is written again once sendPause has passed. A cancel skips the remaining probes and
// makes AwaitCheck return false at once.
bool HPlCommonCommunication::SetCloneMode(HCommParam& param) {
    PL46_FUNC_IN();
    for (int probe = 0; probe < kProbes && !CancelRequested(); ++probe) {
        const Probe result = ProbeCloneMode(param);
        if (result == Probe::InCloneMode) {
            PL46_PRINT(3, "%s", "It is Arleady Clone mode.");
            ShowStatusText(kStatusUploading);
            PL46_FUNC_OUT();
            return true;
        }
        if (result == Probe::Failed) {
            PL46_PRINT(1, "%s", "Communication Error!");
            PL46_FUNC_OUT();
            return false;
        }
    }
    PL46_PRINT(3, "%s", "Check コマンド待機");
    ShowStatusText(kStatusSwitchOn);
    if (!AwaitCheck(param)) {
        PL46_FUNC_OUT();
        return false;
    }
    std::this_thread::sleep_for(m_timing.sendPause);
    if (m_port.WriteByte(param.sendCommand) != HSerialPort::kOk) {
        PL46_PRINT(1, "Clone mode Check Error[CMD:%d]", param.sendCommand);
        param.errorCode = HCommParam::kCommError;
        PL46_FUNC_OUT();
        return false;
    }
    PL46_PRINT(3, "%s", "Sendコマンド送信OK");
    PL46_FUNC_OUT();
    return true;
}

// Reads exactly 132 bytes, one at a time. The first failed read stops it, leaving a partial frame
// and the error code that ErrorCodeFor maps.
bool HPlCommonCommunication::ReceiveFrame(HCommParam& param, std::uint8_t* frame) {
    for (int i = 0; i < kFrameSize; ++i) {
        const int result = m_port.ReadByte(frame[i]);
        if (result != HSerialPort::kOk) {
            PL46_PRINT(1, "%s", "Communication Error!");
            param.errorCode = ErrorCodeFor(result);
            PL46_PRINT(1, "%s", "Communication Error!");
            return false;
        }
    }
    return true;
}

// Sends ACK when the block was stored and NAK for any bad frame. A failed write of the answer is
// only logged and returned.
bool HPlCommonCommunication::SendAnswer(bool stored) {
    const std::uint8_t answer = stored ? kAck : kNak;
    if (m_port.WriteByte(answer) != HSerialPort::kOk) {
        PL46_PRINT(1, "応答送信失敗![CMD:%02X]", answer);
        return false;
    }
    PL46_PRINT(3, "応答送信成功[CMD:%02X]", answer);
    return true;
}

// The block number comes from byte 2 and must equal the record's counter and lie in 0..103. When
// the number and the sum are good, bytes 3..130 are copied to offset n × 128 and the counter moves
// to n + 1; block 5, for example, fills image bytes 640..767. The radio is answered with ACK or
// NAK even after a receive failure. Returns true only when the block was stored and the answer
// went out.
bool HPlCommonCommunication::ReadSpecifiedBlock(HCommParam& param, int) {
    PL46_FUNC_IN();
    std::array<std::uint8_t, kFrameSize> frame{};
    bool stored = false;
    if (ReceiveFrame(param, frame.data())) {
        const int n = frame[2];
        PL46_PRINT(3, "ブロック受信成功[BLOCK:%d]", n);
        // A counter past the last block would put the data outside the image.
        const bool failed = n != param.blockCounter || !IsBlockNumber(n);
        if (failed) {
            PL46_PRINT(1, "不正なブロック番号です[BLOCK:%d]", n);
            param.errorCode = HCommParam::kCommError;
        }
        const std::uint8_t sum = FrameSum(frame.data());
        std::string text;
        // The hex text serves both the level-1 sum error line and the level-3 success line, so it
        // is built when either level is enabled.
        if (LogEnabled(1, GetLogChannel()) || LogEnabled(3, GetLogChannel())) {
            char head[32];
            std::snprintf(head, sizeof head, "[BLOCK:%X]", n);
            text = std::string(head) + "受信データ";
            AppendHex(text, frame.data(), kFrameSize - 1);
        }
        // A sum mismatch replaces a block-number error code with kChecksumError, and nothing is
        // stored in either case.
        if (sum != frame[kFrameSize - 1]) {
            PL46_PRINT(1, "BCC Error![BLOCK:%d]", n);
            AppendHex(text, &frame[kFrameSize - 1], 1);
            PL46_PRINT(1, "[BLOCK:%d]受信データ[%s]BCC[%02X]", n, text.c_str(), sum);
            param.errorCode = HCommParam::kChecksumError;
        } else if (!failed) {
            std::copy_n(frame.begin() + 3, kBlockSize, param.radioImage.begin() + n * kBlockSize);
            param.blockCounter = n + 1;
            PL46_PRINT(3, "[BLOCK:%X]受信データ[%s]", n, text.c_str());
            stored = true;
        }
    }
    const bool answered = SendAnswer(stored);
    PL46_FUNC_OUT();
    return stored && answered;
}

// Builds the frame from the power-on command, the marker, the low byte of the block number, the
// 128 bytes of radioImage at n × 128, and then the sum. After answerPause one byte is read, and
// only ACK advances the counter. A NAK or an unexpected byte leaves the record's error code as it
// was.
bool HPlCommonCommunication::WriteSpecifiedBlock(HCommParam& param, int) {
    PL46_FUNC_IN();
    const int n = param.blockCounter;
    PL46_PRINT(3, "ブロック書き込み処理開始[BLOCK:%d]", n);
    if (!IsBlockNumber(n)) {
        // There is no such block to take from the image.
        PL46_PRINT(1, "ブロックデータ送信処理失敗[BLOCK:%d]", n);
        param.errorCode = HCommParam::kCommError;
        PL46_FUNC_OUT();
        return false;
    }
    std::array<std::uint8_t, kFrameSize> frame{};
    frame[0] = param.powerOnCommand;
    frame[1] = kFrameMark;
    // n is at most 103 here, so the mask drops nothing.
    frame[2] = static_cast<std::uint8_t>(n & 0xFF);
    std::copy_n(param.radioImage.begin() + n * kBlockSize, kBlockSize, frame.begin() + 3);
    frame[kFrameSize - 1] = FrameSum(frame.data());
    if (LogEnabled(3, GetLogChannel())) {
        std::string text;
        AppendHex(text, frame.data(), kFrameSize - 1);
        PL46_PRINT(3, "[BLOCK:%X]送信データ[%s]", n, text.c_str());
    }
    // A late answer or a stray byte still waiting would pass for the echo.
    m_port.DiscardInput();
    if (m_port.Write(frame.data(), frame.size()) != HSerialPort::kOk) {
        PL46_PRINT(1, "ブロックデータ送信処理失敗[BLOCK:%d]", n);
        param.errorCode = HCommParam::kCommError;
        PL46_FUNC_OUT();
        return false;
    }
    PL46_PRINT(3, "ブロックデータ送信処理成功[BLOCK:%d]", n);
    std::this_thread::sleep_for(m_timing.answerPause);
    std::uint8_t answer = 0;
    const int result = m_port.ReadByte(answer);
    bool acknowledged = false;
    if (result == HSerialPort::kOk && answer == kAck) {
        PL46_PRINT(3, "ブロックデータ書き込み成功[BLOCK:%d]", n);
        ++param.blockCounter;
        acknowledged = true;
    } else if (result == HSerialPort::kOk && answer == kNak) {
        PL46_PRINT(1, "ブロックデータ書き込み失敗[BLOCK:%d]", n);
    } else if (result == HSerialPort::kOk) {
        PL46_PRINT(1, "想定外コマンド受信[BLOCK:%d][CMD:%02X]", n, answer);
    } else if (result == HSerialPort::kCommError) {
        PL46_PRINT(1, "ACK受信失敗[BLOCK:%d]", n);
        param.errorCode = HCommParam::kCommError;
    } else if (result == HSerialPort::kTimeout) {
        PL46_PRINT(1, "ACK受信タイムアウト[BLOCK:%d]", n);
        param.errorCode = HCommParam::kTimeout;
    } else {
        PL46_PRINT(1, "想定外のエラーが発生しました[BLOCK:%d][RETURN%02X]", n, result);
        param.errorCode = ErrorCodeFor(result);
    }
    PL46_FUNC_OUT();
    return acknowledged;
}

// Sends the single mode-change byte; no answer is read.
bool HPlCommonCommunication::ChangeCloneMode(HCommParam& param) {
    PL46_FUNC_IN();
    if (m_port.WriteByte(param.modeChangeCommand) != HSerialPort::kOk) {
        PL46_PRINT(1, "Mode Change Error[CMD:%d]", param.modeChangeCommand);
        param.errorCode = HCommParam::kCommError;
        PL46_FUNC_OUT();
        return false;
    }
    PL46_FUNC_OUT();
    return true;
}
