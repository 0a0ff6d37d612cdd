#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The version information of a program file: twelve texts in a fixed order.
// This program carries its own as a marked block of "Key=Value" entries in
// its binary; LoadFromFile finds that block in any file.
class VersionInfo {
  public:
    // The version users see, in the About box and the log's first line.
    static const char* const kProgramVersion;
    // The same version in the four-number form of the embedded block ("1, 0, 0, 5").
    static const char* const kFileVersion;

    enum Item {
        CompanyName,
        FileDescription,
        FileVersion,
        InternalName,
        LegalCopyright,
        OriginalFileName,
        ProductName,
        ProductVersion,
        Comments,
        LegalTrademarks,
        PrivateBuild,
        SpecialBuild,
        kItemCount
    };

    // Every text is "-" when the file has no readable block, and a single
    // text is "-" when the block lacks its entry. True when a block was found.
    bool LoadFromFile(const std::filesystem::path& path);

    const std::string& Get(Item item) const { return m_items[item]; }
    const std::string& GetCompanyName() const { return m_items[CompanyName]; }
    const std::string& GetFileDescription() const { return m_items[FileDescription]; }
    const std::string& GetFileVersion() const { return m_items[FileVersion]; }
    const std::string& GetInternalName() const { return m_items[InternalName]; }
    const std::string& GetLegalCopyright() const { return m_items[LegalCopyright]; }
    const std::string& GetOriginalFileName() const { return m_items[OriginalFileName]; }
    const std::string& GetProductName() const { return m_items[ProductName]; }
    const std::string& GetProductVersion() const { return m_items[ProductVersion]; }
    const std::string& GetComments() const { return m_items[Comments]; }
    const std::string& GetLegalTrademarks() const { return m_items[LegalTrademarks]; }
    const std::string& GetPrivateBuild() const { return m_items[PrivateBuild]; }
    const std::string& GetSpecialBuild() const { return m_items[SpecialBuild]; }

    // The entry name of an item in the block ("CompanyName", ...).
    static std::string_view Key(Item item);

    // A block in the embedded format, for tools and test files.
    static std::string EncodeBlock(const std::vector<std::pair<std::string, std::string>>& entries);

  private:
    std::array<std::string, kItemCount> m_items;
};
