/*
 * Paints the button through one routine, whether the request comes as WM_PAINT or as an owner-draw
 * call. That routine first has the parent erase into a memory bitmap, then works out the button's
 * state and draws a glyph or one of the sheet's images over it.
 */
#include "uilib/controls/propsheets/ZUVIPropSheetBtn.h"

#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"

IMPLEMENT_DYNAMIC(CZUVIPropSheetBtn, CZUVIButton)

BEGIN_MESSAGE_MAP(CZUVIPropSheetBtn, CZUVIButton)
ON_WM_PAINT()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace
{
constexpr int kBackArrowGlyph = 38;
}  // namespace

// Disabled beats glass, and glass beats pressed or hot; only an idle button takes its shade from
// the bar colour.
int CZUVIPropSheetBtn::GlyphVariant(BOOL bHot, BOOL bPressed, BOOL bDisabled) const
{
    if (bDisabled)
        return CZUVIMenuGlyphSet::Gray;
    if (m_bOnGlass)
        return CZUVIMenuGlyphSet::White;
    if (bPressed || bHot)
        return CZUVIMenuGlyphSet::DarkGray;
    return CZUVIMenuGlyphSet::GetVariantForColor(ZUVIGlobalData.barFaceColor, TRUE);
}

void CZUVIPropSheetBtn::OnPaint()
{
    CPaintDC dc(this);
    DrawWhole(dc);
}

// The platform draws an owner-drawn button at once when its pressed state changes; that drawing is
// the whole button too, not the base button's face.
void CZUVIPropSheetBtn::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    DrawWhole(*CDC::FromHandle(lpDIS->hDC));
}

void CZUVIPropSheetBtn::DrawWhole(CDC& dc)
{
    CRect client;
    GetClientRect(client);
    CZUVIMemDC memDC(dc, client);
    CDC& paint = memDC.GetDC();
    // The band behind the button first.
    CPoint origin(0, 0);
    // For a button at (8,6) in its parent the origin becomes (8,6), so the parent's own
    // coordinates land on the matching part of the button.
    MapWindowPoints(GetParent(), &origin, 1);
    const CPoint oldOrigin = paint.OffsetWindowOrg(origin.x, origin.y);
    GetParent()->SendMessage(WM_ERASEBKGND, WPARAM(paint.GetSafeHdc()));
    paint.SetWindowOrg(oldOrigin);

    const BOOL bHot = IsHighlighted() || GetFocus() == this;
    // Dragging off a held button shows it released again.
    const BOOL bPressed = IsPushed() && IsHighlighted();
    const BOOL bDisabled = !IsWindowEnabled();
    auto* pSheet = DYNAMIC_DOWNCAST(CZUVIPropertySheet, GetParent());
    if (pSheet == nullptr || pSheet->IsBackByTextMetric())
    {
        CZUVIMenuGlyphSet::Draw(&paint, kBackArrowGlyph, client, GlyphVariant(bHot, bPressed, bDisabled));
        return;
    }
    const int nImage = bDisabled ? 0 : bPressed ? 3 : bHot ? 2 : 1;
    CZUVIToolBarImages& images = pSheet->GetBackImagesForDisplay();
    images.Draw(&paint, client, nImage, 0, 0, RECT{0, 0, 0, 0}, 255);
}

void CZUVIPropSheetBtn::OnSetFocus(CWnd* pOldWnd)
{
    CZUVIButton::OnSetFocus(pOldWnd);
    // Focus counts as hot in DrawWhole, so gaining it needs a repaint.
    RedrawWindow();
}
