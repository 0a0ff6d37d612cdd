#pragma once

// Page ids name one node of the page tree and the page it opens. Channel nodes
// follow their group's first id: USA 13.., INTL 94.., CANADA 175.., EXP 256..
namespace HPageId {
inline constexpr int kGeneral = 1;
inline constexpr int kProgrammableChannel = 2;
inline constexpr int kExpChannel = 3;
inline constexpr int kUsa = 4;
inline constexpr int kIntl = 5;
inline constexpr int kCanada = 6;
inline constexpr int kWeather = 7;
inline constexpr int kAvailableSetup = 8;
inline constexpr int kCommonSetup = 9;
inline constexpr int kDscSetup = 10;
inline constexpr int kAtisSetup = 11;
inline constexpr int kSameSetup = 12;
inline constexpr int kFirstUsaChannel = 13;
inline constexpr int kFirstIntlChannel = 94;
inline constexpr int kFirstCanadaChannel = 175;
inline constexpr int kFirstExpChannel = 256;
inline constexpr int kLast = 295;
} // namespace HPageId
