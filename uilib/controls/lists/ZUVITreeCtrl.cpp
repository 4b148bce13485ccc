/*
 * Gives the platform's tree view the library's colours, check boxes, border and label tip.
 * UpdateColors sets the tree's general colours at start-up, on a mode switch and on a theme
 * change, while OnCustomDraw and ColorItem choose the colours of each item as it is painted. The
 * check-box images are swapped in during custom draw and rendered again when the colours or the
 * enabled state change. m_bVisualManagerStyle switches between the theme and the platform's own
 * drawing. Mouse moves without a button pressed feed the label tip, and the wheel hides it.
 */
#include "uilib/controls/lists/ZUVITreeCtrl.h"

#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

IMPLEMENT_DYNAMIC(CZUVITreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CZUVITreeCtrl, CTreeCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_NCPAINT()
ON_MESSAGE(WM_PRINT, &CZUVITreeCtrl::OnPrint)
ON_WM_ENABLE()
ON_WM_MOUSEWHEEL()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &CZUVITreeCtrl::OnCustomDraw)
ON_MESSAGE(TVM_SETIMAGELIST, &CZUVITreeCtrl::OnSetImageList)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVITreeCtrl::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVITreeCtrl::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace
{
// This equals CLR_DEFAULT, with which TVM_SETLINECOLOR gives the lines their default colour back.
constexpr COLORREF kDefaultLineColor = 0xFF000000;
// The tree's label tip keeps its text close to the label's own.
constexpr int kTreeTipMargin = 2;
}  // namespace

CZUVITreeCtrl::CZUVITreeCtrl() : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme) {}

int CZUVITreeCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTreeCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    InitControl();
    return 0;
}

void CZUVITreeCtrl::PreSubclassWindow()
{
    CTreeCtrl::PreSubclassWindow();
    InitControl();
}

// Runs again on WM_CREATE when the window was subclassed while it was being created.
void CZUVITreeCtrl::InitControl()
{
    // A tree that starts without the theme is left alone here, so colours it already has survive;
    // UpdateColors would reset them to the defaults.
    if (m_bVisualManagerStyle)
        UpdateColors();
    // The tip is given the tree's own tooltip window, which exists by the time this runs on
    // WM_CREATE.
    if (m_bInPlaceToolTips)
        m_LabelTip.Create(this, reinterpret_cast<HWND>(SendMessage(TVM_GETTOOLTIPS)));
}

void CZUVITreeCtrl::OnDestroy()
{
    // The tip and the images are let go before Default, while the tree still has its window and
    // can be sent messages.
    m_LabelTip.Destroy();
    // The library's check boxes are the library's to destroy.
    m_StateImages.Detach(this);
    Default();
    // A window made again from this object starts as a new one.
    m_StateImages.Reset();
}

void CZUVITreeCtrl::UpdateColors()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // For the background and the text, -1 tells the tree to return to the system colours. Leaving
    // theme mode sends these starting values unchanged and so undoes the theme.
    COLORREF clrBk = COLORREF(-1);
    COLORREF clrText = COLORREF(-1);
    COLORREF clrLine = kDefaultLineColor;
    if (m_bVisualManagerStyle)
    {
        CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
        // These are the colours of a plain, enabled item; selection, focus and the disabled look
        // are left to ColorItem.
        clrBk = pTheme->GetTreeControlBkColor(this, FALSE, FALSE, FALSE);
        clrText = pTheme->GetTreeControlTextColor(this, FALSE, FALSE, FALSE);
        clrLine = pTheme->GetTreeControlLineColor(this);
        UpdateStateImages();
    }
    SendMessage(TVM_SETBKCOLOR, 0, LPARAM(clrBk));
    SendMessage(TVM_SETTEXTCOLOR, 0, LPARAM(clrText));
    SendMessage(TVM_SETLINECOLOR, 0, LPARAM(clrLine));
    // RDW_FRAME brings OnNcPaint in as well, so the border changes together with the client area.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

LRESULT CZUVITreeCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    // This runs for both directions of the switch, since turning the theme off has to reset the
    // colours too.
    UpdateColors();
    return 0;
}

LRESULT CZUVITreeCtrl::OnChangeVisualManager(WPARAM, LPARAM)
{
    UpdateColors();
    return 0;
}

// --- check boxes -------------------------------------------------------------------------------------

void CZUVITreeCtrl::UseLibraryStateImages()
{
    // Replace is tried only for a themed tree with check boxes. A true answer leads to one
    // rendering and one repaint; rendering on every custom-draw call would invalidate the tree
    // without end.
    if (m_bVisualManagerStyle && (GetStyle() & TVS_CHECKBOXES) != 0 && m_StateImages.Replace(this))
        UpdateStateImages();
}

void CZUVITreeCtrl::UpdateStateImages()
{
    // TVS_CHECKBOXES is an ordinary window style here, whereas the list view keeps its check-box
    // style among the extended ones.
    if (GetSafeHwnd() == nullptr || (GetStyle() & TVS_CHECKBOXES) == 0 || !m_StateImages.IsInUse(this))
        return;
    const BOOL bDisabled = !IsWindowEnabled();
    // The images are drawn on the background the items have in the present enabled state, so the
    // boxes blend in with a disabled tree as well.
    const COLORREF clrBk =
        CZUVIVisualManager::GetCurrentManager()->GetTreeControlBkColor(this, FALSE, FALSE, bDisabled);
    // The tree never shows image 0: its check boxes are images 1 (clear) and 2 (checked).
    m_StateImages.Render(clrBk, {2, 0, 1}, bDisabled);
    Invalidate();
}

LRESULT CZUVITreeCtrl::OnSetImageList(WPARAM wParam, LPARAM lParam)
{
    // The image helper sees each request before the tree does, and the tree then carries it out as
    // usual.
    m_StateImages.OnSetImageList(wParam, lParam);
    return Default();
}

void CZUVITreeCtrl::OnEnable(BOOL)
{
    Default();
    // Only the images are stored in a rendered form and need this; item colours are asked for
    // again at each paint.
    if (m_bVisualManagerStyle)
        UpdateStateImages();
}

// --- painting ----------------------------------------------------------------------------------------

BOOL CZUVITreeCtrl::OnEraseBkgnd(CDC* pDC)
{
    // Trees of those systems erase in the system's colour whatever colour they were given.
    const BOOL bOldSystem = ZUVIGlobalData.isWin9x || ZUVIGlobalData.isWinNT4;
    // -1 stands for no colour of our own and sends the erase to the tree. A theme that answers -1
    // therefore ends up there too.
    const COLORREF clrBk =
        m_bVisualManagerStyle && bOldSystem
            ? CZUVIVisualManager::GetCurrentManager()->GetTreeControlBkColor(this, FALSE, FALSE, !IsWindowEnabled())
            : COLORREF(-1);
    if (clrBk == COLORREF(-1))
        return BOOL(Default());
    CRect rect;
    GetClientRect(rect);
    pDC->FillSolidRect(rect, clrBk);
    return TRUE;
}

void CZUVITreeCtrl::OnNcPaint()
{
    // The default frame is drawn first so that the theme's border lies on top of it.
    Default();
    if (m_bVisualManagerStyle)
        ZUVITreeList::DrawBorder(this);
}

LRESULT CZUVITreeCtrl::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = Default();
    // A print request without PRF_NONCLIENT covers no frame, so the border is left out.
    if (m_bVisualManagerStyle && (lParam & PRF_NONCLIENT) != 0)
        ZUVITreeList::PrintBorder(this, CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return lResult;
}

void CZUVITreeCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    UseLibraryStateImages();
    auto* pDraw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    if (pDraw == nullptr)
    {
        *pResult = -1;
        return;
    }
    *pResult = CDRF_DODEFAULT;
    // Without the theme the answer stays CDRF_DODEFAULT, so the tree asks for no item stages and
    // ColorItem does not run.
    if (!m_bVisualManagerStyle)
        return;
    if (pDraw->nmcd.dwDrawStage == CDDS_PREPAINT)
        *pResult = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
    else if (pDraw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        ColorItem(pDraw);
}

void CZUVITreeCtrl::ColorItem(NMTVCUSTOMDRAW* pDraw)
{
    BOOL bSelected = FALSE;
    BOOL bFocused = FALSE;
    const BOOL bDisabled = !IsWindowEnabled();
    // A disabled tree skips this block, so its selected item is coloured like the others.
    if (!bDisabled)
    {
        const auto hItem = reinterpret_cast<HTREEITEM>(pDraw->nmcd.dwItemSpec);
        const UINT nState = GetItemState(hItem, TVIS_SELECTED | TVIS_DROPHILITED);
        if ((nState & (TVIS_SELECTED | TVIS_DROPHILITED)) != 0)
        {
            // A drop target counts as focused even while another window has the focus. A selected
            // item without focus gets bSelected TRUE and bFocused FALSE under TVS_SHOWSELALWAYS;
            // without that style both stay FALSE and it looks like a plain item.
            bFocused = CWnd::GetFocus() == this || (nState & TVIS_DROPHILITED) != 0;
            bSelected = bFocused || (GetStyle() & TVS_SHOWSELALWAYS) != 0;
        }
    }
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const COLORREF clrBk = pTheme->GetTreeControlBkColor(this, bSelected, bFocused, bDisabled);
    const COLORREF clrText = pTheme->GetTreeControlTextColor(this, bSelected, bFocused, bDisabled);
    // Each colour is taken on its own, unlike in the list control: where the theme answers -1, the
    // value the tree put in the structure stands.
    if (clrBk != COLORREF(-1))
        pDraw->clrTextBk = clrBk;
    if (clrText != COLORREF(-1))
        pDraw->clrText = clrText;
    else if (bDisabled)
        pDraw->clrText = ZUVIGlobalData.grayTextColor;  // the platform's tree keeps its text black
}

// --- in-place tip ------------------------------------------------------------------------------------

BOOL CZUVITreeCtrl::OnMouseWheel(UINT, short, CPoint)
{
    // Scrolling moves the label away from under the tip, so the tip goes before the tree handles
    // the wheel.
    m_LabelTip.Hide();
    return BOOL(Default());
}

BOOL CZUVITreeCtrl::PreTranslateMessage(MSG* pMsg)
{
    // The tip sees every message first, including those that do not lead to tracking.
    m_LabelTip.FilterMessage(pMsg);
    if (pMsg->message == WM_MOUSEMOVE && (pMsg->wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0)
        TrackLabelTip();
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

void CZUVITreeCtrl::TrackLabelTip()
{
    CPoint ptScreen;
    ::GetCursorPos(&ptScreen);
    if (!m_LabelTip.IsWorthTracking(this, ptScreen))
        return;
    TVHITTESTINFO hit{};
    hit.pt = ptScreen;
    ScreenToClient(&hit.pt);
    CRect rectLabel;
    CString strLabel;
    // TRUE limits the rectangle to the item's text, leaving out the rest of the row. The hit test
    // must come first because it fills in hit.hItem.
    if (HitTest(&hit) != nullptr && (hit.flags & TVHT_ONITEMLABEL) != 0 && GetItemRect(hit.hItem, rectLabel, TRUE))
    {
        ClientToScreen(rectLabel);
        strLabel = GetItemText(hit.hItem);
    }
    // Show is called off a label too; the text is then empty, as it is set only after a hit.
    m_LabelTip.Show(this, rectLabel, strLabel, kTreeTipMargin, FALSE, m_bVisualManagerStyle, ptScreen);
}
