// Text between UTF-8 (engine, database, wire), UTF-16 (windows, files, registry) and the
// system code page. Inputs end at their first NUL. Invalid input converts lossily (U+FFFD);
// the throwing forms throw the framework's CInvalidArgException* only for a text too long to
// convert or a failing system call.
#pragma once

#include "platform/mfc/MfcString.h"

#include <string>

// In-place forms: an absent or empty input leaves the output untouched.
void Utf8ToWide(const char* utf8, CString& wide);
void WideToUtf8(const wchar_t* wide, CStringA& utf8);
void WideToAnsi(const wchar_t* wide, CStringA& ansi);

CString Utf8ToWideCopy(const char* utf8);
CStringA WideToUtf8Copy(const wchar_t* wide);
std::string WideToUtf8String(const wchar_t* wide);
std::string Utf8ToAnsiString(const char* utf8);
std::wstring Utf8StringToWide(const std::string& utf8);

// False for an absent text, a length below 1 (the text itself still ends at its NUL) or a
// failed conversion.
bool AnsiToUtf8String(const char* ansi, int length, std::string& utf8);

// The six-byte form of UTF-8: writes 2 to 6 bytes for 0x80 to 0x7FFFFFFF into buffer (room for
// 6) and returns the count; 0 and nothing written for anything else.
int EncodeUtf8(unsigned long codePoint, unsigned char* buffer);

// Reads a text file with a UTF-8 or UTF-16 byte-order mark, or in the system code page, as
// UTF-8. False when it cannot be opened (with "Can't open selected file!" when showError) or the
// code-page conversion fails.
bool ReadTextFile(const CString& path, std::string& utf8, bool showError);
