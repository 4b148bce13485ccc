#pragma once

// The steps of painting a frame's own non-client area that the themes drawing it share: where the
// non-client area lies, the caption painted off screen, and the walk over the caption buttons that
// leaves room for the title.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/mfc/Mfc.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

class CZUVIFrameCaptionButton;

class CZUVIFrameCaptionSkin
{
public:
    using CaptionButtonList = std::vector<std::unique_ptr<CZUVIFrameCaptionButton>>;
    // The states the themes' caption-button drawing takes.
    static constexpr int kStateNormal = 0;
    static constexpr int kStatePressed = 1;
    static constexpr int kStateHot = 2;
    using DrawButton = std::function<void(const CZUVIFrameCaptionButton& button, const CRect& rect, int nState)>;

    // A caption painted off screen, at its own place in window coordinates, and copied over in one
    // go when the object goes, so that it does not flicker.
    class OffScreenCaption
    {
    public:
        OffScreenCaption(CDC* pDC, const CRect& captionRect);
        ~OffScreenCaption();
        OffScreenCaption(const OffScreenCaption&) = delete;
        OffScreenCaption& operator=(const OffScreenCaption&) = delete;

        // False when no off-screen copy could be made: nothing is painted then.
        BOOL IsValid() const { return m_memory.IsValid(); }
        CDC& Cdc() { return m_memory.Cdc(); }

    private:
        static HBITMAP CreateBitmap(CBitmap& bitmap, CDC* pDC, const CRect& rect);

        CDC* m_pTarget;
        CRect m_rect;
        CBitmap m_bitmap;
        CZUVIBitmapDC m_memory;
        std::optional<CZUVIWindowOrgSelector> m_origin;
    };

    // The window's rectangle in its own coordinates, and its client rectangle within it.
    static void NonClientRects(CWnd* pWnd, CRect& windowRect, CRect& clientRect);
    // Hands each visible button to the theme at its place (moved by the frame's offset while the
    // frame is maximized) with its state; answers where the title must end, one pixel before the
    // leftmost button and at most nTextRight.
    static int DrawButtons(const CaptionButtonList& buttons, BOOL bMaximized, CSize maximizedOffset, int nTextRight,
                           const DrawButton& draw);
};
