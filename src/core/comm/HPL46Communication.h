#pragma once

#include "comm/HImageBackup.h"
#include "comm/HPlCommonCommunication.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

// The transfer behind the Upload and Download dialog: reads the radio's
// image, checks it belongs to this program (and, for a download, to the
// document's product type), merges the document's settings into it and writes
// it back. The GUI's HPL46CommunicationDialog owns one, shows what it reports
// through HCommObserver and posts it the record (PTMessage1), so the transfer
// runs on the worker thread; the command line may run it on its own thread
// (HandleDlgEvent). While it runs, nobody else may touch the document's image.
class HPL46Communication : public HPlCommonCommunication {
  public:
    enum Direction : int { kUpload = 0, kDownload = 1 };
    enum Event : int { kUploadEvent = 0, kDownloadEvent = 1, kSpareEvent = 2 };

    static constexpr const char* kUploadComplete = "Upload Complete!";
    static constexpr const char* kDownloadComplete = "Download Complete!";
    static constexpr const char* kPortOpenError = "Port Open Error!";
    static constexpr const char* kCommunicationError = "Communication Error!";
    static constexpr const char* kTimeOut = "TimeOut!";
    static constexpr const char* kSwitchRadioOn = "Switch radio On!";
    static constexpr const char* kProductTypeMismatched = "Product Type mismatched.";
    static constexpr const char* kProductNumberMismatched = "Product Number is mismatched.";
    static constexpr const char* kCancelled = "Transfer cancelled.";
    static constexpr const char* kStartingDownload = "Now,Starting Download.";

    explicit HPL46Communication(int direction);
    HPL46Communication(int direction, std::unique_ptr<HSerialLine> line);
    ~HPL46Communication() override;

    int Direction() const { return m_direction; }
    // "Upload" or "Download", the window's title.
    const char* Title() const;

    // Where images read from the radio are kept; none when not set.
    void SetBackup(std::optional<HImageBackup> backup) { m_backup = std::move(backup); }

    int UploadHandler(HCommParam& param);
    int DownloadHandler(HCommParam& param);
    int SpareHandler(HCommParam& param);
    bool CheckProductInfo(HCommParam& param);
    void MergeSettings(HCommParam& param);

  protected:
    int OnEvent(HEventData& record) override;
    void InitEventTable() override;

  private:
    using Handler = int (HPL46Communication::*)(HCommParam&);

    // Opens the port and puts the radio in clone mode. False (and the failure
    // text set) on failure; radioSilent is the text when the radio never
    // answered and no time-out was seen.
    bool OpenInCloneMode(HCommParam& param, std::string& failure, const char* radioSilent);
    // Reads or writes from the record's block counter to the last block; the
    // progress bar shows each block done. False (and the failure text set) on
    // failure.
    bool TransferAllBlocks(HCommParam& param, std::string& failure, bool write);
    void KeepBackup(HCommParam& param, const char* what);

    std::array<Handler, 3> m_handlers{};
    int m_direction;
    std::optional<HImageBackup> m_backup;
};
