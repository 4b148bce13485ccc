/*
 * Holds a tagged OLE value in the VARIANT that COleVariant itself is, converts it, compares it and
 * moves it through a CArchive. Construction first sets the tag to VT_EMPTY, because the later
 * steps release whatever the tag says is held. Strings go through SetString, which stores a fresh
 * BSTR, while moves go through Attach, which transfers the raw bytes and empties the source.
 * Failed OLE calls that pass through Check become exceptions. The two archive operators mirror
 * each other, so a payload width changed in one must change in the other.
 */
#include "platform/mfc/MfcVariant.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcExceptions.h"

#include <cstring>
#include <vector>

namespace
{
// Tests with FAILED, so success codes other than S_OK, such as S_FALSE, pass without an exception.
void Check(HRESULT hr)
{
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// A null source becomes an empty BSTR. SysAllocString also answers null for null input, so the
// substitution leaves a null result meaning only that memory ran out.
BSTR AllocBstr(LPCTSTR lpszSrc)
{
    BSTR bstr = SysAllocString(lpszSrc != nullptr ? lpszSrc : L"");
    if (bstr == nullptr)
        AfxThrowMemoryException();
    return bstr;
}

// Bytes of a BSTR read from an archive; read in pieces so that a corrupt length cannot make us
// allocate more than the stream holds.
BSTR ReadBstr(CArchive& ar)
{
    DWORD nBytes = 0;
    ar >> nBytes;
    std::vector<BYTE> bytes;
    // A count of 150000 is read as 65536, 65536 and 18928 bytes. The buffer grows by one piece
    // before each read, and a short read throws. A count of zero skips the loop and gives an empty
    // BSTR.
    while (bytes.size() < nBytes)
    {
        const std::size_t nDone = bytes.size();
        const std::size_t nPiece = std::min<std::size_t>(nBytes - nDone, 0x10000);
        bytes.resize(nDone + nPiece);
        if (ar.Read(bytes.data() + nDone, UINT(nPiece)) != nPiece)
            AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    // The length is in bytes and the data is copied without conversion, so embedded null
    // characters survive.
    BSTR bstr = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(bytes.data()), nBytes);
    if (bstr == nullptr)
        AfxThrowMemoryException();
    return bstr;
}
}  // namespace

COleVariant::COleVariant(const VARIANT& varSrc)
{
    // VariantCopy releases the destination before copying, so the tag must already be valid.
    VariantInit(this);
    Check(VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
}

// The cast picks the VARIANT constructor; without it this one would delegate to itself.
COleVariant::COleVariant(const COleVariant& varSrc) : COleVariant(static_cast<const VARIANT&>(varSrc)) {}

COleVariant::COleVariant(COleVariant&& varSrc) noexcept
{
    // Attach begins with Clear, which would act on a garbage tag if this were left out.
    VariantInit(this);
    Attach(varSrc);
}

COleVariant::COleVariant(LPCTSTR lpszSrc)
{
    VariantInit(this);
    SetString(lpszSrc, VT_BSTR);
}

COleVariant::COleVariant(LPCTSTR lpszSrc, VARTYPE vtSrc)
{
    VariantInit(this);
    SetString(lpszSrc, vtSrc);
}

COleVariant::COleVariant(const CString& strSrc) : COleVariant(strSrc.GetString()) {}

COleVariant::COleVariant(BYTE nSrc) noexcept
{
    VariantInit(this);
    vt = VT_UI1;
    bVal = nSrc;
}

COleVariant::COleVariant(short nSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_I2 && vtSrc != VT_BOOL)
        AfxThrowInvalidArgException();
    VariantInit(this);
    vt = vtSrc;
    // VARIANT_TRUE is -1, so a source of 5 is stored as -1 rather than 5.
    if (vtSrc == VT_BOOL)
        boolVal = nSrc != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else
        iVal = nSrc;
}

COleVariant::COleVariant(long lSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_I4 && vtSrc != VT_ERROR && vtSrc != VT_BOOL)
        AfxThrowInvalidArgException();
    VariantInit(this);
    vt = vtSrc;
    if (vtSrc == VT_BOOL)
        boolVal = lSrc != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    else if (vtSrc == VT_ERROR)
        scode = lSrc;
    else
        lVal = lSrc;
}

COleVariant::COleVariant(LONGLONG nSrc) noexcept
{
    VariantInit(this);
    vt = VT_I8;
    llVal = nSrc;
}

COleVariant::COleVariant(ULONGLONG nSrc) noexcept
{
    VariantInit(this);
    vt = VT_UI8;
    ullVal = nSrc;
}

COleVariant::COleVariant(float fltSrc) noexcept
{
    VariantInit(this);
    vt = VT_R4;
    fltVal = fltSrc;
}

COleVariant::COleVariant(double dblSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_R8 && vtSrc != VT_DATE)
        AfxThrowInvalidArgException();
    VariantInit(this);
    vt = vtSrc;
    // Serves VT_DATE too, since date is a double in the same union storage.
    dblVal = dblSrc;
}

COleVariant::COleVariant(const COleDateTime& dateSrc) noexcept
{
    VariantInit(this);
    vt = VT_DATE;
    date = dateSrc.m_dt;
}

COleVariant& COleVariant::operator=(const VARIANT& varSrc)
{
    if (&varSrc != this)
        Check(VariantCopy(this, const_cast<VARIANT*>(&varSrc)));
    return *this;
}

COleVariant& COleVariant::operator=(const COleVariant& varSrc)
{
    return *this = static_cast<const VARIANT&>(varSrc);
}

COleVariant& COleVariant::operator=(COleVariant&& varSrc) noexcept
{
    // Without this test, moving a value onto itself would release it in Clear before Attach could
    // take it.
    if (&varSrc != this)
    {
        Clear();
        Attach(varSrc);
    }
    return *this;
}

COleVariant& COleVariant::operator=(LPCTSTR lpszSrc)
{
    SetString(lpszSrc, VT_BSTR);
    return *this;
}

COleVariant& COleVariant::operator=(const CString& strSrc)
{
    return *this = strSrc.GetString();
}

// Tags must match before values are compared: a VT_I2 of 5 differs from a VT_I4 of 5. Signed and
// unsigned types of one width share a case because equal bits suffice under equal tags. Interfaces
// compare by pointer, and types not listed equal only the very same object.
bool COleVariant::operator==(const VARIANT& varSrc) const noexcept
{
    if (&varSrc == this)
        return true;
    if (vt != varSrc.vt)
        return false;
    switch (vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_BOOL:
        return boolVal == varSrc.boolVal;
    case VT_I1:
    case VT_UI1:
        return bVal == varSrc.bVal;
    case VT_I2:
    case VT_UI2:
        return iVal == varSrc.iVal;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return lVal == varSrc.lVal;
    case VT_R4:
        return fltVal == varSrc.fltVal;
    case VT_R8:
    case VT_DATE:
        return dblVal == varSrc.dblVal;
    case VT_CY:
    case VT_I8:
    case VT_UI8:
        return llVal == varSrc.llVal;
    case VT_BSTR:
    {
        const UINT nBytes = SysStringByteLen(bstrVal);
        return nBytes == SysStringByteLen(varSrc.bstrVal) && std::memcmp(bstrVal, varSrc.bstrVal, nBytes) == 0;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
        return punkVal == varSrc.punkVal;
    default:
        return false;
    }
}

void COleVariant::Clear() noexcept
{
    VariantClear(this);
}

// A null pSrc converts the value in place; nothing happens when it already has the requested type.
void COleVariant::ChangeType(VARTYPE vartype, LPVARIANT pSrc)
{
    if (pSrc == nullptr)
        pSrc = this;
    if (pSrc != this || vartype != vt)
        Check(VariantChangeType(this, pSrc, 0, vartype));
}

// Takes over any BSTR or interface without copying it or adding a reference. Emptying the source's
// tag leaves one owner, so the resource is not released twice.
void COleVariant::Attach(VARIANT& varSrc) noexcept
{
    Clear();
    std::memcpy(static_cast<VARIANT*>(this), &varSrc, sizeof(VARIANT));
    varSrc.vt = VT_EMPTY;
}

// The caller becomes the owner and must release the result; this object is left empty without
// freeing anything.
VARIANT COleVariant::Detach() noexcept
{
    VARIANT result;
    std::memcpy(&result, static_cast<VARIANT*>(this), sizeof(VARIANT));
    vt = VT_EMPTY;
    return result;
}

void COleVariant::SetString(LPCTSTR lpszSrc, VARTYPE vtSrc)
{
    if (vtSrc != VT_BSTR)
        AfxThrowInvalidArgException();
    // The type check comes first, so a wrong type leaves the old value in place. The tag is set
    // only after allocation succeeds, so a failure there leaves VT_EMPTY rather than a BSTR tag on
    // a stale pointer.
    Clear();
    bstrVal = AllocBstr(lpszSrc);
    vt = VT_BSTR;
}

// Writes a 16-bit tag, then a payload whose width the tag decides. The string "ab" becomes the
// tag, a 32-bit byte count of 4 and the 4 bytes of its characters, with no terminator.
CArchive& operator<<(CArchive& ar, const COleVariant& varSrc)
{
    ar << WORD(varSrc.vt);
    switch (varSrc.vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return ar;
    case VT_BOOL:
        return ar << WORD(varSrc.boolVal);
    case VT_I1:
    case VT_UI1:
        return ar << varSrc.bVal;
    case VT_I2:
    case VT_UI2:
        return ar << WORD(varSrc.iVal);
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        return ar << LONG(varSrc.lVal);
    case VT_R4:
        return ar << varSrc.fltVal;
    case VT_R8:
    case VT_DATE:
        return ar << varSrc.dblVal;
    case VT_CY:
    case VT_I8:
    case VT_UI8:
        return ar << LONGLONG(varSrc.llVal);
    case VT_BSTR:
    {
        const DWORD nBytes = SysStringByteLen(varSrc.bstrVal);
        ar << nBytes;
        ar.Write(varSrc.bstrVal, nBytes);
        return ar;
    }
    default:
        AfxThrowNotSupportedException();
    }
}

CArchive& operator>>(CArchive& ar, COleVariant& varSrc)
{
    WORD vt = 0;
    ar >> vt;
    COleVariant value;
    switch (vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        break;
    case VT_BOOL:
    case VT_I2:
    case VT_UI2:
    {
        WORD w = 0;
        ar >> w;
        // boolVal and iVal occupy the same storage, so one read serves VT_BOOL as well; 0xFFFF
        // comes back as -1, which is VARIANT_TRUE.
        value.iVal = SHORT(w);
        break;
    }
    case VT_I1:
    case VT_UI1:
        ar >> value.bVal;
        break;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        ar >> value.lVal;
        break;
    case VT_R4:
        ar >> value.fltVal;
        break;
    case VT_R8:
    case VT_DATE:
        ar >> value.dblVal;
        break;
    case VT_CY:
    case VT_I8:
    case VT_UI8:
        ar >> value.llVal;
        break;
    case VT_BSTR:
        value.bstrVal = ReadBstr(ar);
        break;
    default:
        AfxThrowArchiveException(CArchiveException::genericException);
    }
    // The tag is set only once the payload is complete. If a read throws earlier, value is still
    // tagged VT_EMPTY and varSrc keeps its previous contents.
    value.vt = vt;
    varSrc = std::move(value);
    return ar;
}
