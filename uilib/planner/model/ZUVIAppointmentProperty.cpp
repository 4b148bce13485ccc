/*
 * Carries the properties of an appointment as separate objects that can be copied, compared and
 * archived. A property holds either one variant value, read back through typed getters that
 * convert when needed, or a list of image indexes. The property list files them by numeric id and
 * owns them: replacing or clearing entries deletes the objects. Copying and comparing go through
 * the runtime class, so properties of different classes never mix. A failed OLE call surfaces as
 * an exception, not as a return value.
 */
#include "uilib/planner/model/ZUVIAppointmentProperty.h"

#include "uilib/planner/model/ZUVIPlannerArchive.h"

#include <cstring>
#include <memory>

// The macros also supply the CreateObject that CZUVIAppointmentPropertyList::Copy uses. Archives
// store the class name, so renaming a class makes existing archives unreadable.
IMPLEMENT_SERIAL(CZUVIAppointmentBaseProperty, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIAppointmentProperty, CZUVIAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIAppointmentPropertyImages, CZUVIAppointmentBaseProperty, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CZUVIAppointmentPropertyList, CObject, VERSIONABLE_SCHEMA | 1)

namespace appointment_property
{
// The span of days an OLE date can hold.
constexpr double kMaxDateDays = 3615897.0;

void CheckHr(HRESULT hr)
{
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// Looks only at the type of a: the caller must have checked that both types are equal. Numbers and
// dates are compared exactly, without a tolerance.
bool SameValue(const VARIANT& a, const VARIANT& b)
{
    switch (a.vt)
    {
    case VT_EMPTY:
    case VT_NULL:
        return true;
    case VT_I2:
    case VT_UI2:
    // A VARIANT_BOOL is 16 bits wide and shares its place in the union with iVal.
    case VT_BOOL:
        return a.iVal == b.iVal;
    case VT_R4:
        return a.fltVal == b.fltVal;
    case VT_R8:
    case VT_DATE:
        return a.dblVal == b.dblVal;
    case VT_CY:
    case VT_I8:
    case VT_UI8:
        return a.llVal == b.llVal;
    case VT_BSTR:
    {
        // Compared by byte length and content, so text after an embedded zero character counts
        // too.
        const UINT nBytes = SysStringByteLen(a.bstrVal);
        return nBytes == SysStringByteLen(b.bstrVal) && std::memcmp(a.bstrVal, b.bstrVal, nBytes) == 0;
    }
    case VT_DECIMAL:
        // Compares the scale along with the digits: 1.0 and 1.00 stored with different scales
        // count as different.
        return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
    case VT_I1:
    case VT_UI1:
        return a.bVal == b.bVal;
    default:
        // Arrays and by-reference variants have type numbers above VT_UINT and are refused here,
        // as is a nested variant. The 32-bit types, such as VT_I4 and VT_UI4, are compared below
        // through lVal.
        if (a.vt == VT_VARIANT || a.vt > VT_UINT)
            AfxThrowOleException(E_INVALIDARG);
        return a.lVal == b.lVal;
    }
}
}  // namespace appointment_property

using namespace appointment_property;

// --- one value -----------------------------------------------------------------------------------

CZUVIAppointmentProperty::CZUVIAppointmentProperty(const COleDateTime& value)
{
    m_varValue.vt = VT_DATE;
    // Only the day number is kept, not the status of the date; AsCheckedDate judges the range
    // again on reading.
    m_varValue.date = value.m_dt;
}

CZUVIAppointmentProperty::CZUVIAppointmentProperty(double value)
{
    m_varValue.vt = VT_R8;
    m_varValue.dblVal = value;
}

CZUVIAppointmentProperty::CZUVIAppointmentProperty(const CString& value)
{
    // The explicit length keeps embedded zero characters. The type is set only after the
    // allocation has succeeded, so the variant never claims a string it lacks.
    BSTR bstr = SysAllocStringLen(value.GetString(), UINT(value.GetLength()));
    if (bstr == nullptr)
        AfxThrowOleException(E_OUTOFMEMORY);
    m_varValue.vt = VT_BSTR;
    m_varValue.bstrVal = bstr;
}

CZUVIAppointmentProperty::CZUVIAppointmentProperty(int value)
{
    m_varValue.vt = VT_I4;
    m_varValue.lVal = value;
}

CZUVIAppointmentProperty::CZUVIAppointmentProperty(bool value)
{
    m_varValue.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1; SameValue compares the raw 16 bits, so a stored 1 would not equal
    // it.
    m_varValue.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void CZUVIAppointmentProperty::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_varValue;
        return;
    }
    // Read into a temporary first: if the archive throws, the property keeps its old value.
    // VariantCopy then duplicates a string, so the temporary can free its own.
    COleVariant value;
    ar >> value;
    CheckHr(VariantCopy(&m_varValue, &value));
}

// A source of another class is ignored and leaves this value unchanged. The casts only serve
// interfaces that take non-const pointers; the source is not modified.
CZUVIAppointmentBaseProperty& CZUVIAppointmentProperty::CopyFrom(const CZUVIAppointmentBaseProperty& src)
{
    if (const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIAppointmentProperty, const_cast<CZUVIAppointmentBaseProperty*>(&src));
        pSrc != nullptr && pSrc != this)
        CheckHr(VariantCopy(&m_varValue, const_cast<VARIANT*>(static_cast<const VARIANT*>(&pSrc->m_varValue))));
    return *this;
}

BOOL CZUVIAppointmentProperty::IsEqual(const CZUVIAppointmentBaseProperty* pOther) const
{
    if (pOther == this)
        return TRUE;
    const auto* pValue = DYNAMIC_DOWNCAST(CZUVIAppointmentProperty, const_cast<CZUVIAppointmentBaseProperty*>(pOther));
    // The downcast also gives null for a null argument. Types are not converted to match: the
    // integer 5 and the double 5.0 are unequal.
    if (pValue == nullptr || pValue->m_varValue.vt != m_varValue.vt)
        return FALSE;
    return SameValue(m_varValue, pValue->m_varValue);
}

// Leaves the stored value alone and throws if the conversion fails. The result is a bare VARIANT
// that nothing frees: whoever asks for a string must clear it, as AsString does, while numbers
// need no cleanup.
VARIANT CZUVIAppointmentProperty::Converted(VARTYPE vt) const
{
    VARIANT result;
    VariantInit(&result);
    CheckHr(VariantChangeType(&result, const_cast<VARIANT*>(static_cast<const VARIANT*>(&m_varValue)), 0, vt));
    return result;
}

COleDateTime CZUVIAppointmentProperty::AsDate() const
{
    return COleDateTime(DATE(AsDouble()));
}

// Accepts day numbers from -3615897 to 3615897: 45000.5 stays valid, 4000000 comes back marked
// invalid but with its number kept.
COleDateTime CZUVIAppointmentProperty::AsCheckedDate() const
{
    const double dValue = AsDouble();
    COleDateTime date;
    date.m_dt = dValue;
    // Written as a negated range test so that NaN, for which both comparisons are false, is marked
    // invalid too.
    if (!(dValue >= -kMaxDateDays && dValue <= kMaxDateDays))
        date.SetStatus(COleDateTime::invalid);
    return date;
}

double CZUVIAppointmentProperty::AsDouble() const
{
    // A date is stored as the same kind of double, so both types can be read without a conversion.
    if (m_varValue.vt == VT_R8 || m_varValue.vt == VT_DATE)
        return m_varValue.dblVal;
    return Converted(VT_R8).dblVal;
}

CString CZUVIAppointmentProperty::AsString() const
{
    if (m_varValue.vt == VT_BSTR)
        return CString(m_varValue.bstrVal, int(SysStringLen(m_varValue.bstrVal)));
    VARIANT value = Converted(VT_BSTR);
    // The text is copied out before VariantClear frees the converted string.
    CString text(value.bstrVal, int(SysStringLen(value.bstrVal)));
    VariantClear(&value);
    return text;
}

int CZUVIAppointmentProperty::AsInt() const
{
    if (m_varValue.vt == VT_I4)
        return int(m_varValue.lVal);
    return int(Converted(VT_I4).lVal);
}

BOOL CZUVIAppointmentProperty::AsBool() const
{
    // Any value other than VARIANT_FALSE counts as true, so a stored 1 does as well as -1.
    if (m_varValue.vt == VT_BOOL)
        return m_varValue.boolVal != VARIANT_FALSE;
    return Converted(VT_BOOL).boolVal != VARIANT_FALSE;
}

// --- image indexes -------------------------------------------------------------------------------

CZUVIAppointmentPropertyImages::CZUVIAppointmentPropertyImages(const CList<int, int>& lstImages)
{
    m_lstImages.AddTail(&lstImages);
}

// A four-byte count followed by the indexes, so three images take 16 bytes. Loading appends, so
// the object holds exactly the archived list only if it was empty before.
void CZUVIAppointmentPropertyImages::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << DWORD(m_lstImages.GetCount());
        for (POSITION pos = m_lstImages.GetHeadPosition(); pos != nullptr;)
            ar << m_lstImages.GetNext(pos);
        return;
    }
    DWORD dwCount = 0;
    ar >> dwCount;
    // every index takes four bytes of the stream, so a false count ends at the stream's end
    for (DWORD i = 0; i < dwCount; ++i)
    {
        int nImage = 0;
        ar >> nImage;
        m_lstImages.AddTail(nImage);
    }
}

CZUVIAppointmentBaseProperty& CZUVIAppointmentPropertyImages::CopyFrom(const CZUVIAppointmentBaseProperty& src)
{
    const auto* pSrc =
        DYNAMIC_DOWNCAST(CZUVIAppointmentPropertyImages, const_cast<CZUVIAppointmentBaseProperty*>(&src));
    // Without the self check, RemoveAll would empty the very list about to be copied.
    if (pSrc != nullptr && pSrc != this)
    {
        m_lstImages.RemoveAll();
        m_lstImages.AddTail(&pSrc->m_lstImages);
    }
    return *this;
}

// The order of the indexes matters: 1, 2 does not equal 2, 1.
BOOL CZUVIAppointmentPropertyImages::IsEqual(const CZUVIAppointmentBaseProperty* pOther) const
{
    if (pOther == this)
        return TRUE;
    const auto* pImages =
        DYNAMIC_DOWNCAST(CZUVIAppointmentPropertyImages, const_cast<CZUVIAppointmentBaseProperty*>(pOther));
    if (pImages == nullptr || pImages->m_lstImages.GetCount() != m_lstImages.GetCount())
        return FALSE;
    // Both lists are walked in step; the equal counts checked above keep posOther valid for as
    // long as pos is.
    POSITION posOther = pImages->m_lstImages.GetHeadPosition();
    for (POSITION pos = m_lstImages.GetHeadPosition(); pos != nullptr;)
        if (m_lstImages.GetNext(pos) != pImages->m_lstImages.GetNext(posOther))
            return FALSE;
    return TRUE;
}

// --- the list ------------------------------------------------------------------------------------

BOOL CZUVIAppointmentPropertyList::Add(DWORD dwID, CZUVIAppointmentBaseProperty* pProp)
{
    // On FALSE the list has not taken the property and the caller still owns it; on TRUE it
    // belongs to the list. An id filed with a null property counts as taken.
    if (Has(dwID))
        return FALSE;
    m_mapProps[dwID] = pProp;
    return TRUE;
}

// Takes ownership of pProp and deletes what was filed under the id, so pProp must not be the
// object already there.
void CZUVIAppointmentPropertyList::Replace(DWORD dwID, CZUVIAppointmentBaseProperty* pProp)
{
    CZUVIAppointmentBaseProperty* pOld = nullptr;
    if (m_mapProps.Lookup(dwID, pOld))
        delete pOld;
    m_mapProps[dwID] = pProp;
}

void CZUVIAppointmentPropertyList::RemoveAll()
{
    for (POSITION pos = m_mapProps.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwID = 0;
        CZUVIAppointmentBaseProperty* pProp = nullptr;
        m_mapProps.GetNextAssoc(pos, dwID, pProp);
        // The map owns only its keys and pointers, so the objects are deleted here before the
        // entries go.
        delete pProp;
    }
    m_mapProps.RemoveAll();
}

void CZUVIAppointmentPropertyList::Copy(const CZUVIAppointmentPropertyList& src)
{
    // Clearing this list first would destroy the source if both were the same.
    if (&src == this)
        return;
    RemoveAll();
    for (POSITION pos = src.GetStartPosition(); pos != nullptr;)
    {
        DWORD dwID = 0;
        CZUVIAppointmentBaseProperty* pSrc = nullptr;
        src.GetNextProperty(pos, dwID, pSrc);
        // Null entries are left out, so the copy can hold fewer ids than its source.
        if (pSrc == nullptr)
            continue;
        // Creates an empty object of the source's actual class, which CopyFrom then fills. The
        // unique_ptr frees it if CopyFrom throws; it lets go just before Replace takes over.
        std::unique_ptr<CObject> pObject(pSrc->GetRuntimeClass()->CreateObject());
        auto* pCopy = DYNAMIC_DOWNCAST(CZUVIAppointmentBaseProperty, pObject.get());
        if (pCopy == nullptr)
            continue;
        pCopy->CopyFrom(*pSrc);
        pObject.release();
        Replace(dwID, pCopy);
    }
}

BOOL CZUVIAppointmentPropertyList::Has(DWORD dwID) const
{
    CZUVIAppointmentBaseProperty* pProp = nullptr;
    return m_mapProps.Lookup(dwID, pProp);
}

CZUVIAppointmentBaseProperty* CZUVIAppointmentPropertyList::Get(DWORD dwID) const
{
    CZUVIAppointmentBaseProperty* pProp = nullptr;
    m_mapProps.Lookup(dwID, pProp);
    // Null stands both for a missing id and for one filed with a null property; Has tells them
    // apart.
    return pProp;
}

CZUVIAppointmentProperty* CZUVIAppointmentPropertyList::GetValue(DWORD dwID) const
{
    // Also null when the id holds a property of another class, such as the image list.
    return DYNAMIC_DOWNCAST(CZUVIAppointmentProperty, Get(dwID));
}

BOOL CZUVIAppointmentPropertyList::IsEqual(const CZUVIAppointmentPropertyList& other) const
{
    // With equal counts, finding each id of this list in the other proves that the id sets match,
    // so the other list need not be walked.
    if (GetCount() != other.GetCount())
        return FALSE;
    for (POSITION pos = GetStartPosition(); pos != nullptr;)
    {
        DWORD dwID = 0;
        CZUVIAppointmentBaseProperty* pProp = nullptr;
        GetNextProperty(pos, dwID, pProp);
        CZUVIAppointmentBaseProperty* pOther = other.Get(dwID);
        if (pProp == nullptr || pOther == nullptr)
        {
            // Two nulls are equal only if the other list really has the id, since Get answers null
            // for a missing one too.
            if (pProp != pOther || !other.Has(dwID))
                return FALSE;
            continue;
        }
        if (!pProp->IsEqual(pOther))
            return FALSE;
    }
    return TRUE;
}

void CZUVIAppointmentPropertyList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << DWORD(m_mapProps.GetCount());
        for (POSITION pos = GetStartPosition(); pos != nullptr;)
        {
            DWORD dwID = 0;
            CZUVIAppointmentBaseProperty* pProp = nullptr;
            GetNextProperty(pos, dwID, pProp);
            ar << dwID;
            // Writes the class along with the data, so that loading can create the right kind of
            // property.
            ar.WriteObject(pProp);
        }
        return;
    }
    RemoveAll();
    DWORD dwCount = 0;
    ar >> dwCount;
    for (DWORD i = 0; i < dwCount; ++i)
    {
        DWORD dwID = 0;
        ar >> dwID;
        // Replace rather than Add: if the stream repeats an id, the later property wins and the
        // earlier one is deleted instead of leaking.
        Replace(dwID, ZUVI_READ_OWNED(ar, CZUVIAppointmentBaseProperty));
    }
}
