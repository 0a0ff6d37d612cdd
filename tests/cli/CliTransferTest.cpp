/*
 * Tests upload and download against RadioSimProcess, a simulated radio on a device node that
 * serves the image in radio.l46 and records what it receives. RunShort runs a command object
 * in-process with shortened protocol pauses. The fixture points XDG_DATA_HOME at a temp folder so
 * backups land there, and restores the variable afterwards. Tests cover the uploaded file and its
 * backup, and refusing existing or unwritable output before the radio is read. They also cover
 * product mismatches, a blocked backup folder, failures part way with restore advice, dry runs,
 * read-back verification, and argument and port errors.
 */
#include "CliRun.h"
#include "CommTestSupport.h"
#include "FileTestUtil.h"
#include "HDownloadCommand.h"
#include "HUploadCommand.h"
#include "ImagePattern.h"
#include "LineHookBuffer.h"
#include "RadioSimProcess.h"
#include "ShowListing.h"
#include "TempDir.h"
#include "params/HATISParams.h"
#include "params/HDSCParams.h"
#include "params/HDefaultImages.h"
#include "params/HUSAChannelParams.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The same three results as CliRun, filled by RunShort for a command object run directly.
struct Output {
    int code = -1;
    std::string out;
    std::string err;
};

// Runs a transfer command in-process with the protocol's pauses shortened.
template <typename Command> Output RunShort(const std::vector<std::string>& args) {
    // A new command object per call, so timing and any state in it do not carry over between runs.
    Command command;
    command.SetTiming(ShortPauses());
    std::ostringstream out;
    std::ostringstream err;
    Output result;
    result.code = command.Run(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A download's last line when nothing read the radio back.
constexpr const char* kCompleteUnverified =
    "Download Complete! (written, not verified: --verify reads it back)";

// Drops trailing newlines first, so the last printed line comes back instead of an empty string.
// "a\nb\n\n" gives "b"; text with no newline comes back whole.
std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    const auto cut = trimmed.rfind('\n');
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

// Backups go to a folder of the test's own.
class CliTransferTest : public ::testing::Test {
  protected:
    // Saves any existing XDG_DATA_HOME before replacing it, so TearDown can put it back, or unset
    // it if it was not set before.
    void SetUp() override {
        if (const char* old = std::getenv("XDG_DATA_HOME")) {
            m_oldDataHome = old;
        }
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        radio = RandomImage(77);
        // A few header bytes of the random image are set to fixed values before it is written as
        // the simulator's image.
        radio[4] = 0x00;
        radio[5] = 0x03;
        radio[7] &= 0x7F;
        WriteBytes(dir / "radio.l46", Bytes(radio.begin(), radio.end()));
    }
    void TearDown() override {
        if (m_oldDataHome) {
            ::setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
    }

    // Appends the image file after the caller's options and replaces any earlier simulator, so
    // looping tests call it once per case.
    void StartRadio(std::vector<std::string> options,
                    RadioSimProcess::Sessions sessions = RadioSimProcess::kOne) {
        options.push_back("-i");
        options.push_back((dir / "radio.l46").string());
        sim = std::make_unique<RadioSimProcess>(options, sessions);
        ASSERT_FALSE(sim->Device().empty());
    }

    // A data file of the default KH250S image with a few settings changed.
    std::string EditedDataFile() {
        HImageBytes image = *HDefaultImages::Find(HProductType::KH250S);
        HUSAChannelParams usa;
        HATISParams atis;
        HDSCParams dsc;
        usa.Load(image);
        atis.Load(image);
        dsc.Load(image);
        // Changes a channel name, the ATIS code and the MMSI, so downloads have values that can be
        // found in the radio afterwards.
        usa.SetText(5, HChannelData::kNameText, "MARINA");
        atis.SetATISCodeText("9876543210");
        dsc.SetMMSIText("211234567");
        // Each params object stores its fields back into the same image it loaded from.
        usa.Store(image);
        atis.Store(image);
        dsc.Store(image);
        const auto path = (dir / "settings.L46").string();
        WriteBytes(path, Bytes(image.begin(), image.end()));
        return path;
    }

    TempDir dir;
    // The image radio.l46 holds, kept for comparing uploads, backups and the radio's bytes after a
    // download.
    HImageBytes radio{};
    std::unique_ptr<RadioSimProcess> sim;

  private:
    std::optional<std::string> m_oldDataHome;
};

TEST_F(CliTransferTest, UploadWritesTheRadiosImageAndNamesTheBackup) {
    StartRadio({"--clone-mode"});
    const auto file = (dir / "up.L46").string();
    const Output run = RunShort<HUploadCommand>({"--port", sim->Device(), "-o", file});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(LastLine(run.out), "Upload Complete!");
    // The output file holds exactly the radio's image.
    EXPECT_EQ(ReadBytes(file), Bytes(radio.begin(), radio.end()));
    const std::string prefix = "Backup of the radio's image: ";
    ASSERT_THAT(run.out, StartsWith(prefix));
    // The backup path is the text between the prefix and the first newline of standard output.
    const std::string backup = run.out.substr(prefix.size(), run.out.find('\n') - prefix.size());
    // Backups land under the fixture's XDG_DATA_HOME, in PL46/backups.
    EXPECT_THAT(backup, StartsWith((dir / "data" / "PL46" / "backups").string()));
    EXPECT_EQ(ReadBytes(backup), Bytes(radio.begin(), radio.end()));
    // Not a terminal: progress as lines, never a bar redrawn with \r.
    EXPECT_THAT(run.err, HasSubstr("Reading block 104 of 104 (100 %)\n"));
    EXPECT_THAT(run.err, Not(HasSubstr("\r")));
    EXPECT_EQ(sim->Finish(), 0);
}

TEST_F(CliTransferTest, FailedUploadWritesNoFile) {
    const struct {
        std::vector<std::string> options;
        const char* text;
    } cases[] = {
        {{"--clone-mode", "--product-number", "0004"}, "Product Number is mismatched."},
        {{"--clone-mode", "--bad-checksum", "20"}, "Communication Error!"},
    };
    // The same output name is used for each case. It must not exist after either failure, so each
    // case also starts without it.
    for (const auto& c : cases) {
        StartRadio(c.options);
        const auto file = (dir / "up.L46").string();
        const Output run = RunShort<HUploadCommand>({"-p", sim->Device(), "-o", file});
        EXPECT_EQ(run.code, 1) << c.text;
        // The reason for the failure is the last line on the error stream.
        EXPECT_EQ(LastLine(run.err), c.text);
        EXPECT_FALSE(std::filesystem::exists(file)) << c.text;
        sim->Finish();
    }
}

TEST_F(CliTransferTest, UploadRefusesAnExistingFileBeforeTouchingTheRadio) {
    StartRadio({"--clone-mode"});
    const auto file = (dir / "there.L46").string();
    WriteBytes(file, {1, 2, 3});
    const Output run = RunShort<HUploadCommand>({"--port", sim->Device(), "-o", file});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("already exists"));
    // The existing file keeps its three bytes and the simulator received nothing, so the refusal
    // came before any traffic.
    EXPECT_EQ(ReadBytes(file), (Bytes{1, 2, 3}));
    EXPECT_TRUE(sim->Received().empty());
}

TEST_F(CliTransferTest, DownloadLeavesTheDocumentsSettingsInTheRadio) {
    StartRadio({"--clone-mode"});
    const std::string file = EditedDataFile();
    const Output run = RunShort<HDownloadCommand>({"--port", sim->Device(), file});
    ASSERT_EQ(run.code, 0) << run.err;
    // Without --verify the last line states that the write was not read back.
    EXPECT_EQ(LastLine(run.out), kCompleteUnverified);
    ASSERT_EQ(sim->Finish(), 0);
    // The radio's final image after the session, saved to a file so show can list it beside the
    // data file.
    const Bytes end = sim->Image();
    ASSERT_EQ(end.size(), static_cast<std::size_t>(kImageSize));
    const auto endFile = (dir / "end.L46").string();
    WriteBytes(endFile, end);

    // Every setting reads as in the data file. The ATIS checksum also covers
    // bytes of the radio's own, so it is the radio's sum, checked below; a
    // weather channel's number and frequencies are the radio's, only its use
    // and scan bits are settings.
    const ShowListing radioShows(CliRun({"show", endFile}).out);
    const ShowListing fileShows(CliRun({"show", file}).out);
    ASSERT_TRUE(radioShows.wellFormed);
    // Both listings must hold the same keys in the same order before values are compared.
    EXPECT_EQ(radioShows.keys, fileShows.keys);
    for (const auto& key : fileShows.keys) {
        // rfind with position 0 tests whether the key starts with "wx.".
        if (key.rfind("wx.", 0) == 0) {
            for (const char* field : {"used", "scan"}) {
                EXPECT_EQ(radioShows.Fields(key)[field], fileShows.Fields(key)[field]) << key;
            }
        } else if (key != "atis.checksum") {
            EXPECT_EQ(radioShows.Value(key), fileShows.Value(key)) << key;
        }
    }
    EXPECT_THAT(radioShows.Value("usa.5"), HasSubstr("MARINA"));
    EXPECT_EQ(radioShows.Value("atis.code"), "9876543210");
    int sum = 0;
    // Sums bytes 0x1100 through 0x1135 of the radio's final image. The word at bytes 2 and 3, high
    // byte first, must equal the low 16 bits of that sum.
    for (int i = 0x1100; i <= 0x1135; ++i) {
        sum += end[static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(end[2] << 8 | end[3], sum & 0xFFFF);
    // Bytes 4 to 7 stay as the radio had them rather than taking the data file's.
    EXPECT_EQ(Bytes(end.begin() + 4, end.begin() + 8), Bytes(radio.begin() + 4, radio.begin() + 8));
}

TEST_F(CliTransferTest, DownloadToAnotherProductTypeFailsWithoutWriting) {
    // The simulator is started with --product-type 1, which the KH250S data file does not match.
    StartRadio({"--clone-mode", "--product-type", "1"});
    const std::string file = EditedDataFile();
    const Output run = RunShort<HDownloadCommand>({"--port", sim->Device(), file});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(LastLine(run.err), "Product Type mismatched.");
    sim->Finish();
    const Bytes received = sim->Received();
    // No 0x60 byte reached the radio, and 105 bytes arrived in all, so the read ran through its
    // 104 blocks and nothing followed.
    EXPECT_EQ(std::count(received.begin(), received.end(), 0x60), 0) << "no mode change";
    EXPECT_EQ(received.size(), 105u) << "Send and 104 ACKs, nothing written";
}

TEST_F(CliTransferTest, UploadRefusesAnUnwritableFileBeforeReadingTheRadio) {
    StartRadio({"--clone-mode"});
    const auto file = dir / "no-such-folder" / "up.L46";
    // The missing folder is reported before the radio is read.
    const Output run = RunShort<HUploadCommand>({"--port", sim->Device(), "-o", file.string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot write " + file.string() + ": the folder " +
                                   (dir / "no-such-folder").string() + " does not exist"));
    // The check does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

// The check that the output can be written, made before the radio is read,
// creates and removes a file of its own: names others put beside the output
// stay as they were, and any name a write can take passes.
TEST_F(CliTransferTest, UploadChecksItsFolderWithoutTouchingOtherNames) {
    const Bytes mine = {'m', 'i', 'n', 'e'};
    WriteBytes(dir / "up.L46.pl46-probe", mine);
    // A symlink under a probe-like name points at a file that does not exist; following it would
    // create victim.
    std::filesystem::create_symlink(dir / "victim", dir / "link.L46.pl46-probe");
    // A 250-character name would grow past the common 255-byte file-name limit if a suffix were
    // added to it, yet the upload must still succeed.
    const std::string names[] = {"up.L46", "link.L46", std::string(250, 'n')};
    for (const std::string& name : names) {
        StartRadio({"--clone-mode"});
        const auto file = (dir / name).string();
        const Output run = RunShort<HUploadCommand>({"--port", sim->Device(), "-o", file});
        EXPECT_EQ(run.code, 0) << name.size() << ": " << run.err;
        EXPECT_EQ(ReadBytes(file), Bytes(radio.begin(), radio.end())) << name.size();
        sim->Finish();
    }
    // The pre-existing probe-named file and link are untouched, and nothing was created through
    // the link.
    EXPECT_EQ(ReadBytes(dir / "up.L46.pl46-probe"), mine);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.L46.pl46-probe"));
    EXPECT_FALSE(std::filesystem::exists(dir / "victim"));
    // No file whose name starts with ".pl46-" may remain in the folder after the uploads.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_NE(entry.path().filename().string().rfind(".pl46-", 0), 0u)
            << "left behind: " << entry.path();
    }
}

TEST_F(CliTransferTest, UploadWhoseFileCannotBeWrittenAfterTheReadNamesTheBackup) {
    StartRadio({"--clone-mode"});
    // The output's folder is there when the upload starts and gone by the
    // time the radio has been read, as a USB stick pulled out meanwhile.
    const auto folder = dir / "stick";
    std::filesystem::create_directory(folder);
    const auto file = (folder / "up.L46").string();
    const std::string announced = "Backup of the radio's image: ";
    // The hook deletes the folder and is tied to the backup announcement, so the output's folder
    // disappears between the backup and the final write.
    LineHookBuffer printed(announced, [&] { std::filesystem::remove_all(folder); });
    std::ostream out(&printed);
    std::ostringstream err;
    HUploadCommand command;
    command.SetTiming(ShortPauses());
    EXPECT_EQ(command.Run({"--port", sim->Device(), "-o", file}, out, err), 1);

    ASSERT_THAT(printed.Text(), StartsWith(announced));
    const std::string backup =
        printed.Text().substr(announced.size(), printed.Text().find('\n') - announced.size());
    // The backup named on standard output holds the radio's image even though the upload failed.
    EXPECT_EQ(ReadBytes(backup), Bytes(radio.begin(), radio.end()));
    EXPECT_THAT(err.str(), HasSubstr(file));
    // The error names the output that failed and ends by pointing at the backup, so the image read
    // from the radio is not lost.
    EXPECT_THAT(err.str(), EndsWith("The radio's image is kept in " + backup +
                                    "; copy that file to where you want it.\n"));
    EXPECT_THAT(printed.Text(), Not(HasSubstr("Upload Complete!")));
    // No output file is left, and success is never claimed.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(CliTransferTest, DownloadWithoutABackupOnlyWhenAskedFor) {
    // A file where the backup folder should be.
    std::ofstream(dir / "data") << "in the way";
    const std::string file = EditedDataFile();
    StartRadio({"--clone-mode"});
    const Output refused = RunShort<HDownloadCommand>({"--port", sim->Device(), file});
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.err, HasSubstr("Backup Error!"));
    EXPECT_THAT(refused.err,
                HasSubstr("The backup folder is " + (dir / "data" / "PL46" / "backups").string()));
    EXPECT_THAT(refused.err, HasSubstr("add --no-backup"));
    sim->Finish();
    // Without a backup the download stops after reading: 105 received bytes, nothing written.
    EXPECT_EQ(sim->Received().size(), 105u) << "Send and 104 ACKs, nothing written";

    StartRadio({"--clone-mode"});
    // --no-backup lets the same download go ahead despite the blocked folder.
    const Output forced =
        RunShort<HDownloadCommand>({"--port", sim->Device(), "--no-backup", file});
    EXPECT_EQ(forced.code, 0) << forced.err;
    EXPECT_EQ(LastLine(forced.out), kCompleteUnverified);
    sim->Finish();
}

TEST_F(CliTransferTest, DownloadFailingPartWaySaysHowToRestoreTheRadio) {
    // Once the mode change has gone out the radio may hold written blocks:
    // the ACK flood garbles the echo of a block the radio takes all the same.
    const struct {
        std::vector<std::string> fault;
        // The first line expected on the error stream. Failing at block 0 gives wording about
        // writing having begun, with no block count.
        std::string howFar;
    } cases[] = {
        {{"--pull-cable-write", "50"},
         "At least 50 of 104 blocks were written: the radio is half written.\n"},
        {{"--ack-flood-write", "40"},
         "At least 40 of 104 blocks were written: the radio is half written.\n"},
        {{"--ack-flood-write", "0"},
         "Writing had begun: the radio may hold the first block and be half written.\n"},
    };
    const std::string file = EditedDataFile();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault[0] + " " + c.fault[1]);
        // The failure options come first and --clone-mode is appended; StartRadio then adds the
        // image file.
        auto options = c.fault;
        options.push_back("--clone-mode");
        StartRadio(options);
        // Quiet: the failure is all that is said, how far it got first.
        const Output run = RunShort<HDownloadCommand>({"--port", sim->Device(), file, "--quiet"});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(LastLine(run.err), "Communication Error!");
        // How far the write got is the first line of the error output, and "Communication Error!"
        // is the last.
        EXPECT_THAT(run.err, StartsWith(c.howFar));
        const std::string restore = "To restore it, download ";
        const auto at = run.err.find(restore);
        ASSERT_NE(at, std::string::npos) << run.err;
        // Takes the backup path from the restore line, up to its newline. That file must hold the
        // radio's image as it was before the download.
        const std::string backup =
            run.err.substr(at + restore.size(), run.err.find('\n', at) - at - restore.size());
        EXPECT_EQ(ReadBytes(backup), Bytes(radio.begin(), radio.end()));
        sim->Finish();
    }
}

TEST_F(CliTransferTest, DryRunPrintsWhatADownloadWouldChangeAndWritesNothing) {
    StartRadio({"--clone-mode"});
    const std::string file = EditedDataFile();
    const Output run = RunShort<HDownloadCommand>({"--port", sim->Device(), file, "--dry-run"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The radio's value first, then what the download would leave.
    EXPECT_THAT(run.out, HasSubstr("\ndsc.mmsi: "));
    EXPECT_THAT(run.out, HasSubstr(" -> 211234567\n"));
    EXPECT_THAT(run.out, HasSubstr(" -> 9876543210\n"));
    EXPECT_THAT(run.out, HasSubstr("\nusa.5.name: "));
    EXPECT_THAT(run.out, HasSubstr(" -> \"MARINA\"\n"));
    EXPECT_THAT(run.out, HasSubstr("Backup of the radio's image: "));
    EXPECT_THAT(LastLine(run.out), StartsWith("Dry run: "));
    ASSERT_EQ(sim->Finish(), 0);
    const Bytes received = sim->Received();
    // As in the product-type test, no 0x60 byte reached the radio, and its image is unchanged.
    EXPECT_EQ(std::count(received.begin(), received.end(), 0x60), 0) << "no mode change";
    EXPECT_EQ(sim->Image(), Bytes(radio.begin(), radio.end()));
}

TEST_F(CliTransferTest, VerifyReadsTheRadioBackAndFindsWhatWasWritten) {
    // Written in one session, read back in the next.
    StartRadio({"--clone-mode"}, RadioSimProcess::kMany);
    const Output run =
        RunShort<HDownloadCommand>({"--port", sim->Device(), EditedDataFile(), "--verify"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Complete only once the radio read back as written.
    EXPECT_THAT(run.out, EndsWith("\nVerified: the radio holds what was written.\n"
                                  "Download Complete!\n"));
    // The first and last "Complete" are at the same position, so it is printed only once.
    EXPECT_EQ(run.out.find("Complete"), run.out.rfind("Complete")) << run.out;
    sim->Finish();
}

// One verify case: the block the simulator corrupts, and the text expected right after the block
// number in the message.
struct CorruptCase {
    int block;
    const char* settings; // how the message goes on
    // Lets gtest name each case by its block instead of printing the struct's raw bytes.
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << "block " << c.block; }
};

// Reuses the fixture's temp folder, XDG_DATA_HOME handling and simulator helper, with a
// CorruptCase parameter.
class CliVerifyTest : public CliTransferTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CliVerifyTest, CatchesARadioThatKeptABlockWrong) {
    const int block = GetParam().block;
    // --corrupt-write makes the simulator keep the given block wrong, so the read-back must find
    // that block number.
    StartRadio({"--clone-mode", "--corrupt-write", std::to_string(block)}, RadioSimProcess::kMany);
    const Output run =
        RunShort<HDownloadCommand>({"--port", sim->Device(), EditedDataFile(), "--verify"});
    EXPECT_EQ(run.code, 1);
    // A failed verify must not print "Complete" at all.
    EXPECT_THAT(run.out, Not(HasSubstr("Complete"))) << "a download that failed its verify";
    const std::string failed = "Verify failed: the radio differs from what was written in block " +
                               std::to_string(block) + ".\n" + GetParam().settings;
    EXPECT_THAT(run.err, HasSubstr(failed));
    sim->Finish();
}

// Block 12 holds EXP channels; block 40 no setting at all.
INSTANTIATE_TEST_SUITE_P(
    Blocks, CliVerifyTest,
    ::testing::Values(CorruptCase{12, "Settings that differ (written -> read back):\n  "},
                      CorruptCase{40, "No setting reads differently"}));

TEST_F(CliTransferTest, DryRunAndVerifyExcludeEachOther) {
    // The two flags together are a usage error with exit 2, whatever the port and file.
    const Output run =
        RunShort<HDownloadCommand>({"--port", "/dev/null", "x.L46", "--dry-run", "--verify"});
    EXPECT_EQ(run.code, 2);
}

// Cases cover missing required options and values, and line speeds that are not numbers or not one
// of 4800, 9600, 19200 and 38400. They also cover extra arguments and flags that exclude each
// other.
TEST(CliTransferUsage, BadArguments) {
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"upload", "-o", "x.L46"}, "--port is required"},
        {{"upload", "--port", "/dev/null"}, "--output is required"},
        {{"upload", "--port", "/dev/null", "-o", "x", "--baud", "fast"},
         "--baud: fast is not a line speed"},
        // Only the radio's speeds, named in the message.
        {{"upload", "--port", "/dev/null", "-o", "x", "--baud", "1234"},
         "--baud: 1234 is not a line speed the radio uses; use one of 4800, 9600, 19200, 38400"},
        {{"download", "--port", "/dev/null", "x.L46", "-b", "99999"}, "--baud: 99999 is not"},
        {{"download", "--port", "/dev/null", "x.L46", "-b", "4000000"}, "--baud: 4000000 is not"},
        {{"download", "--port", "/dev/null", "x.L46", "-b", "300"}, "--baud: 300 is not"},
        {{"upload", "--port"}, "--port: 1 required DEV missing"},
        {{"download", "--port", "/dev/null"}, "FILE is required"},
        {{"download", "x.L46"}, "--port is required"},
        {{"download", "--port", "COM1", "a.L46", "b.L46"}, "unexpected argument"},
        {{"ports", "--all"}, "unexpected argument"},
        {{"upload", "--port", "/dev/null", "-o", "x", "--quiet", "--verbose"}, "excludes"},
    };
    // Every case is a usage error with exit 2, and the error stream must contain the case's
    // problem text.
    for (const auto& c : cases) {
        const CliRun run(c.args);
        EXPECT_EQ(run.code, 2) << c.args[0] << " " << c.problem;
        EXPECT_THAT(run.err, HasSubstr(c.problem)) << run.err;
    }
}

// A 100-byte file is refused with exit 1, the code for a file error rather than a usage error.
TEST(CliTransferUsage, DownloadRefusesAFileThatIsNotAnImage) {
    TempDir dir;
    WriteBytes(dir / "short.L46", Bytes(100, 0));
    const CliRun run({"download", "--port", "/dev/null", (dir / "short.L46").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_FALSE(run.err.empty());
}

TEST(CliTransferUsage, PortThatCannotBeOpenedSaysWhyAndWhatToDo) {
    TempDir dir;
    const std::string missing = (dir / "nothing").string();
    const std::string plainFile = (dir / "notes.txt").string();
    WriteBytes(plainFile, {'x'});
    const std::string locked = (dir / "locked").string();
    // The file is then given mode 0, so opening it is denied unless the test runs as root.
    WriteBytes(locked, {'x'});
    ::chmod(locked.c_str(), 0);
    const HImageBytes& image = *HDefaultImages::Find(HProductType::KH250S);
    const std::string data = (dir / "settings.L46").string();
    WriteBytes(data, Bytes(image.begin(), image.end()));
    struct Case {
        std::vector<std::string> args;
        std::string advice; // the start of the line after "Port Open Error!"
    };
    std::vector<Case> cases = {
        {{"upload", "--port", missing, "-o", (dir / "x.L46").string()},
         missing + " does not exist. Plug the cable in, then choose the device it appears as with "
                   "--port"},
        {{"download", "--port", missing, data}, missing + " does not exist."},
        {{"upload", "-p", plainFile, "-o", (dir / "y.L46").string()},
         plainFile + " is not a serial device. Choose the cable's device with --port"},
    };
    if (::geteuid() != 0) {
        // Root opens the file whatever its mode.
        cases.push_back({{"download", "--port", locked, data},
                         "Permission denied for " + locked +
                             ". Add your user to the dialout group (sudo usermod -aG dialout "
                             "$USER)"});
    }
    for (const Case& c : cases) {
        const CliRun run(c.args);
        EXPECT_EQ(run.code, 1) << c.advice;
        // The advice must directly follow "Port Open Error!" on the next line.
        EXPECT_THAT(run.err, HasSubstr("Port Open Error!\n" + c.advice)) << run.err;
        // The advice is also the last line of the error output.
        EXPECT_THAT(LastLine(run.err), StartsWith(c.advice)) << "the advice comes last";
        EXPECT_THAT(run.err, Not(HasSubstr("File > Configure")));
    }
    // The upload that failed to open its port did not create its output file.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.L46"));
}

} // namespace
