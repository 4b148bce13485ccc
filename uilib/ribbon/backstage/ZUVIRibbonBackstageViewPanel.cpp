/*
 * Shows a column of commands and, beside it, the page of the selected one. A page is the default
 * subitem of its command: a form item that creates its dialog when it is first laid out. A click
 * or key goes to SelectView, which swaps pages directly or through an animation; both ways lead to
 * RepositionPage, which places the page and measures it, and the size feeds AdjustScrollBars.
 * m_pSelected is the command now shown, and m_pPending the one an animation is moving to, null at
 * other times.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewPanel.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePagePrint.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstagePageRecent.h"
#include "uilib/ribbon/backstage/ZUVIRibbonBackstageViewItemPropertySheet.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/bar/ZUVIRibbonMainButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CZUVIRibbonBackstageViewItemForm, CZUVIBaseRibbonElement)
IMPLEMENT_DYNCREATE(CZUVIRibbonBackstageViewPanel, CZUVIRibbonMainPanel)

namespace ribbon_backstage_view_panel
{
void RepaintWithChildren(CWnd* pWnd)
{
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr)
        pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
}  // namespace ribbon_backstage_view_panel

using namespace ribbon_backstage_view_panel;

// --- a form page ------------------------------------------------------------------------------------

CZUVIRibbonBackstageViewItemForm::CZUVIRibbonBackstageViewItemForm(UINT nTemplateID, LPCTSTR lpszTitle,
                                                                   CRuntimeClass* pDialogClass)
    : m_nTemplateID(nTemplateID), m_pDialogClass(pDialogClass != nullptr ? pDialogClass : RUNTIME_CLASS(CZUVIDialog))
{
    // Only the template, class and title are kept here. The window is made by the first layout
    // that gives the page a rectangle that is not empty.
    SetText(lpszTitle);
}

CZUVIRibbonBackstageViewItemForm::~CZUVIRibbonBackstageViewItemForm()
{
    DestroyPageWnd();
}

void CZUVIRibbonBackstageViewItemForm::DestroyPageWnd()
{
    if (m_pWnd == nullptr)
        return;
    // The dialog's class decides whether its object goes with its window.
    AfxEndWindowObject(std::exchange(m_pWnd, nullptr));
}

void CZUVIRibbonBackstageViewItemForm::OnParentMenuDestroy()
{
    // With m_pWnd null again, a later layout would create a fresh window.
    DestroyPageWnd();
    CZUVIBaseRibbonElement::OnParentMenuDestroy();
}

void CZUVIRibbonBackstageViewItemForm::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::CopyFrom(src);
    if (const auto* pSource =
            DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, const_cast<CZUVIBaseRibbonElement*>(&src)))
    {
        m_nTemplateID = pSource->m_nTemplateID;
        m_pDialogClass = pSource->m_pDialogClass;
        m_sizeWatermark = pSource->m_sizeWatermark;
        // The pictures are copied, not shared, because a page is handed a pointer into its own
        // item's images and the source may go first. The window is left out as well: each item
        // makes its own.
        m_Watermark.Clear();
        const_cast<CZUVIToolBarImages&>(pSource->m_Watermark).CopyTo(m_Watermark);
        m_WatermarkColored.Clear();
        const_cast<CZUVIToolBarImages&>(pSource->m_WatermarkColored).CopyTo(m_WatermarkColored);
        m_clrWatermarkKey = pSource->m_clrWatermarkKey;
        m_bWatermarkMirrored = pSource->m_bWatermarkMirrored;
        m_nRecentPageFlags = pSource->m_nRecentPageFlags;
        m_nPrintZoom = pSource->m_nPrintZoom;
    }
}

BOOL CZUVIRibbonBackstageViewItemForm::SetWatermark(UINT uiImageResID, COLORREF clrKey)
{
    // The old watermark is dropped before the load, so a failed call leaves the item with none.
    // The zero size then makes PlaceWatermark return an empty rectangle.
    m_Watermark.Clear();
    m_WatermarkColored.Clear();
    m_clrWatermarkKey = clrKey;
    m_sizeWatermark = CSize();
    m_bWatermarkMirrored = FALSE;
    {
        // The inner block ends localResource right after the load, before the theme code below
        // runs.
        CZUVILocalResource localResource;
        if (!m_Watermark.Load(uiImageResID))
            return FALSE;
    }
    // The whole picture is the watermark.
    m_Watermark.SetSingleImage(FALSE);
    // A load can succeed and still yield no image, which counts as a failure too.
    if (m_Watermark.GetCount() == 0)
    {
        m_Watermark.Clear();
        return FALSE;
    }
    m_sizeWatermark = m_Watermark.GetImageSize();
    OnChangeVisualManager();
    return TRUE;
}

void CZUVIRibbonBackstageViewItemForm::OnChangeVisualManager()
{
    // A key of -1 means that the picture is shown in its own colours, so there is nothing to
    // rebuild.
    if (m_clrWatermarkKey == COLORREF(-1) || m_Watermark.GetCount() == 0)
        return;
    // The old coloured copy goes first. If the theme gives no colour, GetShownWatermark then falls
    // back to the original picture.
    m_WatermarkColored.Clear();
    const COLORREF clrTheme = COLORREF(CZUVIVisualManager::GetCurrentManager()->GetThemeOption());
    if (clrTheme != COLORREF(-1))
    {
        // The copy is made from the untouched original each time, because a copy that was already
        // mapped no longer holds the key colour to look for.
        m_Watermark.CopyTo(m_WatermarkColored);
        // The mask keeps the three colour bytes, so 0x12345678 becomes 0x00345678.
        m_WatermarkColored.MapColor(m_clrWatermarkKey, clrTheme & 0x00FFFFFF);
    }
    // The page shows the new copy at once, where it already shows one.
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
    {
        SetWatermarkRect(m_rectWatermark);
        m_pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

CZUVIToolBarImages* CZUVIRibbonBackstageViewItemForm::GetShownWatermark()
{
    if (m_WatermarkColored.GetCount() > 0)
        return &m_WatermarkColored;
    return m_Watermark.GetCount() > 0 ? &m_Watermark : nullptr;
}

void CZUVIRibbonBackstageViewItemForm::MirrorWatermarkFor(const CWnd& host)
{
    const BOOL bRightToLeft = (host.GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // The wanted direction is compared with the present one, so repeated calls do not flip the
    // picture back. The first call for a right-to-left host mirrors it, and the next one finds
    // both values TRUE and leaves.
    if (m_Watermark.GetCount() == 0 || bRightToLeft == m_bWatermarkMirrored)
        return;
    m_Watermark.Mirror();
    m_bWatermarkMirrored = bRightToLeft;
    // The coloured copy was made from the picture before it was mirrored and has to be built
    // again.
    OnChangeVisualManager();
}

// At the bottom right of the page, which is at least as large as the form.
CRect CZUVIRibbonBackstageViewItemForm::PlaceWatermark(const CRect& rect, int nBodyTop) const
{
    if (m_sizeWatermark.cx <= 0 || m_sizeWatermark.cy <= 0)
        return CRect();
    // The result is in the page window's own coordinates, whose origin lies at rect.left and
    // nBodyTop. For a rect from 200 to 1000 across with bottom 700, a body top of 140, a form of
    // 500 by 400 and a mark of 120 by 80, left is 800 - 120 = 680 and top is 560 - 80 = 480.
    const int nLeft = std::max<int>(m_sizeForm.cx, rect.Width()) - m_sizeWatermark.cx;
    const int nTop = std::max<int>(m_sizeForm.cy, rect.bottom - nBodyTop) - m_sizeWatermark.cy;
    return CRect(CPoint(nLeft, nTop), m_sizeWatermark);
}

void CZUVIRibbonBackstageViewItemForm::SetWatermarkRect(CRect rect)
{
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, m_pWnd))
        pDialog->SetBackstageWatermark(GetShownWatermark(), rect);
}

CZUVIRibbonBackstageViewPanel* CZUVIRibbonBackstageViewItemForm::GetBackstagePanel() const
{
    return DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, GetParentPanel());
}

CWnd* CZUVIRibbonBackstageViewItemForm::GetHostWnd() const
{
    CZUVIRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    // Inside a backstage panel the page windows are children of the menu bar that shows the panel,
    // whose client coordinates the element rectangles use.
    return pPanel != nullptr ? pPanel->GetParentMenuBar() : GetParentWnd();
}

int CZUVIRibbonBackstageViewItemForm::GetCaptionHeight() const
{
    // The screen's DC serves here, so the height can be asked for before there is a page window. A
    // font height of 30 gives 40 where scaling leaves the 10 as it is.
    CWindowDC dc(nullptr);
    CZUVIObjectSelector font(dc, ZUVIGlobalData.bigLightFont.GetSafeHandle());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return tm.tmHeight + ZUVIGlobalUtils.ScaleForDpi(10);
}

CWnd* CZUVIRibbonBackstageViewItemForm::CreateFormWnd()
{
    CWnd* pHost = GetHostWnd();
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr || m_pDialogClass == nullptr)
        return nullptr;
    // The object is held as a CObject until it proves to be a CZUVIDialog; one of another class is
    // deleted on return.
    std::unique_ptr<CObject> pObject(m_pDialogClass->CreateObject());
    auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, pObject.get());
    if (pDialog == nullptr)
        return nullptr;
    pDialog->EnableBackstageMode();
    // A form page continues the ribbon's header picture from its first paint.
    pDialog->SetBackstageHeaderImage(TRUE);
    // Both settings must be in place before Create below, since the recent page reads its flags in
    // OnInitDialog.
    if (auto* pRecent = DYNAMIC_DOWNCAST(CZUVIRibbonBackstagePageRecent, pDialog))
        pRecent->SetFlags(int(m_nRecentPageFlags));
    else if (auto* pPrint = DYNAMIC_DOWNCAST(CZUVIRibbonBackstagePagePrint, pDialog))
        pPrint->SetInitialZoom(m_nPrintZoom);
    // A dialog class that deletes itself has ended when its window could not be made.
    pObject.release();
    // After a null result pDialog must not be touched, as its object may be gone already.
    if (AfxCreateOrEndWindowObject(pDialog, [&](CZUVIDialog& dialog) { return dialog.Create(m_nTemplateID, pHost); }) ==
        nullptr)
        return nullptr;
    pDialog->EnableVisualManagerStyle(TRUE, FALSE);
    pDialog->EnableBackstageMode();
    CRect rect;
    pDialog->GetWindowRect(rect);
    // The band's height is included because the page's rectangle spans both the caption and the
    // dialog below it. A dialog of 500 by 400 with a band of 40 gives 500 by 440.
    m_sizeForm = CSize(rect.Width(), rect.Height() + GetCaptionHeight());
    // The member is set only on success, so after a failure the next layout tries again.
    m_pWnd = pDialog;
    return pDialog;
}

// With an animated page change the band follows the page-caption option, so that it can name the
// next page while the bodies slide.
BOOL CZUVIRibbonBackstageViewItemForm::IsCaptionShown(CDC* pDC) const
{
    // HideSelectedPage lays the page out with a null DC, and such a call gets no caption.
    const CZUVIRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    if (pPanel == nullptr || pDC == nullptr)
        return FALSE;
    if (pPanel->m_nPageTransitionEffect != CZUVIPageTransitionManager::EffectNone)
        return pPanel->IsPageCaptions();
    return !GetText().IsEmpty();
}

void CZUVIRibbonBackstageViewItemForm::OnAfterChangeRect(CDC* pDC)
{
    // Opens the layout, and the call with TRUE further down closes it. A page that is being hidden
    // gets no closing call, so a sheet holds its own layout back until it is shown again.
    NotifyLayout(FALSE);
    CZUVIBaseRibbonElement::OnAfterChangeRect(pDC);
    m_rectCaption.SetRectEmpty();
    const CRect rect = GetRect();
    // An empty rectangle is the request to hide. The window is kept for the next time, and the
    // borrowed caption is dropped so that the page shows its own title again.
    if (rect.IsRectEmpty())
    {
        if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
            m_pWnd->ShowWindow(SW_HIDE);
        m_strCaptionOverride.Empty();
        return;
    }
    const BOOL bCreated = m_pWnd == nullptr;
    if (bCreated)
    {
        if (CreateFormWnd() == nullptr)
            return;
        // The call at the top found no window. The one just made needs its layout held back as
        // well before it is moved.
        NotifyLayout(FALSE);
        if (CWnd* pHost = GetHostWnd())
            MirrorWatermarkFor(*pHost);
        if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, m_pWnd))
            pDialog->EnableGestures(TRUE);
    }
    int nBodyTop = rect.top;
    if (IsCaptionShown(pDC))
    {
        m_rectCaption = CRect(rect.left, rect.top, rect.right, rect.top + GetCaptionHeight());
        nBodyTop = m_rectCaption.bottom;
    }
    // The watermark is placed before the window moves and shows, so its first paint already has
    // the picture in the right spot.
    m_rectWatermark = PlaceWatermark(rect, nBodyTop);
    SetWatermarkRect(m_rectWatermark);
    // The window starts below the caption band, which the host paints through OnDraw.
    // SWP_SHOWWINDOW also brings back a page that an earlier layout or an animation had hidden.
    m_pWnd->SetWindowPos(nullptr, rect.left, nBodyTop, rect.Width(), rect.bottom - nBodyTop + 1,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    NotifyLayout(TRUE);
    CWnd* pHost = GetHostWnd();
    if (bCreated && pHost != nullptr)
    {
        CRect rectClient;
        pHost->GetClientRect(rectClient);
        // The message is posted, not sent, so the host lays itself out again only after this
        // layout has finished. It carries the host's present size.
        pHost->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rectClient.Width(), rectClient.Height()));
        pHost->InvalidateRect(m_rectCaption);
    }
    RepaintWithChildren(m_pWnd);
}

void CZUVIRibbonBackstageViewItemForm::OnDraw(CDC* pDC)
{
    // Only the band is drawn here, since the body is a window that paints itself. Without a band
    // there is nothing to do.
    if (m_rectCaption.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    pTheme->OnFillPanelBackground(pDC, m_pWnd, m_rectCaption);
    CZUVIObjectSelector font(*pDC, ZUVIGlobalData.bigLightFont.GetSafeHandle());
    CZUVITextColorSelector color(*pDC, pTheme->GetBackstageTextColor());
    CZUVIBkModeSelector transparent(*pDC, TRANSPARENT);
    CRect rectText = m_rectCaption;
    rectText.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(10), 0);
    // The override is set on the outgoing page during an animated change, so the band already
    // names the page that is sliding in.
    const CString text = m_strCaptionOverride.IsEmpty() ? GetText() : m_strCaptionOverride;
    pDC->DrawText(text, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

BOOL CZUVIRibbonBackstageViewItemForm::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    data.name = GetText().IsEmpty() ? CString(L"Ribbon Backstage View") : GetText();
    data.role = ROLE_SYSTEM_PANE;
    if (GetRect().IsRectEmpty())
    {
        // A hidden page reports no location, because its rectangle is empty.
        data.state = STATE_SYSTEM_INVISIBLE;
        return TRUE;
    }
    data.state = STATE_SYSTEM_READONLY;
    // The rectangle is in the host's client coordinates and is turned into screen coordinates
    // below, which accessibility clients expect.
    data.location = GetRect();
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->ClientToScreen(&data.location);
    return TRUE;
}

// --- the panel --------------------------------------------------------------------------------------

CZUVIRibbonBackstageViewPanel::CZUVIRibbonBackstageViewPanel()
{
    SetBackstage(TRUE);
}

CZUVIBaseRibbonElement* CZUVIRibbonBackstageViewPanel::PageOf(const CZUVIBaseRibbonElement* pCommand)
{
    // Null also comes back for a command whose default subitem is no form, so the callers use this
    // as the test for having a page. Property sheet items pass, as they derive from the form.
    if (pCommand == nullptr)
        return nullptr;
    CZUVIBaseRibbonElement* pPage = pCommand->GetDefaultSubItem();
    return pPage != nullptr && pPage->IsKindOf(RUNTIME_CLASS(CZUVIRibbonBackstageViewItemForm)) ? pPage : nullptr;
}

void CZUVIRibbonBackstageViewPanel::CopyFrom(const CZUVIRibbonPanel& src)
{
    CZUVIRibbonMainPanel::CopyFrom(src);
    // The selection is not taken over here: it points to an element of the source panel, and
    // Reposition picks one for a panel that has none.
    if (const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewPanel, const_cast<CZUVIRibbonPanel*>(&src)))
        m_bPageCaptions = pSource->m_bPageCaptions;
}

CZUVIRibbonBar* CZUVIRibbonBackstageViewPanel::GetRibbonBarOfButton() const
{
    return GetMainButton() != nullptr ? GetMainButton()->GetParentRibbonBar() : nullptr;
}

void CZUVIRibbonBackstageViewPanel::CheckOnly(CZUVIBaseRibbonElement* pCommand)
{
    // Commands without a page are skipped, so their own check marks stay as they are.
    for (int i = 0; i < GetCount(); ++i)
        if (PageOf(GetElement(i)) != nullptr)
            GetElement(i)->SetChecked(GetElement(i) == pCommand);
}

void CZUVIRibbonBackstageViewPanel::SelectFirstCommand()
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pCommand = GetElement(i);
        // If no command qualifies, m_pSelected stays null and RepositionPage finds no page to
        // place.
        if (!pCommand->IsDisabled() && PageOf(pCommand) != nullptr && !pCommand->IsHidden())
        {
            // The member is set directly, not through SelectView, because Reposition is running
            // and goes on to lay the page out itself.
            m_pSelected = pCommand;
            CheckOnly(pCommand);
            // The first command takes the focus only if no element is highlighted yet.
            if (GetHighlighted() == nullptr)
                SetFocusedElement(pCommand);
            return;
        }
    }
}

void CZUVIRibbonBackstageViewPanel::Reposition(CDC* pDC, const CRect& rect)
{
    CZUVIRibbonMainPanel::Reposition(pDC, rect);
    if (m_pSelected == nullptr && !IsMeasuring())
        SelectFirstCommand();
    // The page lies right of the commands and moves up with the scroll position. For a panel at
    // (0, 100, 1000, 700), commands ending at 200 and a scroll of 50, its left is 200 and its top
    // 50.
    m_rectPage = rect;
    m_rectPage.left = m_rectCommands.right;
    m_rectPage.top -= GetScrollPos();
    // Measuring must stop here, since the steps below move scroll bars and may create a page
    // window.
    if (IsMeasuring())
        return;
    // The size is remembered because a page's first layout may create its window and change
    // m_sizePage. The bars were then set from the old size and need a second round. Inside
    // AdjustScrollBars that round is left out, as the outer call is still at work.
    const CSize sizeBefore = m_sizePage;
    AdjustScrollBars();
    RepositionPage();
    // A page laid out the first time is measured only now, and may need the bars.
    if (m_sizePage != sizeBefore && !m_bAdjustingScrollBars)
    {
        AdjustScrollBars();
        RepositionPage();
    }
}

void CZUVIRibbonBackstageViewPanel::OnDraw(CDC* pDC)
{
    CZUVIRibbonMainPanel::OnDraw(pDC);
    if (IsTransitionRunning())
    {
        // The background is laid under the sliding pictures first, as both page windows are hidden
        // meanwhile.
        CZUVIVisualManager::GetCurrentManager()->OnFillPanelBackground(pDC, GetParentMenuBar(), GetTransitionRect());
        DrawTransition(pDC);
    }
    // The corner where the two bars meet belongs to neither of them, so the panel fills it.
    if (!m_rectCorner.IsRectEmpty())
        pDC->FillSolidRect(m_rectCorner, ZUVIGlobalData.buttonLightColor);
}

BOOL CZUVIRibbonBackstageViewPanel::PlaceScrollBar(CZUVIScrollBar* pScrollBar, BOOL bNeeded, const CRect& rectBar,
                                                   int nContent, int nPage)
{
    if (pScrollBar == nullptr || pScrollBar->GetSafeHwnd() == nullptr)
        return FALSE;
    if (!bNeeded)
    {
        pScrollBar->ShowWindow(SW_HIDE);
        // A bar that is not needed goes back to 0, in step with the panel's own position, which
        // the caller also resets.
        pScrollBar->SetScrollPos(0, FALSE);
        return FALSE;
    }
    pScrollBar->SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
    // The thumb stands for the visible part: with content of 900 and a page of 600 it covers two
    // thirds of the track. A negative page is raised to 0, because the field is unsigned.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, nContent, UINT(std::max(nPage, 0)), 0, 0};
    pScrollBar->SetScrollInfo(&info, TRUE);
    pScrollBar->ShowWindow(SW_SHOWNA);
    pScrollBar->RedrawWindow();
    return TRUE;
}

void CZUVIRibbonBackstageViewPanel::AdjustScrollBars()
{
    // The Reposition call further down comes back to this method. The flag turns that inner call
    // away, which would otherwise recurse.
    if (m_bAdjustingScrollBars)
        return;
    m_bAdjustingScrollBars = TRUE;
    // The old positions are kept both as the values to clamp and to find out at the end whether
    // anything moved.
    const int nOldPos = GetScrollPos();
    const int nOldPosH = GetScrollPosH();
    const CRect rect = GetRect();
    m_rectCorner.SetRectEmpty();
    // Both edges start from the whole panel again, so the widths taken off below do not add up
    // over repeated calls.
    m_rectPage.right = rect.right;
    m_rectPage.bottom = rect.bottom;
    // The width is a sum, the height a maximum, because commands and page stand side by side. A
    // page 900 wide with commands 200 wide makes 1100, which needs a horizontal bar in a panel of
    // 1000.
    const int nContentWidth = m_sizePage.cx + m_rectCommands.Width();
    const int nContentHeight = std::max(GetContentHeight(), int(m_sizePage.cy));
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL);
    const int cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    CZUVIScrollBar* pScrollBarV = GetScrollBarV();
    CZUVIScrollBar* pScrollBarH = GetScrollBarH();
    // The horizontal bar is decided first, because the vertical one has to end above it.
    const BOOL bNeedsH =
        pScrollBarH != nullptr && pScrollBarH->GetSafeHwnd() != nullptr && nContentWidth > rect.Width();

    const BOOL bShowsV =
        PlaceScrollBar(pScrollBarV, nContentHeight > rect.Height(),
                       CRect(rect.right - cxBar, rect.top, rect.right, rect.bottom - (bNeedsH ? cyBar : 0)),
                       nContentHeight, rect.Height());
    if (bShowsV)
    {
        m_rectPage.right -= cxBar;
        // Content that shrank can leave the old position too far down. With content of 900 in a
        // height of 600 the limit is 300, so an old position of 350 becomes 300.
        SetScrollPos(std::clamp(nOldPos, 0, std::max(0, nContentHeight - rect.Height())));
        pScrollBarV->SetScrollPos(GetScrollPos());
    }
    else
        SetScrollPos(0);

    const BOOL bShowsH = PlaceScrollBar(
        pScrollBarH, bNeedsH, CRect(rect.left, rect.bottom - cyBar, rect.right - (bShowsV ? cxBar : 0), rect.bottom),
        nContentWidth, rect.Width());
    if (bShowsH)
    {
        m_rectPage.bottom -= cyBar;
        // The same limit holds sideways: content of 1100 in a width of 1000 allows positions from
        // 0 to 100.
        SetScrollPosH(std::clamp(nOldPosH, 0, std::max(0, nContentWidth - rect.Width())));
        pScrollBarH->SetScrollPos(GetScrollPosH());
    }
    else
        SetScrollPosH(0);

    if (bShowsV && bShowsH)
        m_rectCorner = CRect(rect.right - cxBar - 1, rect.bottom - cyBar - 1, rect.right, rect.bottom);

    CZUVIRibbonBar* pBar = GetRibbonBarOfButton();
    // The elements were placed with the old offsets. If clamping or a vanished bar changed one,
    // they are placed again with the new ones.
    if ((GetScrollPos() != nOldPos || GetScrollPosH() != nOldPosH) && pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
    {
        {
            // The block releases the bar's DC before the host is redrawn.
            CClientDC dc(pBar);
            CZUVIObjectSelector font(dc, HFONT(pBar->SendMessage(WM_GETFONT)));
            Reposition(&dc, rect);
        }
        if (CWnd* pHost = GetParentMenuBar(); pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
            pHost->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        // The bar's band is told the sideways offset, so that it can follow the content.
        pBar->SetBackstageBandOffset(GetScrollPosH());
    }
    if (pBar != nullptr)
        pBar->SetBackstageFrameValue(bShowsH);
    // Nothing between setting and clearing the flag returns early; a new early return would have
    // to clear it, or the bars would stop being adjusted.
    m_bAdjustingScrollBars = FALSE;
}

void CZUVIRibbonBackstageViewPanel::ApplyPageCaption(CZUVIBaseRibbonElement* pPage, const CZUVIRibbonBar& bar) const
{
    if (!bar.IsBackstagePageCaptions())
    {
        // With captions switched off the title is emptied, which also makes IsCaptionShown refuse
        // a band when no animation is set.
        pPage->SetText(L"");
        return;
    }
    // A title the page already has is kept; only an empty one is filled from the command.
    if (!pPage->GetText().IsEmpty() || m_pSelected == nullptr)
        return;
    CString strText = m_pSelected->GetText();
    // The band is drawn with DT_NOPREFIX, which would print the ampersand of a command text such
    // as &Open.
    ZUVIGlobalUtils.StripMnemonicMarks(strText);
    pPage->SetText(strText);
}

void CZUVIRibbonBackstageViewPanel::RepositionPage()
{
    // While a change is pending, the incoming page is the one to lay out; the outgoing one keeps
    // its place.
    CZUVIBaseRibbonElement* pPage = PageOf(m_pPending != nullptr ? m_pPending : m_pSelected);
    CZUVIRibbonBar* pBar = GetRibbonBarOfButton();
    if (pPage == nullptr || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    pPage->SetRect(m_rectPage);
    // The title has to be settled before OnAfterChangeRect, which may decide by it whether the
    // body starts below a caption band.
    ApplyPageCaption(pPage, *pBar);
    CClientDC dc(pBar);
    CZUVIObjectSelector font(dc, HFONT(pBar->SendMessage(WM_GETFONT)));
    pPage->OnAfterChangeRect(&dc);
    // The size is read after the layout, because the window it depends on may have been created
    // only there.
    m_sizePage = pPage->GetSize(&dc);
    if (const auto* pSheetPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemPropertySheet, pPage))
        m_sizePage.cy += pSheetPage->GetPageHeaderHeight();
    if (m_pPending != nullptr)
        pPage->Redraw();
}

void CZUVIRibbonBackstageViewPanel::SelectView(CZUVIBaseRibbonElement* pCommand)
{
    m_pPending = nullptr;
    // Choosing the command already shown ends here as well, so its page is not laid out again.
    if (pCommand == nullptr || pCommand->IsDisabled() || pCommand == m_pSelected || PageOf(pCommand) == nullptr)
        return;
    BOOL bTried = FALSE;
    if (m_pSelected != nullptr)
    {
        if (const CZUVIRibbonBar* pBar = GetRibbonBarOfButton())
        {
            // The ribbon's settings are taken over at each change, so a new choice applies from
            // the next one. IsCaptionShown reads the same effect value.
            m_nPageTransitionEffect = pBar->GetBackstageTransitionEffect();
            m_nPageTransitionTime = pBar->GetBackstageTransitionTime();
        }
        // Only a mouse press sets m_bClicked, so a page chosen by key is swapped at once. High
        // contrast mode also goes without the animation.
        bTried = m_bClicked && m_nPageTransitionEffect != EffectNone && !ZUVIGlobalData.IsHighContrastMode();
        if (bTried)
        {
            m_bClicked = FALSE;
            // On success the rest waits for OnPageTransitionFinished, and m_pSelected still names
            // the old command until then. On failure the direct swap below takes over.
            if (StartPageChange(pCommand))
                return;
        }
    }
    // The old page is hidden while m_pSelected still points to its command; after the assignment
    // it could no longer be found.
    HideSelectedPage();
    m_pSelected = pCommand;
    pCommand->SetChecked(TRUE);
    LayOutSelectedPage();
    pCommand->Redraw();
    auto* pPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, PageOf(pCommand));
    CWnd* pHost = GetParentMenuBar();
    if (!bTried && m_bPageCaptions && pPage != nullptr && pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->InvalidateRect(pPage->GetCaptionRect());
}

void CZUVIRibbonBackstageViewPanel::HideSelectedPage()
{
    CZUVIBaseRibbonElement* pOldPage = PageOf(m_pSelected);
    // A null selection also ends here, since PageOf returns null for it, so m_pSelected can be
    // used below.
    if (pOldPage == nullptr)
        return;
    // An empty rectangle makes the form hide its window but keep it, so returning to the page does
    // not create it anew.
    pOldPage->SetRect(CRect());
    pOldPage->OnAfterChangeRect(nullptr);
    m_pSelected->SetChecked(FALSE);
    m_pSelected->Redraw();
}

void CZUVIRibbonBackstageViewPanel::LayOutSelectedPage()
{
    CWnd* pHost = GetParentMenuBar();
    const BOOL bHost = pHost != nullptr && pHost->GetSafeHwnd() != nullptr;
    // Drawing is off while the page is placed, so the steps in between are not seen.
    if (bHost)
        pHost->SendMessage(WM_SETREDRAW, FALSE);
    // The first pass creates and measures the page, the bars are set from that size, and the
    // second pass fits the page into the space they leave.
    RepositionPage();
    AdjustScrollBars();
    RepositionPage();
    if (bHost)
    {
        pHost->SendMessage(WM_SETREDRAW, TRUE);
        // Turning drawing on again repaints nothing by itself, so the host and its children are
        // redrawn here.
        RepaintWithChildren(pHost);
    }
}

BOOL CZUVIRibbonBackstageViewPanel::StartPageChange(CZUVIBaseRibbonElement* pCommand)
{
    auto* pOldPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, PageOf(m_pSelected));
    auto* pNewPage = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, PageOf(pCommand));
    CWnd* pHost = GetParentMenuBar();
    if (pOldPage == nullptr || pNewPage == nullptr || pOldPage->GetPageWnd() == nullptr || pHost == nullptr ||
        pHost->GetSafeHwnd() == nullptr)
        return FALSE;
    // The animation needs both windows, so a page not yet opened gets its window now. If that
    // fails, nothing has changed and the caller goes on with a direct swap.
    if (pNewPage->GetPageWnd() == nullptr && pNewPage->CreateFormWnd() == nullptr)
        return FALSE;
    pHost->SendMessage(WM_SETREDRAW, FALSE);
    // The pending command must be set before RepositionPage, which would otherwise lay out the old
    // page again.
    m_pPending = pCommand;
    RepositionPage();
    CWnd* pFrom = pOldPage->GetPageWnd();
    CWnd* pTo = pNewPage->GetPageWnd();
    // RepositionPage has just shown the new window. Both are hidden, because the transition draws
    // the change in the panel.
    pFrom->ShowWindow(SW_HIDE);
    pTo->ShowWindow(SW_HIDE);
    m_clrFillFrame = CZUVIVisualManager::GetCurrentManager()->IsDialogBackgroundWhite()
                         ? RGB(255, 255, 255)
                         : ZUVIGlobalData.buttonFaceColor;
    pCommand->SetChecked(TRUE);
    m_pSelected->SetChecked(FALSE);
    // The direction follows the command column: going from a command at top 120 to one at 40 is
    // backward.
    const BOOL bBackward = m_pSelected->GetRect().top > pCommand->GetRect().top;
    // The transition switches the host's drawing on again once it has its snapshots.
    if (StartPageTransition(pHost->GetSafeHwnd(), pFrom->GetSafeHwnd(), pTo->GetSafeHwnd(), bBackward, CSize(0, 0),
                            CSize(GetRect().Width(), 0)))
    {
        m_pSelected->Redraw();
        if (m_bPageCaptions)
        {
            // The old page's band stays on screen during the slide and takes the new title at
            // once.
            pOldPage->SetCaptionTextOverride(pNewPage->GetText());
            pHost->InvalidateRect(pOldPage->GetCaptionRect());
        }
        return TRUE;
    }
    // The pending command is dropped and drawing restored. The check marks may stay as set, since
    // the direct swap in SelectView ends with the same ones.
    m_pPending = nullptr;
    pHost->SendMessage(WM_SETREDRAW, TRUE);
    return FALSE;
}

void CZUVIRibbonBackstageViewPanel::OnPageTransitionFinished()
{
    // With nothing pending the call does nothing, so it can follow a StopTransition that may have
    // finished the change already.
    if (m_pPending == nullptr)
        return;
    // The old page goes while m_pSelected still names it; its caption override is cleared on the
    // way. m_pPending is emptied last and until then names the same command as m_pSelected, so the
    // layout picks the right page either way.
    HideSelectedPage();
    m_pSelected = m_pPending;
    LayOutSelectedPage();
    m_pSelected->Redraw();
    m_pPending = nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonBackstageViewPanel::MouseButtonDown(CPoint point)
{
    CZUVIBaseRibbonElement* pElement = CZUVIRibbonMainPanel::MouseButtonDown(point);
    if (pElement == nullptr || pElement->IsDisabled())
        return nullptr;
    if (!IsTransitionRunning())
    {
        // Tells SelectView that this selection came from a click and may be animated.
        m_bClicked = TRUE;
    }
    else
    {
        // The running change ends first; the press counts where the element stands afterwards.
        StopTransition(TRUE);
        OnPageTransitionFinished();
        // Finishing the change lays out the page and bars and may scroll the commands, so the
        // element can have moved from under the pointer. m_bClicked is not set on this path, so
        // the new page is swapped without an animation.
        if (!pElement->GetRect().PtInRect(point))
            return nullptr;
    }
    SelectView(pElement);
    return pElement;
}

BOOL CZUVIRibbonBackstageViewPanel::OnKey(UINT nChar)
{
    // Keys are swallowed while pages slide, so the selection cannot change under a running
    // transition.
    if (IsTransitionRunning())
        return TRUE;
    CZUVIBaseRibbonElement* pHighlighted = GetHighlighted();
    // Right and Tab move the focus from the command into its page. If the highlighted command has
    // no page window, the key goes on to the base handling.
    if (nChar == VK_RIGHT || nChar == VK_TAB)
    {
        CZUVIBaseRibbonElement* pPage = PageOf(pHighlighted);
        auto* pForm = DYNAMIC_DOWNCAST(CZUVIRibbonBackstageViewItemForm, pPage);
        if (pForm != nullptr && pForm->GetPageWnd() != nullptr && pForm->GetPageWnd()->GetSafeHwnd() != nullptr)
        {
            pForm->GetPageWnd()->SetFocus();
            return FALSE;
        }
    }
    if (!CZUVIRibbonMainPanel::OnKey(nChar))
        return FALSE;
    // Home, Up and Down only move the highlight, so walking through the commands does not open
    // each page. Another key that the base has handled selects the highlighted command; SelectView
    // ignores null, disabled commands and those without a page.
    if (nChar != VK_HOME && nChar != VK_UP && nChar != VK_DOWN)
        SelectView(GetHighlighted());
    // The focus returns to the host, so that the next key reaches the command column and not a
    // page.
    if (CWnd* pHost = GetParentMenuBar(); pHost != nullptr && pHost->GetSafeHwnd() != nullptr)
        pHost->SetFocus();
    return TRUE;
}
