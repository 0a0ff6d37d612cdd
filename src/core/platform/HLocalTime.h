#pragma once

#include <ctime>

// The clock in the local time zone, to the millisecond: what log lines and
// backup file names stamp themselves with.
class HLocalTime {
  public:
    static HLocalTime Now();

    const std::tm& Fields() const { return m_fields; }
    int Year() const { return m_fields.tm_year + 1900; }
    int Month() const { return m_fields.tm_mon + 1; }
    int Millis() const { return m_millis; }

  private:
    std::tm m_fields{};
    int m_millis = 0;
};
