// The container rendered into a bitmap (the visible part or the whole content), an image file or
// the clipboard.
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/images/ZUVIPngImage.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/visual/hosts/ZUVIBaseVisualCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"
#include "uilib/visual/parts/ZUVIWndHostVisualObject.h"

#include <algorithm>
#include <cmath>

// Renders the container off screen into a 32-bit bitmap and passes that on to a file or the
// clipboard. GetBitmap is the centre: it takes the size from GetExportSize, changes the live
// container's rectangle, offset and flags for the export, draws through the given graphics manager
// bound to a memory DC, and then puts the state back. ExportToFile and CopyToClipboard delete the
// bitmap after use; a direct caller of GetBitmap must do so itself. An early return added between
// the saving and the restoring steps would leave the container in its export state.
CSize CZUVIVisualContainer::GetExportSize(BOOL bFullContent) const
{
    double width = m_rect.Width();
    double height = m_rect.Height();
    if (bFullContent)
    {
        // The full content gets a margin of 10 but never less than the view: content 300 wide
        // gives 310 in a view of 200 and 400 in a view of 400.
        width = std::max(width, m_sizeContent.cx + 10.);
        height = std::max(height, m_sizeContent.cy + 10.);
    }
    // Written as a negated "all in range" test so that a NaN side fails as well; the empty size
    // makes GetBitmap return null.
    if (!(width >= 1. && height >= 1. && width <= CZUVIBaseVisualObject::kMaxBitmapSide &&
          height <= CZUVIBaseVisualObject::kMaxBitmapSide))
        return CSize(0, 0);
    return CSize(int(width), int(height));
}

void CZUVIVisualContainer::DrawHostedWindows(CZUVIGraphicsManager* pGM)
{
    // Live child windows are not part of the drawing: their own pictures go where they stand.
    for (int i = 0; i < GetCount(); ++i)
    {
        // Objects of other kinds give a null window. The loop relies on CaptureWindow failing for
        // it, because pHost is dereferenced further down.
        auto* pHost = DYNAMIC_DOWNCAST(CZUVIWndHostVisualObject, m_arObjects[i]);
        CWnd* pWnd = pHost != nullptr ? pHost->GetHostedWnd() : nullptr;
        CBitmap snapshot;
        if (!ZUVIGlobalUtils.CaptureWindow(snapshot, pWnd))
            continue;
        CZUVIImage image(HBITMAP(snapshot.GetSafeHandle()));
        const CZUVIRect& rect = pHost->GetRect();
        // Object rectangles are in content coordinates: left 120 with a scroll offset of 50 lands
        // at 70.
        pGM->DrawImage(image, CZUVIPoint(rect.left - m_ptScrollOffset.x, rect.top - m_ptScrollOffset.y), CZUVISize(),
                       1.);
        image.Destroy(TRUE);
    }
}

HBITMAP CZUVIVisualContainer::GetBitmap(CZUVIGraphicsManager* pGM, BOOL bFullContent)
{
    const CSize size = GetExportSize(bFullContent);
    if (pGM == nullptr || size.cx <= 0 || size.cy <= 0)
        return nullptr;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(size, nullptr);
    if (hBitmap == nullptr)
        return nullptr;

    const BOOL savedRedraw = m_bIsRedrawEnabled;
    const BOOL savedExporting = m_bIsExporting;
    const BOOL savedScrollBars = m_bScrollBars;
    const BOOL savedCache = m_bCacheImage;
    const CZUVIPoint savedOffset = m_ptScrollOffset;
    const CZUVIRect savedRect = m_rect;
    // Redrawing is off so that the temporary rectangle and offset below do not reach the screen.
    m_bIsRedrawEnabled = FALSE;
    m_bIsExporting = TRUE;
    if (bFullContent)
    {
        m_bScrollBars = FALSE;
        m_bDrawDecorations = FALSE;
        SetScrollOffset(CZUVIPoint());
    }

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hBitmap);
    // Resources realised by the window's own manager are released so that the drawing manager
    // realises them for itself; those it realises go with it at the end.
    auto* pHost = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, m_pWndOwner);
    CZUVIGraphicsManager* pHostGM = pHost != nullptr ? pHost->GetGraphicsManager() : nullptr;
    const BOOL bOtherManager = pHostGM != nullptr && pHostGM != pGM;
    if (bOtherManager)
        pHostGM->ReleaseAllResources();
    const CRect area(CPoint(0, 0), size);
    pGM->BindDC(&dc, area);
    // Only the drawing depends on BeginDraw; the restoring steps below run either way.
    if (pGM->BeginDraw())
    {
        SetRect(bFullContent ? CZUVIRect(0., 0., size.cx, size.cy)
                             : CZUVIRect(0., 0., savedRect.Width(), savedRect.Height()),
                TRUE, FALSE);
        SetDirtyAll(TRUE);
        m_bCacheImage = FALSE;
        // Without a fill brush the bitmap's initial pixels would show between the objects, so
        // white is laid down first.
        if (m_brFill.IsEmpty())
        {
            CZUVIBrush white(CZUVIColor(RGB(255, 255, 255)), 1.);
            pGM->FillRectangle(m_rect, white);
        }
        OnDraw(pGM, m_rect);
        // Comes after OnDraw so that the window pictures lie on top of the drawing, and before
        // EndDraw closes it.
        DrawHostedWindows(pGM);
        pGM->EndDraw();
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    // GDI drawing does not maintain the alpha byte, so the whole area is made opaque once drawing
    // is finished.
    SetAlphaInBits(area, hBitmap, 255);
    // The manager must let go of the DC before it is destroyed at the end of this function.
    pGM->BindDC(nullptr, CRect());
    if (bOtherManager)
        pGM->ReleaseAllResources();

    m_bIsExporting = savedExporting;
    m_bScrollBars = savedScrollBars;
    SetRect(savedRect, TRUE, FALSE);
    m_bCacheImage = savedCache;
    if (bFullContent)
    {
        m_bDrawDecorations = TRUE;
        SetScrollOffset(savedOffset);
    }
    SetDirtyAll(TRUE);
    m_bIsRedrawEnabled = savedRedraw;
    if (bFullContent)
        Redraw();
    return hBitmap;
}

BOOL CZUVIVisualContainer::SaveBitmapToFile(HBITMAP hBitmap, LPCTSTR lpszPath)
{
    if (hBitmap == nullptr || lpszPath == nullptr)
        return FALSE;
    const CString path(lpszPath);
    const int dot = path.ReverseFind(L'.');
    // A dot counts only after the last separator: in "v1.2\chart" the dot is at 2 and the
    // separator at 4, so there is no extension.
    const int separator = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    CString extension = dot > separator ? path.Mid(dot) : CString();
    extension.MakeUpper();
    if (extension == L".PNG")
    {
        CZUVIPngImage png;
        png.Attach(hBitmap);
        const BOOL bSaved = png.SaveToFile(lpszPath);
        // The bitmap is only lent to the image: detaching leaves the handle with the caller, who
        // still deletes it.
        png.Detach();
        return bSaved;
    }
    CZUVIToolBarImages images;
    if (images.AddImage(hBitmap, TRUE) < 0)
        return FALSE;
    images.SetSingleImage(FALSE);
    return images.Save(lpszPath);
}

BOOL CZUVIVisualContainer::ExportToFile(LPCTSTR lpszPath, CZUVIGraphicsManager* pGM, BOOL bFullContent)
{
    if (pGM == nullptr)
        return FALSE;
    HBITMAP hBitmap = GetBitmap(pGM, bFullContent);
    // A null bitmap needs no check of its own here, since SaveBitmapToFile answers FALSE for it.
    const BOOL bSaved = SaveBitmapToFile(hBitmap, lpszPath);
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    return bSaved;
}

BOOL CZUVIVisualContainer::CopyToClipboard(CZUVIGraphicsManager* pGM, BOOL bFullContent)
{
    if (pGM == nullptr)
        return FALSE;
    HBITMAP hBitmap = GetBitmap(pGM, bFullContent);
    const BOOL bCopied = CopyBitmapToClipboard(hBitmap);
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    return bCopied;
}

BOOL CZUVIVisualContainer::CopyBitmapToClipboard(HBITMAP hBitmap)
{
    CZUVIToolBarImages images;
    if (hBitmap == nullptr || images.AddImage(hBitmap, TRUE) < 0)
        return FALSE;
    images.SetSingleImage(FALSE);
    // The list was empty before AddImage, so the new picture has index 0.
    return images.CopyImageToClipboard(0);
}
