/*
 * Passes digits through unchanged and turns every other byte or character into '0'.
 */
#include "image/HDigitAccessor.h"

char HDigitAccessor::ByteToChar(std::uint8_t byte) const {
    return byte >= '0' && byte <= '9' ? static_cast<char>(byte) : '0';
}

std::uint8_t HDigitAccessor::CharToByte(char c) const {
    return static_cast<std::uint8_t>(c >= '0' && c <= '9' ? c : '0');
}
