#pragma once
// The base of windowless parts that are accessibility objects of their own (grid rows and items,
// ribbon elements, visual objects): a command target exposing IAccessible, each method of which
// calls a plain virtual operation of the object inside the exception border (E_FAIL when it throws).

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcAccessibleMethods.h"
#include "platform/mfc/MfcCmdTarget.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"

#include <oleacc.h>

#include <memory>

class CWnd;

class CZUVIBaseAccessibleObject : public CCmdTarget
{
    DECLARE_DYNAMIC(CZUVIBaseAccessibleObject)
public:
    CZUVIBaseAccessibleObject();
    ~CZUVIBaseAccessibleObject() override;

    // The object's IAccessible (no reference added).
    IAccessible* GetAccessible() { return &m_xAccessible; }

    AFX_IACCESSIBLE_METHODS(AFX_DECLARE_ACCESSIBLE_VIRTUAL)

    // The window that hosts the object; none in the base.
    virtual CWnd* GetAccHostWnd() { return nullptr; }
    virtual BOOL PrepareAccChildData(int nChildId) { return FALSE; }
    // Fills the record with this object's own data for the host.
    virtual BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) { return FALSE; }

protected:
    // The record that answers are read from, made on first use: most parts (grid cells among
    // them) are never asked, and there may be millions of them.
    CZUVIAccessibilityRecord& AccData();
    // Set by a destructor before it takes the object apart: clients are refused from then on.
    void SetDestroying() { m_bDestroying = TRUE; }

    BEGIN_INTERFACE_PART(Accessible, IAccessible)
    AFX_IDISPATCH_METHODS(AFX_DECLARE_COM_METHOD)
    AFX_IACCESSIBLE_METHODS(AFX_DECLARE_COM_METHOD)
    END_INTERFACE_PART(Accessible)

    DECLARE_INTERFACE_MAP()

private:
    std::unique_ptr<CZUVIAccessibilityRecord> m_pAccData;
    BOOL m_bDestroying = FALSE;

    // The host's fill of this object's own data; FALSE when there is no host window.
    BOOL FillFromHost();
    HRESULT RecordText(CString CZUVIAccessibilityRecord::*field, const VARIANT& varChild, BSTR* pszText);
};
