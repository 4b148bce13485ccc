// The grid's side of its clipboard and drag data: rows and items made from archives, put in place
// or appended, and the serialize manager that reads and writes the data.

#include "platform/mfc/MfcArchive.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/grid/transfer/ZUVIGridSerializeManager.h"

#include <memory>

namespace grid_ctrl_archive
{
// Reads one new object of the class or of a class derived from it; null for a null object. The
// data comes from other programs, so a reference to an object read earlier is refused: that object
// may already belong to a row, or be gone.
CObject* ReadNewObject(CArchive& ar, const CRuntimeClass* pClass)
{
    UINT nSchema = 0;
    DWORD dwObjectTag = 0;
    const CRuntimeClass* pClassRef = ar.ReadClass(pClass, &nSchema, &dwObjectTag);
    if (pClassRef == nullptr)
    {
        if (dwObjectTag != 0)
            AfxThrowArchiveException(CArchiveException::badIndex);
        return nullptr;
    }
    std::unique_ptr<CObject> pObject(pClassRef->CreateObject());
    if (pObject == nullptr)
        AfxThrowArchiveException(CArchiveException::badClass);
    // Numbered like any object read, so that later class references stay in step with the writer's.
    ar.MapObject(nullptr);
    ar.SetObjectSchema(nSchema);
    pObject->Serialize(ar);
    return pObject.release();
}
}  // namespace grid_ctrl_archive

using namespace grid_ctrl_archive;

void CZUVIGridCtrl::SerializeManagerDeleter::operator()(CZUVIGridSerializeManager* pManager) const
{
    delete pManager;
}

BOOL CZUVIGridCtrl::CreateSerializeManager()
{
    if (m_pSerializeManager == nullptr)
        m_pSerializeManager.reset(new CZUVIGridSerializeManager(this));
    return TRUE;
}

CZUVIGridRow* CZUVIGridCtrl::CreateRowFromArchive(CArchive& ar, int nRow)
{
    auto* pRow = static_cast<CZUVIGridRow*>(ReadNewObject(ar, RUNTIME_CLASS(CZUVIGridRow)));
    if (pRow != nullptr)
        pRow->m_nIdRow = nRow;
    return pRow;
}

CZUVIGridItem* CZUVIGridCtrl::CreateItemFromArchive(CArchive& ar, int nRow, int nColumn)
{
    auto* pItem = static_cast<CZUVIGridItem*>(ReadNewObject(ar, RUNTIME_CLASS(CZUVIGridItem)));
    if (pItem == nullptr)
        return nullptr;
    if (!pItem->CanBindToCell(nRow, nColumn))
    {
        pItem->InternalRelease();
        return nullptr;
    }
    // Its value's text was marked stale when the record was applied.
    return pItem;
}

BOOL CZUVIGridCtrl::ReplaceItem(CArchive& ar, CZUVIGridRow* pRow, int nColumn, BOOL bTestOnly)
{
    if (pRow == nullptr)
        return FALSE;
    CZUVIGridItem* pItem = CreateItemFromArchive(ar, pRow->GetRowId(), nColumn);
    if (pItem == nullptr)
        return FALSE;
    const BOOL bCanReplace = pRow->CanReplaceItem(nColumn, pItem);
    if (bTestOnly || !bCanReplace)
    {
        pItem->InternalRelease();
        return bCanReplace;
    }
    if (!pRow->ReplaceItem(nColumn, pItem, FALSE, TRUE))
    {
        pItem->InternalRelease();
        return FALSE;
    }
    m_pSelItem = nullptr;
    m_pLastSelItem = nullptr;
    pItem->SetItemChanged();
    if (GetSafeHwnd() != nullptr)
        InvalidateRect(pItem->GetRect());
    return TRUE;
}

BOOL CZUVIGridCtrl::AppendItem(CArchive& ar, CZUVIGridRow* pRow, int nColumn)
{
    if (pRow == nullptr)
        return FALSE;
    CZUVIGridItem* pItem = CreateItemFromArchive(ar, pRow->GetRowId(), nColumn);
    if (pItem == nullptr)
        return FALSE;
    if (nColumn != pRow->GetItemCount())
    {
        pItem->InternalRelease();
        return FALSE;
    }
    pRow->AddItem(pItem);
    return TRUE;
}
