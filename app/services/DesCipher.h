// DES (FIPS 46-3) in electronic-codebook mode under an 8-character key, carried as upper-case
// hexadecimal text: the form of every web-service payload and of the update hand-off file.
#pragma once

#include <string>

// Zero-pads the text to whole blocks (none added when it already fills them).
std::string EncipherToHex(std::string key, std::string plain);
// Each deciphered block contributes the bytes before its first zero byte.
std::string DecipherFromHex(std::string key, std::string hex);
