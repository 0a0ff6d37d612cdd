/*
 * Checks how HAppSettings reads and writes the Initialize section of an INI file in a temporary
 * directory. Load corrects an out-of-range port type and COM port and writes the corrected values
 * back, while Save writes the current values unchecked. Each test builds a settings object pointed
 * at the fixture's file and checks the outcome by reading the file back through HIniFile.
 * Table-driven tests remove the file before each case, so no case sees an earlier case's keys.
 */
#include "settings/HAppSettings.h"

#include "FileWriteCounter.h"
#include "TempDir.h"
#include "ini/HIniFile.h"
#include "settings/HRecentFileList.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class AppSettingsTest : public ::testing::Test {
  protected:
    TempDir dir;
    // The file exists only once a test writes it or a Load or Save creates it; the first start-up
    // case shows Load creating it.
    std::filesystem::path ini = dir / "PL46Win.ini";

    // Replaces the whole file with text. An empty text leaves an empty file, which is not the same
    // as removing it.
    void WriteIni(const std::string& text) { std::ofstream(ini) << text; }
    // Only IniPath is set, so every other field keeps its default; for example, Width starts at
    // 860, as the no-file test shows.
    HAppSettings Settings() const {
        HAppSettings settings;
        settings.IniPath = ini;
        return settings;
    }
    // The "<missing>" fallback lets a test tell a key absent from the file apart from one holding
    // an empty value.
    std::string Value(const char* key) const {
        return HIniFile(ini).ReadString("Initialize", key, "<missing>");
    }
};

TEST_F(AppSettingsTest, StartUpCorrectsPortTypeAndComPortAndWritesThemBack) {
    struct Case {
        const char* file;
        int portType;
        int comPort;
        int baudRate;
        const char* writtenPortType;
        const char* writtenComPort;
        const char* writtenBaudRate;
    };
    // Traces: PORT_TYPE=5 falls back to 0 and COM_PORT=0 to 1. COM_PORT=16 is kept, but 17 becomes
    // 1. BAUDRATE is kept unchecked: 1234 stays 1234, and "abc" loads as 0 while the file keeps
    // "abc". The last case shows that lower-case section and key names still match, that "1x"
    // reads as 1 and that a trailing space after 3 is ignored.
    const Case cases[] = {
        {"", 0, 1, 9600, "0", "1", "<missing>"},
        {"[Initialize]\nPORT_TYPE=1\nCOM_PORT=16\nBAUDRATE=19200\n", 1, 16, 19200, "1", "16",
         "19200"},
        {"[Initialize]\nPORT_TYPE=5\nCOM_PORT=0\n", 0, 1, 9600, "0", "1", "<missing>"},
        {"[Initialize]\nPORT_TYPE=-1\nCOM_PORT=17\nBAUDRATE=1234\n", 0, 1, 1234, "0", "1", "1234"},
        {"[initialize]\nport_type=1x\nCOM_PORT=3 \nBAUDRATE=abc\n", 1, 3, 0, "1", "3", "abc"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ini);
        // The empty case writes no file at all, so Load runs against a missing file and must
        // create it to write the two corrected keys.
        if (*c.file != '\0') {
            WriteIni(c.file);
        }
        HAppSettings settings = Settings();
        settings.Load();
        EXPECT_EQ(settings.PortType, c.portType) << c.file;
        EXPECT_EQ(settings.ComPort, c.comPort) << c.file;
        EXPECT_EQ(settings.BaudRate, c.baudRate) << c.file;
        EXPECT_EQ(Value("PORT_TYPE"), c.writtenPortType) << c.file;
        EXPECT_EQ(Value("COM_PORT"), c.writtenComPort) << c.file;
        // Start-up never writes the baud rate.
        EXPECT_EQ(Value("BAUDRATE"), c.writtenBaudRate) << c.file;
    }
}

// Save writes ComPort 200 unchecked, and the next Load corrects it to 1 just as at start-up.
// PortType 1, the untouched baud rate and the device path survive, and keys of other sections are
// kept.
TEST_F(AppSettingsTest, SaveWritesAllThreeAsTheyAreAndTheNextStartCorrectsAgain) {
    WriteIni("[Other]\nKEEP=yes\n[Initialize]\nBAUDRATE=1234\n");
    HAppSettings settings = Settings();
    settings.Load();
    // With no DEVICE key in the file, DevicePath loads as empty.
    EXPECT_EQ(settings.DevicePath, "");
    settings.ComPort = 200;
    settings.PortType = 1;
    settings.DevicePath = "/dev/serial/by-id/usb-Cable_0001-if00-port0";
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Value("COM_PORT"), "200");
    EXPECT_EQ(Value("PORT_TYPE"), "1");
    EXPECT_EQ(Value("BAUDRATE"), "1234");
    EXPECT_EQ(Value("DEVICE"), "/dev/serial/by-id/usb-Cable_0001-if00-port0");
    EXPECT_EQ(HIniFile(ini).ReadString("Other", "KEEP", ""), "yes");

    HAppSettings next = Settings();
    next.Load();
    EXPECT_EQ(next.ComPort, 1);
    EXPECT_EQ(next.PortType, 1);
    EXPECT_EQ(next.BaudRate, 1234);
    EXPECT_EQ(next.DevicePath, "/dev/serial/by-id/usb-Cable_0001-if00-port0");
}

// Only the exact text 1 turns verification on; 0, 2, "yes" and a missing key all give false.
TEST_F(AppSettingsTest, VerifyAfterDownloadIsOnOnlyForOne) {
    const struct {
        const char* file;
        bool verify;
    } cases[] = {
        {"", false},
        {"[Initialize]\nVERIFY_DOWNLOAD=1\n", true},
        {"[Initialize]\nVERIFY_DOWNLOAD=0\n", false},
        {"[Initialize]\nVERIFY_DOWNLOAD=2\n", false},
        {"[Initialize]\nVERIFY_DOWNLOAD=yes\n", false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(ini);
        WriteIni(c.file);
        HAppSettings settings = Settings();
        // Starting from the opposite value proves that Load overwrote the field in every case,
        // including when the key is absent.
        settings.VerifyDownload = !c.verify;
        settings.Load();
        EXPECT_EQ(settings.VerifyDownload, c.verify) << c.file;
    }
    // Save writes the flag as 1 or 0, and a fresh Load reads back what was saved.
    for (const bool verify : {true, false}) {
        HAppSettings settings = Settings();
        settings.VerifyDownload = verify;
        ASSERT_TRUE(settings.Save());
        EXPECT_EQ(Value("VERIFY_DOWNLOAD"), verify ? "1" : "0");
        HAppSettings next = Settings();
        next.Load();
        EXPECT_EQ(next.VerifyDownload, verify);
    }
}

// Width and height each have their own minimum, 860 and 640. CX=859 rises to 860 while CY=641 is
// kept, and a non-numeric CX falls back to 860. Save writes 900 by 700 as given.
TEST_F(AppSettingsTest, WindowSizeHasAMinimum) {
    struct Case {
        const char* file;
        int width;
        int height;
    };
    const Case cases[] = {
        {"", 860, 640},
        {"[Initialize]\nCX=400\nCY=300\n", 860, 640},
        {"[Initialize]\nCX=1024\nCY=768\n", 1024, 768},
        {"[Initialize]\nCX=859\nCY=641\n", 860, 641},
        {"[Initialize]\nCX=wide\n", 860, 640},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(ini);
        WriteIni(c.file);
        HAppSettings settings = Settings();
        settings.Load();
        EXPECT_EQ(settings.Width, c.width) << c.file;
        EXPECT_EQ(settings.Height, c.height) << c.file;
    }
    HAppSettings settings = Settings();
    settings.Width = 900;
    settings.Height = 700;
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Value("CX"), "900");
    EXPECT_EQ(Value("CY"), "700");
}

// With IniPath left empty, Load changes nothing (PortType keeps 1) and Save reports failure.
TEST_F(AppSettingsTest, WithoutAFileNothingIsReadOrWritten) {
    HAppSettings settings;
    settings.PortType = 1;
    settings.Load();
    EXPECT_EQ(settings.PortType, 1);
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(settings.Width, 860);
}

#ifdef __linux__
// FileWriteCounter watches the file, so this checks the number of writes. The first Load corrects
// PORT_TYPE=7 in one write, and Save writes the settings and the recent-file list together in one
// more. The user's comment line, the unknown MINE key and the Other section all survive both
// rewrites.
TEST_F(AppSettingsTest, LoadAndSaveEachWriteTheFileOnceAndKeepOtherKeys) {
    WriteIni("; the user's note\n[Initialize]\nPORT_TYPE=7\nMINE=1\n[Other]\nKEEP=yes\n");
    FileWriteCounter counter(ini);
    ASSERT_TRUE(counter.Watching());
    HAppSettings settings = Settings();
    settings.Load();
    EXPECT_EQ(counter.Writes(), 1);
    // Nothing to correct: nothing written.
    HAppSettings again = Settings();
    again.Load();
    EXPECT_EQ(counter.Writes(), 1);

    HRecentFileList recent(ini);
    recent.Add("/boat/radio.L46");
    settings.ComPort = 3;
    settings.DevicePath = "/dev/ttyUSB0";
    settings.Width = 1000;
    // Save takes the recent list's values and writes them as File1 under the Recent File List
    // section, in the same single write.
    ASSERT_TRUE(settings.Save(recent.Values()));
    EXPECT_EQ(counter.Writes(), 2);
    EXPECT_EQ(Value("COM_PORT"), "3");
    EXPECT_EQ(Value("DEVICE"), "/dev/ttyUSB0");
    EXPECT_EQ(Value("CX"), "1000");
    EXPECT_EQ(HIniFile(ini).ReadString("Recent File List", "File1", ""), "/boat/radio.L46");
    EXPECT_EQ(Value("MINE"), "1");
    EXPECT_EQ(HIniFile(ini).ReadString("Other", "KEEP", ""), "yes");
    std::ifstream in(ini);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "; the user's note");
}
#endif

// A device path holding line breaks and a section header is not written, so it cannot add keys to
// the file. Save returns false yet still writes COM_PORT, and DEVICE stays absent.
TEST_F(AppSettingsTest, AValueThatWouldBreakTheFileIsLeftOutAndTheRestWritten) {
    HAppSettings settings = Settings();
    settings.ComPort = 4;
    settings.DevicePath = "/dev/tty\n[Initialize]\nCOM_PORT=9";
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Value("COM_PORT"), "4");
    EXPECT_EQ(Value("DEVICE"), "<missing>");
}

} // namespace
