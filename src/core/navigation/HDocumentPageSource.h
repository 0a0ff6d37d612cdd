#pragma once

#include "navigation/HPageDataSource.h"

class CPL46Doc;

// The page tree's view of the document: group enables from the available-group
// settings, labels and page data from the document's own channel tables.
class HDocumentPageSource final : public HPageDataSource {
  public:
    explicit HDocumentPageSource(CPL46Doc& document) : m_document(document) {}

    bool IsGroupInUse(int availableIndex) const override;
    std::string ChannelNumberText(int groupId, int channelIndex) const override;
    bool IsChannelUsed(int groupId, int channelIndex) const override;
    HChannelParams* ChannelTable(int groupId) override;
    HChannelData* Channel(int groupId, int channelIndex) override;

  private:
    CPL46Doc& m_document;
};
