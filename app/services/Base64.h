// Base64 (RFC 4648, standard alphabet) over arrays of 16-bit units that each carry one byte.
#pragma once

#include "platform/mfc/MfcString.h"

#include <cstddef>

class CBase64
{
public:
    virtual ~CBase64() = default;

    // Decodes into at most capacity units (each 0 to 255) after clearing them; returns the
    // count. Padding "=" and line breaks or blanks are skipped; any other character outside
    // the alphabet makes the result 0.
    virtual int Decode(const wchar_t* text, unsigned short* output, size_t capacity);
    // Encodes the low byte of each unit, padded with "=" to a multiple of 4 characters.
    virtual CString& Encode(CString& output, const unsigned short* input, int count);
};
