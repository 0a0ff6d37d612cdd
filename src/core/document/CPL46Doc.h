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
    // The title of a document read from a radio and not saved yet.
    static constexpr const char* kFromRadioTitle = "Read from the radio";
    // The title of a document that belongs to no file: new, or from a built-in image.
    static constexpr const char* kUntitledTitle = "Untitled";

    enum class OpenResult { Opened, Refused, Cancelled };

    // The default files are looked for in `programDir`, then in `dataDir`,
    // where a missing one is created; an empty `dataDir` is the current directory.
    CPL46Doc(HDocumentPrompts& prompts, std::filesystem::path programDir,
             std::filesystem::path dataDir = {});
    ~CPL46Doc();

    CPL46Doc(const CPL46Doc&) = delete;
    CPL46Doc& operator=(const CPL46Doc&) = delete;

    // The name of a product type's default data file.
    static const char* DefaultFileName(int productType);
    // The usable default file of the product type, beside the program first;
    // empty when there is none.
    std::filesystem::path FindDefaultFile(int productType) const;

    // A new document of the product type from its default file. When there
    // is none, the built-in image is the document and is kept as the default
    // file, unless a file of that name exists already: that is never replaced.
    void BuildDocument(int productType);
    // Reads a data file into the document (no checks, no questions).
    bool LoadFile(const std::filesystem::path& path);
    bool Save();
    bool SaveAs();
    void EncodeAll();
    void DecodeAll();

    // The save-changes question, asked only when the document was changed;
    // false when the command must stop.
    bool SaveModified();
    // Changed since it was loaded or saved: a setting differs from then, or
    // the document was marked so. SetModified(false) makes the document as it
    // is now the unchanged state (after an undo back to it, for instance).
    bool IsModified() const;
    void SetModified(bool modified);
    bool FileNew();
    bool ChangeProductType(int productType);
    // The checks of File Open; a refused file is reported and false returned.
    bool CheckBeforeOpen(const std::filesystem::path& path);
    // The checks of File Open, the question, then the file.
    OpenResult Open(const std::filesystem::path& path);
    // The image a radio sent becomes the document. It belongs to no file, so
    // that Save asks where to write it instead of replacing the file that was
    // open; it counts as changed until it is saved.
    void TakeRadioImage(const HImageBytes& image);

    const std::string& CurrentFilePath() const { return m_currentFilePath; }
    // The file's path, or what the document is without one.
    std::string Title() const;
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
    bool SaveTo(const std::string& path);
    HImageBytes Encoded() const;
    void ShowError(int messageId, const std::string& argument = {});

    HDocumentPrompts& m_prompts;
    std::filesystem::path m_programDir;
    std::filesystem::path m_dataDir;
    HImageBytes m_image{};
    std::unique_ptr<HImageModel> m_model;
    std::string m_currentFilePath = kNoFile;
    // The path last opened through Open; a second Open of it rebuilds instead.
    std::string m_lastOpenedPath;
    // The settings as they were loaded or saved, encoded, to tell a change.
    HImageBytes m_cleanImage{};
    bool m_modified = false;
    // Read from a radio and not saved since.
    bool m_fromRadio = false;
};
