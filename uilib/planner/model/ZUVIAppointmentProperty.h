#pragma once
// Typed values under numeric ids: how appointments and recurrence rules hand over, copy and
// compare their values, and how a recurrence archives what an occurrence changed.

#include "platform/mfc/Mfc.h"

class CZUVIAppointmentBaseProperty : public CObject
{
    DECLARE_SERIAL(CZUVIAppointmentBaseProperty)

public:
    CZUVIAppointmentBaseProperty() = default;

    virtual BOOL IsValid() const { return FALSE; }
    virtual CZUVIAppointmentBaseProperty& CopyFrom(const CZUVIAppointmentBaseProperty&) { return *this; }
    virtual BOOL IsEqual(const CZUVIAppointmentBaseProperty* pOther) const { return pOther == this; }
    BOOL IsNotEqual(const CZUVIAppointmentBaseProperty* pOther) const { return !IsEqual(pOther); }
};

// One VARIANT value. Comparing kinds that have no value comparison (VT_VARIANT, arrays,
// references) raises the COM error E_INVALIDARG; an archive never yields such a value.
class CZUVIAppointmentProperty : public CZUVIAppointmentBaseProperty
{
    DECLARE_SERIAL(CZUVIAppointmentProperty)

public:
    CZUVIAppointmentProperty() = default;
    explicit CZUVIAppointmentProperty(const COleDateTime& value);
    explicit CZUVIAppointmentProperty(double value);
    explicit CZUVIAppointmentProperty(const CString& value);
    explicit CZUVIAppointmentProperty(int value);
    explicit CZUVIAppointmentProperty(bool value);
    // BOOL is an int on this platform: the flag form is a named maker.
    static CZUVIAppointmentProperty* MakeBool(BOOL bValue) { return new CZUVIAppointmentProperty(bValue != FALSE); }

    void Serialize(CArchive& ar) override;
    BOOL IsValid() const override { return m_varValue.vt != VT_EMPTY; }
    CZUVIAppointmentBaseProperty& CopyFrom(const CZUVIAppointmentBaseProperty& src) override;
    BOOL IsEqual(const CZUVIAppointmentBaseProperty* pOther) const override;

    VARTYPE GetVarType() const { return m_varValue.vt; }
    const VARIANT& GetValue() const { return m_varValue; }

    // Readers; an impossible conversion raises the COM conversion error.
    COleDateTime AsDate() const;
    // As AsDate, with the status invalid outside the span dates can hold.
    COleDateTime AsCheckedDate() const;
    double AsDouble() const;
    CString AsString() const;
    int AsInt() const;
    BOOL AsBool() const;

private:
    VARIANT Converted(VARTYPE vt) const;

    COleVariant m_varValue;
};

class CZUVIAppointmentPropertyImages : public CZUVIAppointmentBaseProperty
{
    DECLARE_SERIAL(CZUVIAppointmentPropertyImages)

public:
    CZUVIAppointmentPropertyImages() = default;
    explicit CZUVIAppointmentPropertyImages(const CList<int, int>& lstImages);

    void Serialize(CArchive& ar) override;
    BOOL IsValid() const override { return TRUE; }
    CZUVIAppointmentBaseProperty& CopyFrom(const CZUVIAppointmentBaseProperty& src) override;
    BOOL IsEqual(const CZUVIAppointmentBaseProperty* pOther) const override;

    const CList<int, int>& GetImages() const { return m_lstImages; }

private:
    CList<int, int> m_lstImages;
};

class CZUVIAppointmentPropertyList : public CObject
{
    DECLARE_SERIAL(CZUVIAppointmentPropertyList)

public:
    CZUVIAppointmentPropertyList() = default;
    ~CZUVIAppointmentPropertyList() override { RemoveAll(); }

    void Serialize(CArchive& ar) override;
    virtual BOOL IsEqual(const CZUVIAppointmentPropertyList& other) const;
    BOOL IsNotEqual(const CZUVIAppointmentPropertyList& other) const { return !IsEqual(other); }

    // Takes the property unless the id is present already (the caller then keeps it).
    BOOL Add(DWORD dwID, CZUVIAppointmentBaseProperty* pProp);
    void RemoveAll();
    void Copy(const CZUVIAppointmentPropertyList& src);

    BOOL Has(DWORD dwID) const;
    CZUVIAppointmentBaseProperty* Get(DWORD dwID) const;
    // The value property under the id, or null when absent or of another kind.
    CZUVIAppointmentProperty* GetValue(DWORD dwID) const;
    int GetCount() const { return int(m_mapProps.GetCount()); }
    POSITION GetStartPosition() const { return m_mapProps.GetStartPosition(); }
    void GetNextProperty(POSITION& pos, DWORD& dwID, CZUVIAppointmentBaseProperty*& pProp) const
    {
        m_mapProps.GetNextAssoc(pos, dwID, pProp);
    }
    CZUVIAppointmentBaseProperty*& operator[](DWORD dwID) { return m_mapProps[dwID]; }

private:
    // Stores a property read from an archive; a repeated id replaces the earlier one.
    void Replace(DWORD dwID, CZUVIAppointmentBaseProperty* pProp);

    CMap<DWORD, DWORD, CZUVIAppointmentBaseProperty*, CZUVIAppointmentBaseProperty*> m_mapProps;
};
