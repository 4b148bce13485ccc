/*
 * Works out the geometry of a frame's non-client area and buffers its caption. NonClientRects
 * gives window coordinates, OffScreenCaption lends a memory DC that takes those same coordinates,
 * and DrawButtons narrows the room left for the title. The buffered picture reaches the target
 * only in the destructor, so the target DC must outlive the object.
 */
#include "uilib/themes/skins/ZUVIFrameCaptionSkin.h"

#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"

#include <algorithm>

void CZUVIFrameCaptionSkin::NonClientRects(CWnd* pWnd, CRect& windowRect, CRect& clientRect)
{
    pWnd->GetWindowRect(windowRect);
    pWnd->GetClientRect(clientRect);
    pWnd->ClientToScreen(clientRect);
    // The client rectangle must move first: the next line zeroes the window's corner, which is the
    // offset used here.
    clientRect.OffsetRect(-windowRect.TopLeft());
    windowRect.OffsetRect(-windowRect.TopLeft());
}

CZUVIFrameCaptionSkin::OffScreenCaption::OffScreenCaption(CDC* pDC, const CRect& captionRect)
    : m_pTarget(pDC), m_rect(captionRect), m_memory(CreateBitmap(m_bitmap, pDC, captionRect), pDC->GetSafeHdc())
{
    if (m_memory.IsValid())
        m_origin.emplace(m_memory.Cdc(), captionRect.TopLeft());
}

CZUVIFrameCaptionSkin::OffScreenCaption::~OffScreenCaption()
{
    // The window origin is still shifted here, since members are destroyed after this body, so
    // m_rect's corner addresses the bitmap's first pixel.
    if (m_memory.IsValid())
        m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), &m_memory.Cdc(), m_rect.left,
                          m_rect.top, SRCCOPY);
}

HBITMAP CZUVIFrameCaptionSkin::OffScreenCaption::CreateBitmap(CBitmap& bitmap, CDC* pDC, const CRect& rect)
{
    bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height());
    return static_cast<HBITMAP>(bitmap.GetSafeHandle());
}

int CZUVIFrameCaptionSkin::DrawButtons(const CaptionButtonList& buttons, BOOL bMaximized, CSize maximizedOffset,
                                       int nTextRight, const DrawButton& draw)
{
    for (const auto& pButton : buttons)
    {
        if (pButton->m_bHidden)
            continue;
        CRect buttonRect = pButton->GetRect();
        if (bMaximized)
            buttonRect.OffsetRect(maximizedOffset);
        const int nState = pButton->IsPressed() && pButton->IsHighlighted() ? kStatePressed
                           : pButton->IsHighlighted()                       ? kStateHot
                                                                            : kStateNormal;
        draw(*pButton, buttonRect, nState);
        // From 500, buttons starting at 470 and 440 give 469, then 439; the order of the list does
        // not matter.
        nTextRight = std::min<int>(nTextRight, buttonRect.left - 1);
    }
    return nTextRight;
}
