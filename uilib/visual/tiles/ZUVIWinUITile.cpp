// The elements of a tile surface: their state, views and accessibility answers.
#include "uilib/visual/tiles/ZUVIWinUITile.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/visual/tiles/ZUVIWinUITiles.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/hosts/ZUVIVisualCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"

#include <algorithm>

#include <oleacc.h>

// Holds the state behind the elements of a tile surface and passes changes on to that surface
// through m_pOwner, which is null until the surface adopts the element. Changes of visibility,
// group or importance mark the owner's layout or tile order as stale, while a new image and each
// step of its fade ask for a redraw. A tile makes its own image, fill and highlighted fill on the
// heap when they are first needed. CreateView turns an element's view class into a window and
// hands it to the caller.
IMPLEMENT_DYNAMIC(CZUVIWinUIBaseObject, CObject)
IMPLEMENT_DYNCREATE(CZUVIWinUITile, CZUVIWinUIBaseObject)
IMPLEMENT_DYNCREATE(CZUVIWinUITilesGroupCaption, CZUVIWinUIBaseObject)
IMPLEMENT_DYNCREATE(CZUVIWinUITilesCaptionButton, CZUVIWinUIBaseObject)
IMPLEMENT_DYNCREATE(CZUVIWinUITilesNavigationButton, CZUVIWinUITilesCaptionButton)

// --- any element ---------------------------------------------------------------------------------

void CZUVIWinUIBaseObject::SetVisible(BOOL bVisible)
{
    m_bIsVisible = bVisible;
    // The rectangle is dropped whether the element is hidden or shown, so a hidden one leaves no
    // area behind and a shown one has none until the next layout places it.
    m_rect = CZUVIRect();
    if (m_pOwner != nullptr)
        m_pOwner->SetDirty(TRUE, FALSE);
}

void CZUVIWinUIBaseObject::SetView(CRuntimeClass* pClass, UINT viewID, LPCTSTR lpszViewText)
{
    m_pViewClass = pClass;
    m_nViewID = viewID;
    // With no text here, the surface's OpenView uses the element's name where it needs a title.
    m_strViewText = lpszViewText != nullptr ? lpszViewText : L"";
}

long CZUVIWinUIBaseObject::GetAccState() const
{
    // The surface holds the focus, not the element, so the state is worked out by comparison on
    // each call.
    const bool focused = m_pOwner != nullptr && m_pOwner->GetFocusedItem() == this;
    return STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE |
           (focused ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED : 0);
}

CWnd* CZUVIWinUIBaseObject::CreateView()
{
    // The class is checked before anything is made from it: only windows are views.
    if (m_pViewClass == nullptr || m_pOwner == nullptr || !m_pViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        return nullptr;
    auto* pWnd = static_cast<CWnd*>(m_pViewClass->CreateObject());
    if (pWnd == nullptr)
        return nullptr;
    // Just the two visual control kinds are created directly below; other windows, including other
    // CZUVIBaseVisualCtrl classes, go through the surface's CreateCustomView.
    auto* pCtrl = DYNAMIC_DOWNCAST(CZUVIBaseVisualCtrl, pWnd);
    const bool bVisualCtrl = pCtrl != nullptr && (pCtrl->IsKindOf(RUNTIME_CLASS(CZUVIVisualContainerCtrl)) ||
                                                  pCtrl->IsKindOf(RUNTIME_CLASS(CZUVIVisualCtrl)));
    // A window the surface's own view maker did not take is not kept.
    if (!bVisualCtrl)
        return AfxCreateOrEndWindowObject(pWnd,
                                          [&](CWnd& wnd) { return m_pOwner->CreateCustomView(&wnd, this) != nullptr; });
    // The content is loaded before the control window is created. A view ID of 0 means there is no
    // resource to load.
    if (auto* pContainerCtrl = DYNAMIC_DOWNCAST(CZUVIVisualContainerCtrl, pWnd);
        pContainerCtrl != nullptr && m_nViewID != 0)
        pContainerCtrl->GetVisualContainer()->LoadFromResourceId(m_nViewID);
    const CZUVIRect& area = m_pOwner->GetTileArea();
    const CRect rect(int(area.left), int(area.top), int(area.right), int(area.bottom));
    return AfxCreateOrEndWindowObject(pWnd, [&](CWnd&)
                                      { return pCtrl->CreateCustomControl(rect, m_pOwner->GetOwner(), 1, WS_CHILD); });
}

// --- tile ----------------------------------------------------------------------------------------

CZUVIWinUITile::CZUVIWinUITile(const CString& name, int kind, const CZUVIColor& clrText, const CZUVIBrush& brFill,
                               const CZUVIColor& clrBorder)
    : m_nKind(kind), m_clrBorder(clrBorder)
{
    m_strName = name;
    m_clrText = clrText;
    SetFillBrush(brFill);
}

CString CZUVIWinUITile::GetAccName() const
{
    // The first text that is not empty wins: name, header, then tooltip.
    if (!m_strName.IsEmpty())
        return m_strName;
    return m_strHeader.IsEmpty() ? m_strToolTip : m_strHeader;
}

void CZUVIWinUITile::SetBadgeNumber(int number)
{
    m_nBadgeNumber = number;
    // Zero counts as a number: glyph 3 followed by SetBadgeNumber(0) ends as number 0 and glyph
    // -1. A negative number leaves the other two badges as they are.
    if (number >= 0)
        m_nBadgeGlyph = m_nCustomBadge = -1;
}

void CZUVIWinUITile::SetBadgeGlyph(int glyph)
{
    m_nBadgeGlyph = glyph;
    // Here -1 alone means no glyph, where the number and the custom index are tested for being 0
    // or more.
    if (glyph != -1)
        m_nBadgeNumber = m_nCustomBadge = -1;
}

void CZUVIWinUITile::SetCustomBadge(int index)
{
    m_nCustomBadge = index;
    if (index >= 0)
        m_nBadgeNumber = m_nBadgeGlyph = -1;
}

void CZUVIWinUITile::SetGroup(int group, BOOL bRedraw)
{
    if (group == m_nGroup)
        return;
    m_nGroup = group;
    // The surface orders tiles by group and importance, so it must hear of a change to either. A
    // tile without an owner just records the value.
    if (m_pOwner != nullptr)
        m_pOwner->InvalidateTileOrder();
    if (bRedraw && m_pOwner != nullptr)
        m_pOwner->SetDirty(TRUE, TRUE);
}

void CZUVIWinUITile::SetImportance(int importance)
{
    if (importance == m_nImportance)
        return;
    m_nImportance = importance;
    if (m_pOwner != nullptr)
        m_pOwner->InvalidateTileOrder();
}

CZUVIColor CZUVIWinUITile::GetFocusBorderColor() const
{
    // The work is done on a copy, so the stored border colour does not drift with repeated calls.
    CZUVIColor color = m_clrBorder;
    if (CZUVIDrawManager::IsLightColor(COLORREF(color)))
        color.MakeDarker(.5);
    else
        color.MakePale(.97);
    return color;
}

void CZUVIWinUITile::SetFillBrush(const CZUVIBrush& brush)
{
    // The highlight is derived from the fill: it is made again from the new one when next asked.
    m_pHighlighted.reset();
    // Without a fill of its own the tile falls back to the surface's brushes, here and in
    // GetHighlightedFill.
    if (brush.IsEmpty())
        m_pFill.reset();
    else if (m_pFill == nullptr)
        m_pFill = std::make_unique<CZUVIBrush>(brush);
    else
        *m_pFill = brush;
}

CZUVIBrush& CZUVIWinUITile::GetHighlightedFill(CZUVIWinUITiles& surface)
{
    if (m_pFill == nullptr)
        return surface.GetHighlightedTileBrush();
    // The darkened copy is made once and kept until SetFillBrush drops it, so the darkening does
    // not build up from one call to the next.
    if (m_pHighlighted == nullptr)
    {
        m_pHighlighted = std::make_unique<CZUVIBrush>(*m_pFill);
        m_pHighlighted->MakeDarker(.1);
    }
    return *m_pHighlighted;
}

const CZUVIImage& CZUVIWinUITile::GetImage() const
{
    // A reference is returned, so the empty image has to outlive the call.
    static const CZUVIImage kNoImage;
    return m_pImage != nullptr ? *m_pImage : kNoImage;
}

void CZUVIWinUITile::SetImage(const CZUVIImage& image, BOOL bFadeIn, UINT durationMs, BOOL bStretch)
{
    // A fade still running belongs to the old image and is stopped before that image is replaced.
    StopAnimation(FALSE);
    if (m_pOwner != nullptr)
        m_pOwner->Redraw();
    if (m_pImage == nullptr)
        m_pImage = std::make_unique<CZUVIImage>(image);
    else
        *m_pImage = image;
    m_bImageStretch = bStretch;
    if (!bFadeIn || m_pOwner == nullptr)
        return;
    m_dblImageOpacity = 0.;
    // The animation takes seconds: 300 ms is passed as 0.3, and 10 ms is raised to 50 and passed
    // as 0.05.
    StartAnimation(0., 1., std::max(durationMs, 50u) / 1000., 4);
}

void CZUVIWinUITile::OnAnimationValueChanged(double, double newValue)
{
    m_dblImageOpacity = std::clamp(newValue, 0., 1.);
    if (m_pOwner != nullptr)
        m_pOwner->Redraw();
}

CZUVISize CZUVIWinUITile::GetCellSize() const
{
    if (m_pOwner == nullptr)
        return CZUVISize();
    const CZUVISize square = m_pOwner->GetSquareSize();
    switch (m_nKind)
    {
    case Wide:
        return CZUVISize(2. * square.cx, square.cy);
    case Large:
        // With squares of 120 by 100, a large tile takes 240 by 200 in a horizontal layout and 240
        // by 100 in a vertical one, the same as a wide tile.
        return CZUVISize(2. * square.cx, m_pOwner->IsHorizontalLayout() ? 2. * square.cy : square.cy);
    default:
        return square;
    }
}

// --- caption buttons -----------------------------------------------------------------------------

CZUVIWinUITilesCaptionButton::CZUVIWinUITilesCaptionButton(const CString& name, const CZUVIImage& image, UINT commandID)
    : m_nCommandID(commandID), m_Image(image)
{
    m_strName = name;
}
