/*
 * Ties each wrapper to its handle through a map kept per thread, so that a handle can be turned
 * back into its object. Attach records a wrapper as permanent and Detach undoes that;
 * DeleteImageList detaches before it destroys. FromHandle makes temporary wrappers for other
 * handles, which DeleteTempMap discards. An object attached in one thread is not found from
 * another.
 */
#include "platform/mfc/MfcImageList.h"

#include "platform/mfc/MfcHandleMap.h"
#include "platform/mfc/MfcResources.h"
#include "platform/mfc/MfcWnd.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

static CHandleMap<CImageList, HIMAGELIST>& ImageListMap()
{
    return AfxThreadObject<CHandleMap<CImageList, HIMAGELIST>>(
        []
        {
            return new CHandleMap<CImageList, HIMAGELIST>(
                [](HIMAGELIST h)
                {
                    auto* list = new CImageList;
                    list->m_hImageList = h;
                    return list;
                },
                [](CImageList* list)
                {
                    // The destructor destroys whatever handle it finds, so the borrowed one is
                    // cleared first and the foreign image list outlives its wrapper.
                    list->m_hImageList = nullptr;
                    delete list;
                });
        });
}

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    return ImageListMap().FromHandle(hImageList);
}

CImageList* CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    return hImageList == nullptr ? nullptr : ImageListMap().LookupPermanent(hImageList);
}

void CImageList::DeleteTempMap()
{
    ImageListMap().DeleteTemp();
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    // A creation call that failed arrives here as null, which is how the Create methods come to
    // answer FALSE.
    if (hImageList == nullptr)
        return FALSE;
    m_hImageList = hImageList;
    ImageListMap().SetPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    // A temporary wrapper has no permanent entry, so detaching it leaves the map as it is.
    if (hImageList != nullptr && ImageListMap().LookupPermanent(hImageList) == this)
        ImageListMap().RemoveHandle(hImageList);
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    LPCTSTR name = MAKEINTRESOURCE(nBitmapID);
    return Attach(ImageList_LoadImage(AfxFindResourceHandle(name, RT_BITMAP), name, cx, nGrow, crMask, IMAGE_BITMAP,
                                      LR_CREATEDIBSECTION));
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    return ImageList_Destroy(Detach());
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    // The point counts from the window's upper-left corner, not from its client area.
    return ImageList_DragEnter(pWndLock->GetSafeHwnd(), point.x, point.y);
}

BOOL CImageList::DragLeave(CWnd* pWndLock)
{
    return ImageList_DragLeave(pWndLock->GetSafeHwnd());
}
