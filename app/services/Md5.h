// MD5 (RFC 1321) of a zero-terminated text as 32 upper-case hexadecimal characters; the
// web-service envelope's time token.
#pragma once

#include <string>

std::string Md5Hex(const char* text);
