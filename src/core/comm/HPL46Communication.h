#pragma once

#include "comm/HImageBackup.h"
#include "comm/HPlCommonCommunication.h"
#include "comm/HTransferDirection.h"

#include <filesystem>
#include <memory>
#include <optional>

// The transfer behind the Upload and Download dialog: reads the radio's
// image, checks it belongs to this program (and, for a download, to the
// document's product type), merges the document's settings into it and writes
// it back. Run works on the record alone, which holds its own copies of both
// images, and blocks the calling thread: the command line and the tests call
// it on their own thread, the window through HTransferWorker.
class HPL46Communication : public HPlCommonCommunication {
  public:
    static constexpr const char* kStartingDownload = "Now,Starting Download.";

    explicit HPL46Communication(HTransferDirection direction);
    HPL46Communication(HTransferDirection direction, std::unique_ptr<HSerialLine> line);
    ~HPL46Communication() override;

    // Runs the upload or download and then tells the observer the transfer
    // is over. Non-zero when it ended in error.
    int Run(HCommParam& param);

    HTransferDirection Direction() const { return m_direction; }
    // "Upload" or "Download", the window's title.
    const char* Title() const;

    // Where images read from the radio are kept; the user's data folder
    // unless set. None only when the user asked for none: a download then
    // writes without a backup, where it otherwise refuses when the backup
    // cannot be written.
    void SetBackup(std::optional<HImageBackup> backup) { m_backup = std::move(backup); }

    int UploadHandler(HCommParam& param);
    int DownloadHandler(HCommParam& param);
    bool CheckProductInfo(HCommParam& param);
    void MergeSettings(HCommParam& param);

  private:
    // Opens the port and puts the radio in clone mode. False (and the failure
    // outcome set) on failure; radioSilent is the outcome when the radio never
    // answered and no time-out was seen.
    bool OpenInCloneMode(HCommParam& param, HTransferOutcome& failure,
                         HTransferOutcome radioSilent);
    // Reads or writes from the record's block counter to the last block; the
    // progress bar shows each block done. False (and the failure outcome set)
    // on failure.
    bool TransferAllBlocks(HCommParam& param, HTransferOutcome& failure, bool write);
    // Switches the radio over to taking blocks and writes them all. False
    // (and the failure outcome set) on failure.
    bool WriteAllBlocks(HCommParam& param, HTransferOutcome& failure);
    // False when a backup was asked for and could not be written.
    bool KeepBackup(HCommParam& param, const char* what);

    HTransferDirection m_direction;
    std::optional<HImageBackup> m_backup{HImageBackup()};
};
