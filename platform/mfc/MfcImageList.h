/*
 * Wraps the common controls' image list calls around one handle; the image and drawing methods
 * pass it on and return the call's own result. The Create overloads fill the handle through Attach
 * and the destructor destroys it, so a list that must outlive its object has to be detached first.
 * The drag methods after BeginDrag are static because the drag state lives in the common controls.
 * A drag runs BeginDrag, DragEnter, DragMove, DragLeave, EndDrag.
 */
#pragma once
// CImageList: the common controls' image list, owned by its wrapper like a GDI object.

#include <windows.h>
#include <commctrl.h>

#include "platform/mfc/MfcGdi.h"

class CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;

    // Null while there is no image list. Attach and Detach keep it in step with the handle map,
    // which a direct assignment bypasses.
    HIMAGELIST m_hImageList = nullptr;

    operator HIMAGELIST() const { return GetSafeHandle(); }
    HIMAGELIST GetSafeHandle() const
    {
        const CImageList* self = this;
        // The empty asm statement hides where the pointer came from. Without it the compiler may
        // take it as non-null, since it is this, and drop the test below.
        __asm__("" : "+r"(self));
        return self == nullptr ? nullptr : self->m_hImageList;
    }

    static CImageList* FromHandle(HIMAGELIST hImageList);
    static CImageList* FromHandlePermanent(HIMAGELIST hImageList);
    static void DeleteTempMap();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
    {
        return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
    }
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    // Duplicates the images, so the two objects own separate lists.
    BOOL Create(CImageList* pImageList) { return Attach(ImageList_Duplicate(pImageList->GetSafeHandle())); }
    BOOL DeleteImageList();

    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
    {
        return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
    }
    COLORREF SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
    COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
    BOOL GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }

    int Add(CBitmap* pbmImage, CBitmap* pbmMask)
    {
        return ImageList_Add(m_hImageList, HBITMAP(pbmImage->GetSafeHandle()), HBITMAP(pbmMask->GetSafeHandle()));
    }
    int Add(CBitmap* pbmImage, COLORREF crMask)
    {
        return ImageList_AddMasked(m_hImageList, HBITMAP(pbmImage->GetSafeHandle()), crMask);
    }
    // Index -1 makes the call append the icon instead of replacing one.
    int Add(HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, -1, hIcon); }
    // Later images move down: after Remove(1) the former image 2 is image 1.
    BOOL Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
    {
        return ImageList_Replace(m_hImageList, nImage, HBITMAP(pbmImage->GetSafeHandle()),
                                 HBITMAP(pbmMask->GetSafeHandle()));
    }
    int Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
    // The icon is a new one that the caller frees with DestroyIcon.
    HICON ExtractIcon(int nImage) { return ImageList_ExtractIcon(nullptr, m_hImageList, nImage); }
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
    {
        return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
    }
    BOOL DrawEx(CDC* pDC, int nImage, POINT pt, SIZE sz, COLORREF clrBk, COLORREF clrFg, UINT nStyle)
    {
        return ImageList_DrawEx(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, sz.cx, sz.cy, clrBk, clrFg,
                                nStyle);
    }
    BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp)
    {
        // The size and list fields of the caller's structure are overwritten; the caller fills in
        // the rest.
        pimldp->cbSize = sizeof(IMAGELISTDRAWPARAMS);
        pimldp->himl = m_hImageList;
        return ImageList_DrawIndirect(pimldp);
    }
    BOOL SetOverlayImage(int nImage, int nOverlay) { return ImageList_SetOverlayImage(m_hImageList, nImage, nOverlay); }
    // Both indexes are in this list. ILCF_MOVE copies the source over the destination and leaves
    // the source in place; ILCF_SWAP exchanges the two.
    BOOL Copy(int iDst, int iSrc, UINT uFlags = ILCF_MOVE)
    {
        return ImageList_Copy(m_hImageList, iDst, m_hImageList, iSrc, uFlags);
    }

    BOOL BeginDrag(int nImage, CPoint ptHotSpot)
    {
        return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
    }
    static void PASCAL EndDrag() { ImageList_EndDrag(); }
    static BOOL PASCAL DragMove(CPoint pt) { return ImageList_DragMove(pt.x, pt.y); }
    // Hides or shows the drag image without locking the window, for example around a repaint
    // during a drag.
    static BOOL PASCAL DragShowNolock(BOOL bShow) { return ImageList_DragShowNolock(bShow); }
    static BOOL PASCAL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL PASCAL DragLeave(CWnd* pWndLock);
};
