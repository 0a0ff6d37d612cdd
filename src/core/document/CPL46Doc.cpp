/*
 * Holds the document as the radio's raw image bytes plus a model decoded from them. Reading a file
 * fills the image and then decodes it. Saving encodes the model back into the image and writes it
 * through HAtomicFileWriter. Default files per product type are looked for in the program folder
 * first, then the data folder. The built-in image is used when neither is readable, and a default
 * file is written in the data folder if none exists. The document counts as modified when a flag
 * is set or when its current encoding differs from the snapshot taken at the last clean point.
 * Every question and message goes through m_prompts.
 */
#include "document/CPL46Doc.h"

#include "document/HDataFile.h"
#include "document/HMessages.h"
#include "document/HSaveFailure.h"
#include "params/HDefaultImages.h"
#include "params/HImageModel.h"
#include "platform/HAtomicFileWriter.h"

#include <algorithm>
#include <cctype>

namespace {

// Indexed directly by the clamped product type.
constexpr const char* kDefaultFileNames[] = {"default018.l46", "default019.l46"};

// Any type but KH350S, including out-of-range values such as 7, falls back to KH250S.
int ClampProductType(int productType) {
    return productType == KH350S ? KH350S : KH250S;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // std::equal over both ranges is false for names of different length. tolower is given
    // unsigned char values, since negative chars are undefined for it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A regular file of any size that opens: the same test for every default file.
bool IsReadable(const std::filesystem::path& file) {
    // The error_code forms never throw: a missing file tests false, and file_size is reached only
    // for a regular file.
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) &&
           HDataFile::CheckDataFile(file, std::filesystem::file_size(file, ec)) ==
               HDataFile::kUsable;
}

} // namespace

CPL46Doc::CPL46Doc(HDocumentPrompts& prompts, std::filesystem::path programDir,
                   std::filesystem::path dataDir)
    : m_prompts(prompts), m_programDir(std::move(programDir)), m_dataDir(std::move(dataDir)) {
    // A new document is the built-in KH250S image, recorded as clean.
    ResetObjects(KH250S);
    SetModified(false);
}

CPL46Doc::~CPL46Doc() = default;

const char* CPL46Doc::DefaultFileName(int productType) {
    return kDefaultFileNames[ClampProductType(productType)];
}

void CPL46Doc::ResetObjects(int productType) {
    // A fresh model replaces the old one, so no decoded state from the previous document survives.
    m_image = *HDefaultImages::Find(ClampProductType(productType));
    m_model = std::make_unique<HImageModel>();
}

void CPL46Doc::ShowError(int messageId, const std::string& argument) {
    m_prompts.ShowMessage(HMessages::Format(messageId, argument), HDocumentPrompts::Icon::Error);
}

bool CPL46Doc::ReadIntoImage(const std::filesystem::path& path, int productType) {
    const int result = HDataFile::ReadResult(HDataFile::ReadImage(path, m_image));
    // Anything other than kUsable counts as refused, partial reads included.
    if (result == HDataFile::kUsable) {
        DecodeAll();
        return true;
    }
    m_prompts.ShowMessage(HDataFile::RefusalText(result, path.string()),
                          HDocumentPrompts::Icon::Error);
    // A partly read image is neither the file nor the defaults: start from the
    // built-in image instead, and keep the file out of reach of Save.
    m_image = *HDefaultImages::Find(ClampProductType(productType));
    // With kNoFile, a later Save goes through SaveAs instead of back to the refused file.
    m_currentFilePath = kNoFile;
    DecodeAll();
    return false;
}

void CPL46Doc::CreateDefaultFile(int productType) {
    const std::filesystem::path name = m_dataDir / DefaultFileName(productType);
    std::error_code ec;
    // A file of that name may be the user's own defaults, only unreadable now.
    if (!std::filesystem::is_regular_file(name, ec)) {
        if (!m_dataDir.empty()) {
            std::filesystem::create_directories(m_dataDir, ec);
        }
        HAtomicFileWriter writer;
        // m_image here is the built-in image that ResetObjects set.
        const auto result = writer.Write(name, m_image);
        if (result != HAtomicFileWriter::kOk) {
            m_prompts.ShowMessage(HSaveFailure::Message(writer, result, name.string()),
                                  HDocumentPrompts::Icon::Error);
        }
    }
    // The built-in image is the document either way.
    DecodeAll();
    // Even after the default file is written, the document has no file, so Save asks for a path
    // instead of overwriting the defaults.
    m_currentFilePath = kNoFile;
}

void CPL46Doc::Rebuild(int productType, const std::filesystem::path& file) {
    // The reset comes first, so a read, or the fallback, starts from the built-in image of this
    // type.
    ResetObjects(productType);
    m_fromRadio = false;
    m_currentFilePath = kNoFile;
    if (!file.empty() && IsReadable(file)) {
        m_currentFilePath = file.string();
        ReadIntoImage(file, productType);
    } else {
        CreateDefaultFile(productType);
    }
    SetModified(false);
}

std::filesystem::path CPL46Doc::FindDefaultFile(int productType) const {
    // The program folder is tried first, so a default there wins over one in the data folder.
    for (const auto& folder : {m_programDir, m_dataDir}) {
        const std::filesystem::path file = folder / DefaultFileName(productType);
        if (IsReadable(file)) {
            return file;
        }
    }
    // An empty path makes Rebuild take the built-in image through CreateDefaultFile.
    return {};
}

void CPL46Doc::BuildDocument(int productType) {
    // With no path remembered, the next Open of any file loads it through LoadFile.
    m_lastOpenedPath.clear();
    Rebuild(productType, FindDefaultFile(productType));
}

bool CPL46Doc::LoadFile(const std::filesystem::path& path) {
    ResetObjects(KH250S);
    m_fromRadio = false;
    // The path is set before reading, so that a failed read can replace it with kNoFile.
    m_currentFilePath = path.string();
    m_lastOpenedPath = path.string();
    const bool read = ReadIntoImage(path, KH250S);
    SetModified(false);
    return read;
}

void CPL46Doc::DecodeAll() {
    m_model->Decode(m_image);
}

void CPL46Doc::EncodeAll() {
    m_model->EncodeForSaving(m_image);
}

bool CPL46Doc::Save() {
    // An empty path and kNoFile both mean the document has no file yet.
    if (m_currentFilePath.empty() || m_currentFilePath == kNoFile) {
        return SaveAs();
    }
    return SaveTo(m_currentFilePath);
}

bool CPL46Doc::SaveAs() {
    const auto path = m_prompts.AskSaveAsPath(m_currentFilePath);
    if (!path || path->empty()) {
        return false;
    }
    // The chosen path is kept whole: cutting it would write where the user did
    // not choose. It becomes the document's only once the file is written.
    if (!SaveTo(*path)) {
        return false;
    }
    m_currentFilePath = *path;
    m_fromRadio = false;
    return true;
}

void CPL46Doc::TakeRadioImage(const HImageBytes& image) {
    m_image = image;
    DecodeAll();
    m_currentFilePath = kNoFile;
    // Opening the file that was open before reads it afresh.
    m_lastOpenedPath.clear();
    m_fromRadio = true;
    SetModified(true);
}

std::string CPL46Doc::Title() const {
    if (m_currentFilePath != kNoFile) {
        return m_currentFilePath;
    }
    return m_fromRadio ? kFromRadioTitle : kUntitledTitle;
}

bool CPL46Doc::SaveTo(const std::string& path) {
    // Read-only files are refused before any question is asked.
    if (HDataFile::IsReadOnly(path)) {
        ShowError(kMsgReadOnly, path);
        return false;
    }
    const std::string fileName = std::filesystem::path(path).filename().string();
    // Only the KH250S default name is compared, in any case, so a name differing from it only in
    // case also asks.
    if (EqualsIgnoringCase(fileName, DefaultFileName(KH250S)) &&
        m_prompts.AskYesNo(HMessages::Format(kMsgWriteDefaultFile),
                           HDocumentPrompts::Icon::Question) != HDocumentPrompts::Answer::Yes) {
        return false;
    }
    // The model is encoded into m_image before writing. After a successful write, DecodeAll
    // reloads the model from those bytes, and SetModified takes the new clean snapshot.
    EncodeAll();
    HAtomicFileWriter writer;
    const auto result = writer.Write(path, m_image);
    if (result != HAtomicFileWriter::kOk) {
        m_prompts.ShowMessage(HSaveFailure::Message(writer, result, path),
                              HDocumentPrompts::Icon::Error);
        return false;
    }
    DecodeAll();
    SetModified(false);
    return true;
}

bool CPL46Doc::SaveModified() {
    if (!IsModified()) {
        return true;
    }
    // Any answer other than Yes or No stops the caller's action.
    switch (m_prompts.AskSaveChanges(Title())) {
    case HDocumentPrompts::Answer::No:
        return true;
    case HDocumentPrompts::Answer::Yes:
        // A cancelled or failed save must not go on to discard the edits.
        return SaveAs();
    default:
        return false;
    }
}

HImageBytes CPL46Doc::Encoded() const {
    // Works on a copy, so this const method leaves m_image as it is.
    HImageBytes image = m_image;
    m_model->EncodeForSaving(image);
    return image;
}

bool CPL46Doc::IsModified() const {
    // Values edited and then put back compare equal to the snapshot, so only the flag keeps such a
    // document marked modified.
    return m_modified || Encoded() != m_cleanImage;
}

void CPL46Doc::SetModified(bool modified) {
    m_modified = modified;
    if (!modified) {
        // Only clearing takes a new snapshot; setting the flag keeps the old one.
        m_cleanImage = Encoded();
    }
}

bool CPL46Doc::FileNew() {
    if (!SaveModified()) {
        return false;
    }
    BuildDocument(KH250S);
    return true;
}

bool CPL46Doc::ChangeProductType(int productType) {
    if (!SaveModified()) {
        return false;
    }
    BuildDocument(productType);
    return true;
}

CPL46Doc::OpenResult CPL46Doc::Open(const std::filesystem::path& path) {
    // A file that would be refused is rejected before the user is asked to save.
    if (!CheckBeforeOpen(path)) {
        return OpenResult::Refused;
    }
    if (!SaveModified()) {
        return OpenResult::Cancelled;
    }
    if (path.string() != m_lastOpenedPath) {
        return LoadFile(path) ? OpenResult::Opened : OpenResult::Refused;
    }
    // The file already open: ask once more, then start over from it.
    if (!SaveModified()) {
        return OpenResult::Cancelled;
    }
    // Unlike LoadFile, an unreadable file here goes to CreateDefaultFile, which writes the KH250S
    // default file in the data folder when none is there.
    Rebuild(KH250S, path);
    return OpenResult::Opened;
}

bool CPL46Doc::CheckBeforeOpen(const std::filesystem::path& path) {
    const std::string refused =
        HDataFile::RefusalText(HDataFile::CheckDataFile(path), path.string());
    if (!refused.empty()) {
        m_prompts.ShowMessage(refused, HDocumentPrompts::Icon::Error);
    }
    return refused.empty();
}

int CPL46Doc::GetProductType() const {
    return m_model->available.GetProductType();
}

HUSAChannelParams& CPL46Doc::Usa() {
    return m_model->usa;
}

HINTLChannelParams& CPL46Doc::Intl() {
    return m_model->intl;
}

HCANADAChannelParams& CPL46Doc::Canada() {
    return m_model->canada;
}

HEXPChannelParams& CPL46Doc::Exp() {
    return m_model->exp;
}

HAvailableChannelParams& CPL46Doc::Available() {
    return m_model->available;
}

// Any other group id gives nullptr, which callers must check.
HChannelParams* CPL46Doc::Table(int groupId) {
    switch (groupId) {
    case kGroupUSA:
        return &m_model->usa;
    case kGroupINTL:
        return &m_model->intl;
    case kGroupCANADA:
        return &m_model->canada;
    case kGroupEXP:
        return &m_model->exp;
    default:
        return nullptr;
    }
}
