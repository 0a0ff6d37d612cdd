/*
 * Runs uploads and downloads through HPL46Communication against a separate simulator process, or
 * against an in-memory fake serial line whose answers the test scripts, and checks the result text
 * and icon, both images, progress reports, backups and the bytes the radio received. The fixture
 * writes the radio's starting image to a file that the simulator loads through "-i". It builds the
 * document from the KH250S default image with a channel name, an ATIS code and an MMSI changed.
 * Make sets up each transfer with the fixture's observer and backup folder, and Run performs it on
 * the calling thread and returns its single finished report. Canonical reduces an image to its
 * settings so that two images can be compared.
 */
#include "CommTestSupport.h"
#include "FakeSerialLine.h"
#include "ImagePattern.h"
#include "RadioSimProcess.h"
#include "TempDir.h"
#include "comm/HPL46Communication.h"
#include "comm/HTransferWorker.h"
#include "params/HATISParams.h"
#include "params/HAvailableChannelParams.h"
#include "params/HCANADAChannelParams.h"
#include "params/HCommonParams.h"
#include "params/HDSCParams.h"
#include "params/HDefaultImages.h"
#include "params/HEXPChannelParams.h"
#include "params/HINTLChannelParams.h"
#include "params/HSameCodeParams.h"
#include "params/HUSAChannelParams.h"
#include "params/HWXChannelParams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Every setting the ten parameter sets hold, decoded from `image` and
// encoded into an empty image: two images hold the same settings exactly
// when their canonical forms are equal.
HImageBytes Canonical(const HImageBytes& image) {
    // available takes the four channel sets by reference and is loaded after them. The output
    // image starts as all zeros, so a byte that no set stores is zero in both images being
    // compared, and only stored settings can differ.
    HUSAChannelParams usa;
    HINTLChannelParams intl;
    HCANADAChannelParams canada;
    HEXPChannelParams exp;
    HAvailableChannelParams available(usa, intl, canada, exp);
    HWXChannelParams wx;
    HCommonParams common;
    HDSCParams dsc;
    HATISParams atis;
    HSameCodeParams same;
    usa.Load(image);
    intl.Load(image);
    canada.Load(image);
    exp.Load(image);
    wx.Load(image);
    available.Load(image);
    common.Load(image);
    dsc.Load(image);
    atis.Load(image);
    same.Load(image);
    HImageBytes out{};
    usa.Store(out);
    intl.Store(out);
    canada.Store(out);
    exp.Store(out);
    // StoreLists and then Store both write the available-channel data, in the same order SetUp
    // uses.
    available.StoreLists(out);
    available.Store(out);
    wx.Store(out);
    common.Store(out);
    dsc.Store(out);
    atis.Store(out);
    same.Store(out);
    return out;
}

// An image of the wrong size comes back as all zeros, so a comparison fails instead of reading out
// of range.
HImageBytes ToImage(const Bytes& bytes) {
    HImageBytes image{};
    if (bytes.size() == image.size()) {
        std::copy(bytes.begin(), bytes.end(), image.begin());
    }
    return image;
}

// Sums the 54 bytes from 0x1100 through 0x1135, both included. The largest possible sum is 54 ×
// 255 = 13770, so the 16-bit mask never changes the result. The download test compares it with
// bytes 2 and 3, high byte first.
int AtisChecksum(const HImageBytes& image) {
    int sum = 0;
    for (int i = 0x1100; i <= 0x1135; ++i) {
        sum += image[static_cast<std::size_t>(i)];
    }
    return sum & 0xFFFF;
}

// Transfers against the simulated radio, whose memory starts as a random
// image with the right product information; the document is the default
// image with a few settings changed.
class TransferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Bytes 4 and 5 and the top bit of byte 7 are fixed so the product checks pass. The rest
        // stays random, which makes it unlikely that a bit kept from the radio equals the
        // document's bit by chance.
        radioStart = RandomImage(250);
        radioStart[4] = 0x00;
        radioStart[5] = 0x03;
        radioStart[7] &= 0x7F; // KH250S
        // The simulator reads this file through the "-i" option that StartRadio appends.
        std::ofstream(dir / "radio.l46", std::ios::binary)
            .write(reinterpret_cast<const char*>(radioStart.data()), kImageSize);

        document = *HDefaultImages::Find(HProductType::KH250S);
        HUSAChannelParams usa;
        HINTLChannelParams intl;
        HCANADAChannelParams canada;
        HEXPChannelParams exp;
        HAvailableChannelParams available(usa, intl, canada, exp);
        HATISParams atis;
        HDSCParams dsc;
        // Each set is loaded from the default image, edited, and stored back into the same image.
        // The available-channel data is stored after the USA channels.
        usa.Load(document);
        intl.Load(document);
        canada.Load(document);
        exp.Load(document);
        available.Load(document);
        atis.Load(document);
        dsc.Load(document);
        usa.SetText(3, HChannelData::kNameText, "HARBOUR");
        atis.SetATISCodeText("9123456780");
        dsc.SetMMSIText("366123456");
        usa.Store(document);
        available.StoreLists(document);
        available.Store(document);
        atis.Store(document);
        dsc.Store(document);
        // Tests compare the document against this snapshot to show that a transfer left it
        // untouched.
        documentBefore = document;
    }

    // options is taken by value, so the image option is appended to a copy. A fatal assertion here
    // returns only from this helper, not from the test.
    void StartRadio(std::vector<std::string> options) {
        options.push_back("-i");
        options.push_back((dir / "radio.l46").string());
        sim = std::make_unique<RadioSimProcess>(options);
        ASSERT_FALSE(sim->Device().empty());
    }

    std::unique_ptr<HPL46Communication> Make(HTransferDirection direction,
                                             std::unique_ptr<HSerialLine> line = nullptr) {
        // With a line given, the transfer talks to that fake instead of opening the record's
        // device path.
        auto comm = line ? std::make_unique<HPL46Communication>(direction, std::move(line))
                         : std::make_unique<HPL46Communication>(direction);
        comm->SetTiming(ShortPauses());
        comm->SetObserver(&observer);
        // Each transfer keeps its backup in the fixture's own temporary folder, and a test may
        // replace this with SetBackup.
        comm->SetBackup(HImageBackup(backups.Path()));
        return comm;
    }

    HCommParam Record() {
        HCommParam record;
        // Without a simulator the device path is empty, and the port test then sets its own.
        record.devicePath = sim ? sim->Device() : std::string();
        record.documentImage = document;
        return record;
    }

    // Runs one transfer on this thread, as the command line does; the result
    // text and icon. The finished record stays in `last`.
    std::pair<std::string, bool> Run(HPL46Communication& comm) {
        // Clearing first means the size check sees only this run's report. No report, or more than
        // one, gives "(no result)" with the error icon.
        observer.finished.clear();
        last = Record();
        comm.Run(last);
        if (observer.finished.size() != 1) {
            return {"(no result)", true};
        }
        return observer.finished[0];
    }

    TempDir dir;
    TempDir backups;
    HImageBytes radioStart{};
    HImageBytes document{};
    HImageBytes documentBefore{};
    HCommParam last;
    RecordingObserver observer;
    std::unique_ptr<RadioSimProcess> sim;
};

using Result = std::pair<std::string, bool>;

TEST_F(TransferTest, UploadFromARadioInCloneModeReplacesTheDocumentsImage) {
    StartRadio({"--clone-mode"});
    auto comm = Make(HTransferDirection::Upload);
    EXPECT_EQ(Run(*comm), Result("Upload Complete!", false));
    // The document's image becomes exactly the radio's bytes, random content included.
    EXPECT_EQ(last.documentImage, radioStart);
    EXPECT_FALSE(comm->Port().IsOpen());
    // A single progress range covers the 104 blocks that are read.
    EXPECT_THAT(observer.ranges, ElementsAre(std::pair(0, 104)));
    // Block 0 comes with the handshake and moves no bar.
    ASSERT_EQ(observer.positions.size(), 103u);
    EXPECT_EQ(observer.positions.front(), 1);
    EXPECT_EQ(observer.positions.back(), 103);
    // The image read is kept as a backup data file.
    ASSERT_FALSE(observer.backupPath.empty());
    // The backup lands in the fixture's backup folder, and its contents are the image as it was
    // read.
    EXPECT_EQ(std::filesystem::path(observer.backupPath).parent_path(), backups.Path());
    HImageBytes backup{};
    std::ifstream(observer.backupPath, std::ios::binary)
        .read(reinterpret_cast<char*>(backup.data()), kImageSize);
    EXPECT_EQ(backup, radioStart);
    EXPECT_EQ(sim->Finish(), 0);
}

TEST_F(TransferTest, UploadOfAWrongProductNumberLeavesTheDocumentAlone) {
    StartRadio({"--clone-mode", "--product-number", "0004"});
    auto comm = Make(HTransferDirection::Upload);
    // The product-number check fails the upload, and the document stays as it was.
    EXPECT_EQ(Run(*comm), Result("Product Number is mismatched.", true));
    EXPECT_EQ(last.documentImage, documentBefore);
    EXPECT_FALSE(comm->Port().IsOpen());
    EXPECT_EQ(sim->Finish(), 0);
}

TEST_F(TransferTest, UploadAcceptsEitherProductType) {
    StartRadio({"--clone-mode", "--product-type", "1"});
    auto comm = Make(HTransferDirection::Upload);
    EXPECT_EQ(Run(*comm), Result("Upload Complete!", false));
    // A radio reporting type 1 is still accepted, and its byte 7 reaches the document with the top
    // bit set, even though SetUp cleared that bit.
    EXPECT_EQ(last.documentImage[7] & 0x80, 0x80)
        << "the radio's product type reaches the document";
}

TEST_F(TransferTest, DownloadMergesTheDocumentsSettingsIntoTheRadiosImage) {
    StartRadio({"--clone-mode"});
    auto comm = Make(HTransferDirection::Download);
    EXPECT_EQ(Run(*comm), Result("Download Complete!", false));
    EXPECT_EQ(sim->Finish(), 0);
    // radioEnd is the simulator's memory after the download has finished.
    const HImageBytes radioEnd = ToImage(sim->Image());
    EXPECT_EQ(last.documentImage, documentBefore) << "a download does not touch the document";

    // The settings are the document's.
    EXPECT_EQ(Canonical(radioEnd), Canonical(document));
    // Every bit no parameter set writes keeps the radio's value: merging into
    // the radio's image and into its complement shows which bits those are.
    HImageBytes inverse = radioStart;
    // Bytes 0 to 7 are not inverted, so the product information and checksum bytes are the same in
    // both starting images.
    for (std::size_t i = 8; i < inverse.size(); ++i) {
        inverse[i] = static_cast<std::uint8_t>(~inverse[i]);
    }
    const auto merged = [this](const HImageBytes& radio) {
        auto comm = Make(HTransferDirection::Download);
        HCommParam param;
        param.radioImage = radio;
        param.documentImage = document;
        comm->MergeSettings(param);
        return param.radioImage;
    };
    const HImageBytes a = merged(radioStart);
    const HImageBytes b = merged(inverse);
    int keptBits = 0;
    for (std::size_t i = 0; i < radioEnd.size(); ++i) {
        if (i == 2 || i == 3) {
            continue; // the checksum, below
        }
        // A bit differs between the two merges only if the merge copied it from the radio.
        // Example: radio 0xA5 against 0x5A, with the document supplying a high nibble of 0x3,
        // gives 0x35 and 0x3A, so radioOwned is 0x0F.
        const auto radioOwned = static_cast<std::uint8_t>(a[i] ^ b[i]);
        EXPECT_EQ(radioEnd[i] & radioOwned, radioStart[i] & radioOwned) << "byte " << i;
        keptBits += __builtin_popcount(radioOwned);
    }
    // More than 8000 kept bits means more than 1000 bytes' worth came from the radio.
    EXPECT_GT(keptBits, 8 * 1000) << "most of the radio's memory is its own";
    // The checksum is stored high byte first in bytes 2 and 3, and it must match the image as
    // written.
    EXPECT_EQ(radioEnd[2] << 8 | radioEnd[3], AtisChecksum(radioEnd));
    EXPECT_EQ(Bytes(radioEnd.begin() + 4, radioEnd.begin() + 8),
              Bytes(radioStart.begin() + 4, radioStart.begin() + 8))
        << "product information stays the radio's";

    // A download reads 104 blocks and then writes 104 blocks, all on one range of 0 to 208.
    EXPECT_THAT(observer.ranges, ElementsAre(std::pair(0, 208)));
    ASSERT_EQ(observer.positions.size(), 103u + 104u);
    // Positions run from 1 to 103 while reading, then from 104 to 207 while writing.
    EXPECT_EQ(observer.positions[102], 103);
    EXPECT_EQ(observer.positions[103], 104);
    EXPECT_EQ(observer.positions.back(), 207);
    EXPECT_THAT(observer.texts, ElementsAre("Now uploading", "Now,Starting Download."));
    EXPECT_EQ(ToImage(Bytes(std::istreambuf_iterator<char>(
                                std::ifstream(observer.backupPath, std::ios::binary).rdbuf()),
                            std::istreambuf_iterator<char>())),
              radioStart)
        << "the radio's image is kept before anything is written";
    EXPECT_EQ(observer.keptBackup, observer.backupPath);
    // 103 is the number of read positions, so no write position had been reported yet.
    EXPECT_EQ(observer.positionsWhenKept, 103u) << "told of the backup before the first write";
}

TEST_F(TransferTest, MismatchedRadioGetsNoWriteAndNoModeChange) {
    const struct {
        std::vector<std::string> option;
        const char* text;
    } cases[] = {
        {{"--product-type", "1"}, "Product Type mismatched."},
        {{"--product-number", "0004"}, "Product Number is mismatched."},
        // Both wrong: the product number's text is the one shown.
        {{"--product-type", "1", "--product-number", "0004"}, "Product Number is mismatched."},
    };
    // Each case starts a fresh simulator, and StartRadio replaces the previous one.
    for (const auto& c : cases) {
        auto options = c.option;
        options.push_back("--clone-mode");
        StartRadio(options);
        auto comm = Make(HTransferDirection::Download);
        // These mismatch reports come back without the error icon.
        EXPECT_EQ(Run(*comm), Result(c.text, false));
        EXPECT_FALSE(comm->Port().IsOpen());
        EXPECT_FALSE(last.writeBegun) << c.text;
        EXPECT_EQ(sim->Finish(), 0);
        // The radio receives only the send request 0x70 and the 104 ACKs of the read, 105 bytes in
        // all, and never the 0x60 that begins writing.
        Bytes expected = {0x70};
        expected.resize(105, 0x06);
        EXPECT_EQ(sim->Received(), expected) << c.text;
    }
}

TEST_F(TransferTest, DownloadWritesNothingWhenTheBackupCannotBeKept) {
    // A file where the backup folder should be: the backup cannot be written.
    std::ofstream(dir / "blocked") << "in the way";
    const struct {
        const char* what;
        std::optional<HImageBackup> backup;
        Result result;
        std::size_t received; // bytes the radio got
    } cases[] = {
        {"backup folder blocked",
         HImageBackup(dir / "blocked" / "backups"),
         {"Backup Error! The radio's settings could not be kept as a backup, so nothing was "
          "written to the radio.",
          true},
         105},
        {"user asked for no backup", std::nullopt, {"Download Complete!", false}, 0},
    };
    for (const auto& c : cases) {
        StartRadio({"--clone-mode"});
        auto comm = Make(HTransferDirection::Download);
        // nullopt turns backups off for this transfer.
        comm->SetBackup(c.backup);
        EXPECT_EQ(Run(*comm), c.result) << c.what;
        EXPECT_FALSE(comm->Port().IsOpen()) << c.what;
        EXPECT_EQ(sim->Finish(), 0);
        // A received count of 0 marks the case where bytes are not counted. In that case the
        // radio's image must have changed.
        if (c.received > 0) {
            EXPECT_EQ(sim->Received().size(), c.received) << "Send and 104 ACKs: " << c.what;
            // Nothing was written, so the radio keeps its starting image, and the record names the
            // folder that could not be used.
            EXPECT_EQ(ToImage(sim->Image()), radioStart) << c.what;
            EXPECT_EQ(last.backupFolder, (dir / "blocked" / "backups").string());
        } else {
            EXPECT_NE(ToImage(sim->Image()), radioStart) << c.what;
        }
    }
}

TEST_F(TransferTest, DownloadFailingWhileWritingLeavesTheRadioHoldingAtLeastTheAcknowledged) {
    // A wrong echo (the ACK flood) fails a block the radio took all the same.
    const struct {
        std::vector<std::string> fault;
        int acknowledged; // the record's block counter
        int held;         // blocks the radio holds
    } cases[] = {
        {{"--pull-cable-write", "50"}, 50, 50},
        {{"--nak-write", "12"}, 12, 12},
        {{"--ack-flood-write", "12"}, 12, 13},
        {{"--ack-flood-write", "0"}, 0, 1},
    };
    HCommParam param;
    param.radioImage = radioStart;
    param.documentImage = document;
    // The expected written image is computed once, from the same starting radio image and document
    // that every case uses.
    Make(HTransferDirection::Download)->MergeSettings(param);
    const HImageBytes& merged = param.radioImage;
    for (const auto& c : cases) {
        const std::string name = c.fault[0] + " " + c.fault[1];
        auto options = c.fault;
        options.push_back("--clone-mode");
        StartRadio(options);
        auto comm = Make(HTransferDirection::Download);
        EXPECT_EQ(Run(*comm), Result("Communication Error!", true)) << name;
        EXPECT_FALSE(comm->Port().IsOpen()) << name;
        EXPECT_TRUE(last.writeBegun) << name;
        EXPECT_EQ(last.blockCounter, c.acknowledged) << name;
        sim->Finish();
        const HImageBytes radioEnd = ToImage(sim->Image());
        // Example: held 13 gives split 1664, so bytes 0 to 1663 must match the merged image and
        // the rest must match the starting one.
        const auto split = static_cast<std::ptrdiff_t>(c.held) * 128;
        if (c.held > c.acknowledged) {
            // The block taken unacknowledged must differ, or holding it would not show.
            ASSERT_NE(Bytes(merged.begin() + split - 128, merged.begin() + split),
                      Bytes(radioStart.begin() + split - 128, radioStart.begin() + split))
                << name;
        }
        EXPECT_EQ(Bytes(radioEnd.begin(), radioEnd.begin() + split),
                  Bytes(merged.begin(), merged.begin() + split))
            << name;
        EXPECT_EQ(Bytes(radioEnd.begin() + split, radioEnd.end()),
                  Bytes(radioStart.begin() + split, radioStart.end()))
            << name;
    }
}

TEST_F(TransferTest, HandshakeFailuresNameTheirCause) {
    const struct {
        HTransferDirection direction;
        std::vector<std::string> options;
        Result result;
    } cases[] = {
        {HTransferDirection::Upload, {"--never-on"}, {"Switch radio On!", true}},
        {HTransferDirection::Download, {"--never-on"}, {"TimeOut!", true}},
        {HTransferDirection::Upload,
         {"--clone-mode", "--wrong-block", "0"},
         {"Communication Error!", true}},
        {HTransferDirection::Upload,
         {"--clone-mode", "--bad-checksum", "9"},
         {"Communication Error!", true}},
    };
    for (const auto& c : cases) {
        StartRadio(c.options);
        auto comm = Make(c.direction);
        // A short read timeout keeps the failing handshakes from waiting long.
        HSerialTimeouts quick;
        quick.readConstant = 100;
        comm->Port().SetTimeouts(quick);
        EXPECT_EQ(Run(*comm), c.result) << c.result.first;
        // Every handshake failure leaves the document unchanged.
        EXPECT_EQ(last.documentImage, documentBefore);
        sim->Finish();
    }
}

TEST_F(TransferTest, PortThatCannotBeOpened) {
    for (const auto direction : {HTransferDirection::Upload, HTransferDirection::Download}) {
        auto comm = Make(direction);
        observer.finished.clear();
        auto record = Record();
        // No such file exists in the temporary folder, so opening the port fails in both
        // directions.
        record.devicePath = (dir / "no-such-device").string();
        comm->Run(record);
        // Exactly one report arrives, and it carries the error icon.
        EXPECT_THAT(observer.finished, ElementsAre(Result("Port Open Error!", true)));
    }
}

TEST_F(TransferTest, TransferRunsOnTheWorkerThreadWhenAWindowAsks) {
    StartRadio({"--clone-mode"});
    // Start takes the transfer and a record built from the fixture. The test waits up to 20
    // seconds for the report.
    auto worker = HTransferWorker::Start(Make(HTransferDirection::Upload), Record());
    ASSERT_TRUE(observer.AwaitFinished(20s));
    EXPECT_EQ(observer.finished[0], Result("Upload Complete!", false));
    EXPECT_EQ(observer.finishedOn, worker->ThreadId());
    EXPECT_NE(observer.finishedOn, std::this_thread::get_id());
    // The worker is released before the fixture's document is checked.
    worker.reset();
    EXPECT_EQ(document, documentBefore) << "the worker works on its own copy";
}

TEST_F(TransferTest, CancelStopsAtTheNextBlockAndClosesThePort) {
    StartRadio({"--clone-mode"});
    auto comm = Make(HTransferDirection::Upload);
    // Forwards each notification to the recording observer and, at position 10, asks the transfer
    // to stop. The stop takes effect at a block boundary, so 10 is the last position reported.
    struct Canceller final : HCommObserver {
        HPL46Communication* comm = nullptr;
        RecordingObserver* inner = nullptr;
        void StatusText(const std::string& t) override { inner->StatusText(t); }
        void ProgressRange(int l, int h) override { inner->ProgressRange(l, h); }
        void ProgressPos(int p) override {
            inner->ProgressPos(p);
            if (p == 10) {
                comm->RequestCancel();
            }
        }
        void TransferFinished(const HCommParam& p, bool e) override {
            inner->TransferFinished(p, e);
        }
    } canceller;
    canceller.comm = comm.get();
    canceller.inner = &observer;
    comm->SetObserver(&canceller);
    EXPECT_EQ(Run(*comm), Result("Transfer cancelled.", true));
    EXPECT_FALSE(comm->Port().IsOpen());
    EXPECT_EQ(observer.positions.back(), 10);
    EXPECT_EQ(last.documentImage, documentBefore);
    EXPECT_EQ(sim->Finish(), 0);
    // The radio receives the send request 0x70 followed by 11 ACKs.
    Bytes expected = {0x70};
    expected.resize(12, 0x06); // blocks 0..10 acknowledged, nothing after
    EXPECT_EQ(sim->Received(), expected);
}

TEST_F(TransferTest, CancelWhileABlockHangsIsReportedAsTheCancel) {
    for (const auto direction : {HTransferDirection::Upload, HTransferDirection::Download}) {
        // A radio in memory, already in clone mode, that hangs in block 5 (half
        // of it sent, or written and never answered) just as the user cancels.
        auto line = std::make_shared<FakeSerialLine::State>();
        HPL46Communication* comm = nullptr;
        int next = 0;
        int taken = -1; // written frames; -1 before the mode change
        // In the write phase, which starts at 0x60, the 0x60 itself gets no ACK and the next five
        // written chunks get one each. The sixth chunk gets no ACK and triggers the cancel
        // instead.
        line->respond = [&](FakeSerialLine::State& s, const Bytes& chunk) {
            if (chunk == Bytes{0x60} || taken >= 0) {
                if (taken++ == 5) {
                    comm->RequestCancel();
                } else if (taken > 0) {
                    s.Queue({0x06});
                }
                return;
            }
            // In the read phase, 0x70 restarts at block 0, and each ACK moves on to the next
            // block, up to 103. Any other chunk gets no answer.
            if (chunk == Bytes{0x70}) {
                next = 0;
            } else if (chunk != Bytes{0x06} || ++next > 103) {
                return;
            }
            auto frame = RadioFrame(next, radioStart.data() + next * 128);
            if (direction == HTransferDirection::Upload && next == 5) {
                // For an upload, block 5 arrives cut to 66 bytes and the cancel is requested at
                // once, so the read is left waiting on a frame that never completes.
                frame.resize(66);
                comm->RequestCancel();
            }
            s.incoming.insert(s.incoming.end(), frame.begin(), frame.end());
        };
        // comm is set before Run, so the responder's calls to RequestCancel reach this transfer.
        auto owned = Make(direction, std::make_unique<FakeSerialLine>(line));
        comm = owned.get();
        observer.positions.clear();
        EXPECT_EQ(Run(*comm), Result("Transfer cancelled.", true)) << static_cast<int>(direction);
        // An upload stops inside block 5, after blocks 0 to 4. A download stops after all 104 read
        // blocks and 5 written ones. The last position is one less than the count: 4 or 108.
        const int blocksDone = direction == HTransferDirection::Upload ? 5 : 104 + 5;
        EXPECT_EQ(observer.positions.back(), blocksDone - 1) << static_cast<int>(direction);
        EXPECT_EQ(last.documentImage, documentBefore) << static_cast<int>(direction);
        EXPECT_FALSE(line->open) << static_cast<int>(direction);
    }
}

TEST_F(TransferTest, ModeChangeThatCannotBeWrittenFailsTheDownload) {
    // A radio in memory, already in clone mode; the line dies at the mode change.
    auto line = std::make_shared<FakeSerialLine::State>();
    // Shared ownership keeps the counter alive for as long as the line's responder exists.
    auto next = std::make_shared<int>(0);
    line->respond = [this, next](FakeSerialLine::State& s, const Bytes& chunk) {
        if (chunk == Bytes{0x70}) {
            *next = 0;
        } else if (chunk != Bytes{0x06} || ++*next > 103) {
            return;
        }
        const auto frame = RadioFrame(*next, radioStart.data() + *next * 128);
        s.incoming.insert(s.incoming.end(), frame.begin(), frame.end());
    };
    line->writeBudget = 1 + 104; // Send and 104 ACKs, then the line fails
    auto comm = Make(HTransferDirection::Download, std::make_unique<FakeSerialLine>(line));
    // The failed write of the mode change ends the download as a communication error, with the
    // line closed.
    EXPECT_EQ(Run(*comm), Result("Communication Error!", true));
    EXPECT_EQ(line->written.size(), 105u) << "no block written";
    EXPECT_TRUE(last.writeBegun) << "the mode change may have reached the radio";
    EXPECT_FALSE(line->open);
}

TEST_F(TransferTest, TitleNamesTheDirection) {
    EXPECT_STREQ(Make(HTransferDirection::Download)->Title(), "Download");
    EXPECT_STREQ(Make(HTransferDirection::Upload)->Title(), "Upload");
}

} // namespace
