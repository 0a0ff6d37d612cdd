#pragma once

#include "document/HDocumentPrompts.h"
#include "image/HMemoryImage.h"

#include <filesystem>
#include <memory>
#include <string>

class HAvailableChannelParams;
class HCANADAChannelParams;
class HChannelParams;
class HEXPChannelParams;
class HImageModel;
class HINTLChannelParams;
class HUSAChannelParams;

// The single document: the memory image, the four channel tables and the
// channel-group settings decoded from it, and the data file it came from.
// Front ends switch pages (so that edits reach the image) before they call
// the file commands; every question goes through HDocumentPrompts.
class CPL46Doc {
  public:
    static constexpr const char* kNoFile = "<none>";

    enum class OpenResult { Opened, Refused, Cancelled };

    CPL46Doc(HDocumentPrompts& prompts, std::filesystem::path programDir);
    ~CPL46Doc();

    CPL46Doc(const CPL46Doc&) = delete;
    CPL46Doc& operator=(const CPL46Doc&) = delete;

    // The default data file of a product type: beside the program, and the
    // name it is created under in the current directory when missing.
    static const char* DefaultFileName(int productType);

    // A new document of the product type from its default file, which is
    // created from the built-in image when there is none.
    void BuildDocument(int productType);
    // Reads a data file into the document (no checks, no questions).
    bool LoadFile(const std::filesystem::path& path);
    bool Save();
    bool SaveAs();
    void EncodeAll();
    void DecodeAll();

    // The save-changes question; false when the command must stop.
    bool SaveModified();
    bool FileNew();
    bool ChangeProductType(int productType);
    // The checks of File Open; a refused file is reported and false returned.
    bool CheckBeforeOpen(const std::filesystem::path& path);
    // The checks of File Open, the question, then the file.
    OpenResult Open(const std::filesystem::path& path);

    const std::string& CurrentFilePath() const { return m_currentFilePath; }
    const std::string& Title() const { return m_currentFilePath; }
    int GetProductType() const;

    HImageBytes& Image() { return m_image; }
    const HImageBytes& Image() const { return m_image; }
    HUSAChannelParams& Usa();
    HINTLChannelParams& Intl();
    HCANADAChannelParams& Canada();
    HEXPChannelParams& Exp();
    HAvailableChannelParams& Available();
    // The document's table of group id 0 USA, 1 INTL, 2 CANADA or 4 EXP; nullptr otherwise.
    HChannelParams* Table(int groupId);

  private:
    void ResetObjects(int productType);
    bool ReadIntoImage(const std::filesystem::path& path, int productType);
    void CreateDefaultFile(int productType);
    void Rebuild(int productType, const std::filesystem::path& file);
    void ShowError(int messageId, const std::string& argument = {});

    HDocumentPrompts& m_prompts;
    std::filesystem::path m_programDir;
    HImageBytes m_image{};
    std::unique_ptr<HImageModel> m_model;
    std::string m_currentFilePath = kNoFile;
    // The path last opened through Open; a second Open of it rebuilds instead.
    std::string m_lastOpenedPath;
};
