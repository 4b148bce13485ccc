#pragma once
// What the panel and group tests share: an element with fixed sizes per mode (so that layouts come
// out to known pixels) that paints its rectangle in its own colour and remembers the text it was
// painted with.

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

namespace paneltest
{
class CSizedElement : public CZUVIBaseRibbonElement
{
public:
    CSizedElement(CSize regular, CSize intermediate, CSize compact, BOOL bLarge = TRUE, BOOL bCompact = TRUE)
        : m_regular(regular), m_intermediate(intermediate), m_compact(compact), m_bLarge(bLarge),
          m_bCompactMode(bCompact)
    {
    }

    CSize GetRegularSize(CDC*) override { return m_regular; }
    CSize GetIntermediateSize(CDC*) override { return m_intermediate; }
    CSize GetCompactSize(CDC*) override { return m_compact; }
    BOOL HasLargeMode() const override { return m_bLarge; }
    BOOL HasCompactMode() const override { return m_bCompactMode; }
    BOOL IsStandalone() const override { return m_bStandalone; }
    BOOL IsSeparator() const override { return m_bSeparator; }
    CSize GetImageSize(RibbonImageType) const override { return m_sizeImage; }
    void OnDraw(CDC* pDC) override
    {
        m_strDrawnText = GetText();
        CBrush brush(m_color);
        pDC->FillRect(GetRect(), &brush);
    }

    BOOL m_bStandalone = TRUE;
    BOOL m_bSeparator = FALSE;
    CSize m_sizeImage{0, 0};
    COLORREF m_color = RGB(0, 0, 0);
    CString m_strDrawnText;

private:
    CSize m_regular;
    CSize m_intermediate;
    CSize m_compact;
    BOOL m_bLarge;
    BOOL m_bCompactMode;
};

// An element of one size in every mode.
inline CSizedElement* Fixed(int cx, int cy, COLORREF color = RGB(0, 0, 0))
{
    auto* pElem = new CSizedElement(CSize(cx, cy), CSize(cx, cy), CSize(cx, cy), FALSE, FALSE);
    pElem->m_color = color;
    return pElem;
}
}  // namespace paneltest
