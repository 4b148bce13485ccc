#pragma once
// Names the system takes for devices in any folder: a path whose last part is one of them opens
// the device, not a file, so a path or a file name from outside is checked before it is used.

#include "platform/mfc/Mfc.h"

// "\\" or "/", either of which parts a path.
inline bool ZUVIIsPathSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// Whether the last part of the path ("\\" or "/" separated) is a device name: "CON", "NUL",
// "COM1", ... in any case, with or without an extension, a colon or blanks after it ("CON.txt",
// "nul.", "COM1:", "LPT1 .png").
BOOL ZUVIIsDeviceName(LPCTSTR lpszPath);

// Whether the path lies in the device namespace: "\\.\" paths, and "\\?\" ones other than a raw
// path to a drive's file or to a share.
BOOL ZUVIIsInDeviceNamespace(LPCTSTR lpszPath);
