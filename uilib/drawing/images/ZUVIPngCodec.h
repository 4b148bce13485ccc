#pragma once
// PNG decoding into DIB sections and encoding of 24- and 32-bit bitmaps, over libpng. libpng's
// errors come back to these functions through its jump buffer and leave them as a
// CZUVIPngException: nothing is thrown through libpng's own frames.

#include "platform/mfc/MfcExceptions.h"

class CFile;

class CZUVIPngException : public CException
{
    DECLARE_DYNAMIC(CZUVIPngException)
public:
    explicit CZUVIPngException(LPCSTR message) : m_message(message != nullptr ? message : "") {}

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
    const CStringA& GetMessage() const { return m_message; }

private:
    CStringA m_message;
};

// Reads a PNG from the file's current position into a bottom-up DIB section of 24 bits, or of 32
// bits with straight alpha. Null when the data does not start with the PNG signature; throws
// CZUVIPngException when it is damaged, too large or cannot be read.
HBITMAP ZUVIDecodePng(CFile& file);

// Writes a 24- or 32-bit bitmap as PNG (32-bit pixels are taken as premultiplied). Returns the
// size and a malloc'd buffer the caller frees; 0 and no buffer for bitmaps of other depths or
// without reachable bits. Throws CZUVIPngException when libpng fails.
DWORD ZUVIEncodePng(HBITMAP bitmap, BYTE*& buffer);
