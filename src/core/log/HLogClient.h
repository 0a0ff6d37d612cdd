#pragma once

#include <string>

// An object that logs under its own channel and with its own prefix in
// front of every text (see Print in HLogPrint.h).
class HLogClient {
  public:
    virtual ~HLogClient() = default;

    virtual int GetLogChannel() const { return 0; }
    virtual std::string GetLogPrefix() const { return {}; }

  protected:
    HLogClient() = default;
    HLogClient(const HLogClient&) = default;
    HLogClient& operator=(const HLogClient&) = default;
};
