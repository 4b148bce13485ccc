#pragma once
// COleVariant: a VARIANT that owns its value (cleared on destruction and before every
// assignment). Failing conversions and copies throw COleException with the failing HRESULT.

#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcTime.h"

#include <oleauto.h>

class CArchive;

using LPCVARIANT = const VARIANT*;

class COleVariant : public tagVARIANT
{
public:
    COleVariant() noexcept { VariantInit(this); }
    COleVariant(const VARIANT& varSrc);
    COleVariant(const COleVariant& varSrc);
    COleVariant(COleVariant&& varSrc) noexcept;
    COleVariant(LPCTSTR lpszSrc);
    // vtSrc must be VT_BSTR.
    COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc);
    COleVariant(const CString& strSrc);
    COleVariant(BYTE nSrc) noexcept;
    // vtSrc VT_I2 or VT_BOOL.
    COleVariant(short nSrc, VARTYPE vtSrc = VT_I2);
    // vtSrc VT_I4, VT_ERROR or VT_BOOL.
    COleVariant(long lSrc, VARTYPE vtSrc = VT_I4);
    COleVariant(LONGLONG nSrc) noexcept;
    COleVariant(ULONGLONG nSrc) noexcept;
    COleVariant(float fltSrc) noexcept;
    // vtSrc VT_R8 or VT_DATE.
    COleVariant(double dblSrc, VARTYPE vtSrc = VT_R8);
    COleVariant(const COleDateTime& dateSrc) noexcept;
    ~COleVariant() { VariantClear(this); }

    COleVariant& operator=(const VARIANT& varSrc);
    COleVariant& operator=(const COleVariant& varSrc);
    COleVariant& operator=(COleVariant&& varSrc) noexcept;
    COleVariant& operator=(LPCTSTR lpszSrc);
    COleVariant& operator=(const CString& strSrc);
    COleVariant& operator=(BYTE nSrc) { return *this = COleVariant(nSrc); }
    COleVariant& operator=(short nSrc) { return *this = COleVariant(nSrc); }
    COleVariant& operator=(long lSrc) { return *this = COleVariant(lSrc); }
    COleVariant& operator=(LONGLONG nSrc) { return *this = COleVariant(nSrc); }
    COleVariant& operator=(ULONGLONG nSrc) { return *this = COleVariant(nSrc); }
    COleVariant& operator=(float fltSrc) { return *this = COleVariant(fltSrc); }
    COleVariant& operator=(double dblSrc) { return *this = COleVariant(dblSrc); }
    COleVariant& operator=(const COleDateTime& dateSrc) { return *this = COleVariant(dateSrc); }

    // Same type and same value (strings by their bytes).
    bool operator==(const VARIANT& varSrc) const noexcept;
    bool operator==(LPCVARIANT pSrc) const noexcept { return pSrc != nullptr && *this == *pSrc; }
    bool operator==(const COleVariant& varSrc) const noexcept { return *this == static_cast<const VARIANT&>(varSrc); }

    operator LPVARIANT() noexcept { return this; }
    operator LPCVARIANT() const noexcept { return this; }

    void Clear() noexcept;
    // Converts in place, or takes *pSrc converted.
    void ChangeType(VARTYPE vartype, LPVARIANT pSrc = nullptr);
    // Takes over the value; varSrc is left empty.
    void Attach(VARIANT& varSrc) noexcept;
    // Hands the value over; this variant is left empty.
    VARIANT Detach() noexcept;
    void SetString(LPCTSTR lpszSrc, VARTYPE vtSrc);
};

// The framework's archive form: the VARTYPE as a WORD, then the value: VT_BOOL and VT_I2 as a
// WORD, VT_UI1 and VT_I1 as a byte, 32-bit kinds as four bytes, VT_R8, VT_DATE, VT_CY and the
// 64-bit kinds as eight, VT_BSTR as its byte length (DWORD) and its bytes; VT_EMPTY and VT_NULL
// carry nothing. Other kinds (objects, arrays, references) cannot be archived
// (CNotSupportedException when storing, CArchiveException when met while loading).
CArchive& operator<<(CArchive& ar, const COleVariant& varSrc);
CArchive& operator>>(CArchive& ar, COleVariant& varSrc);
