#pragma once

#include "radio/HRadioModel.h"

// Identifiers of the main window's commands; help context numbers and the
// status-bar prompts are keyed by them.
namespace HCommandId {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileExportCsv = 32860;
inline constexpr int kFileImportCsv = 32861;
inline constexpr int kFileCompareWith = 32862;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kFirstRecentFile = 57616;
inline constexpr int kRecentFileCount = 4;
inline constexpr int kExit = 57665;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kConfigure = 32850;
inline constexpr int kUpload = 32825;
inline constexpr int kDownload = 32826;
inline constexpr int kToolUpload = 32832;
inline constexpr int kToolDownload = 32833;
inline constexpr int kRadioCompare = 32863;
// The Product Type menu: one command per radio model, in product-type order.
inline constexpr int kFirstProductType = 32852;
constexpr int ProductTypeCommand(HProductType type) {
    return kFirstProductType + static_cast<int>(type);
}
inline constexpr int kHelpTopics = 57667;
inline constexpr int kPageHelp = 57670;
inline constexpr int kToolHelpTopics = 57664;
inline constexpr int kGetStarted = 32840;
inline constexpr int kCommonProblems = 32841;
inline constexpr int kAbout = 32842;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
} // namespace HCommandId
