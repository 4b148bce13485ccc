/*
 * Keeps the row of document tabs in the ribbon caption and links it to the MDI client area. Tabs,
 * new-tab button and documents button share one item list in that order, so a tab's index is also
 * its item index and the two buttons are found from the end. The checked mark on a tab records
 * which document is active. Activation moves that mark first and then shows the child window.
 * Layout rebuilds the tab rectangles and the documents list together, and an empty rectangle
 * afterwards means that the tab did not fit.
 */
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/frames/mdi/ZUVIMainClientAreaWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionMDITabs, CZUVIRibbonButtonsGroup)

namespace ribbon_caption_mdi_tabs
{
// The colour in the glyph bitmap that BuildCloseGlyphs replaces; the dark and light colours below
// are two of its replacements.
constexpr COLORREF kCloseGlyphKey = RGB(0x52, 0x6F, 0x99);
constexpr COLORREF kCloseGlyphDark = RGB(0x20, 0x20, 0x20);
constexpr COLORREF kCloseGlyphLight = RGB(0xF5, 0xF5, 0xF5);
}  // namespace ribbon_caption_mdi_tabs

using namespace ribbon_caption_mdi_tabs;

// The width is scaled when the options are constructed, so it is held in device pixels and is not
// to be scaled again.
CZUVIRibbonCaptionMDITabsOptions::CZUVIRibbonCaptionMDITabsOptions() : nMaxTabWidth(ZUVIGlobalUtils.ScaleForDpi(200)) {}

CZUVIRibbonCaptionMDITabs::CZUVIRibbonCaptionMDITabs(const CZUVIRibbonCaptionMDITabsOptions* pOptions)
{
    // The options must be in place before the two calls below: CreateButtons picks the documents
    // tooltip from them and BuildCloseGlyphs takes the hot and pressed colours.
    if (pOptions != nullptr)
        m_options = *pOptions;
    CreateButtons();
    BuildCloseGlyphs();
}

CZUVIRibbonCaptionMDITabs::~CZUVIRibbonCaptionMDITabs()
{
    // Detaches the row from the client area, so that it is not left with a pointer to a destroyed
    // object.
    if (m_pClientArea != nullptr)
        m_pClientArea->AttachRibbonCaptionTabs(nullptr);
}

// The order of the two AddButton calls matters: GetNewTabButton expects its button second from the
// end and GetDocumentsButton expects the last item.
void CZUVIRibbonCaptionMDITabs::CreateButtons()
{
    auto* pNewTab = new CZUVIRibbonCaptionMDINewTab;
    CString tip;
    tip.LoadString(IDS_ZUVI_EDITLIST_NEW);
    pNewTab->SetToolTipText(tip);
    AddButton(pNewTab);
    AddButton(new CZUVIRibbonCaptionMDIDocumentsButton);
    UpdateDocumentsToolTip();
}

void CZUVIRibbonCaptionMDITabs::BuildCloseGlyphs()
{
    // The rich bitmap needs both the alpha setting and more than 15 bits per pixel; otherwise the
    // plain one is loaded.
    const BOOL bRich = ZUVIGlobalData.allowAlphaImageSets && ZUVIGlobalData.bitsPerPixel > 15;
    // A colour's position here is also its glyph's index in m_closeGlyphs: 0 dark, 1 light, 2 hot,
    // 3 pressed.
    const COLORREF colors[4] = {kCloseGlyphDark, kCloseGlyphLight, m_options.clrCloseHot, m_options.clrClosePressed};
    for (int i = 0; i < 4; ++i)
    {
        CZUVIToolBarImages& glyph = m_closeGlyphs[i];
        // SetOptions can run this again, so the old images go first. If loading then fails, this
        // glyph stays empty and the loop goes on with the others.
        glyph.Clear();
        if (!glyph.Load(bRich ? IDB_ZUVI_EDIT_CLEAR_RICH : IDB_ZUVI_EDIT_CLEAR))
            continue;
        glyph.SetSingleImage(FALSE);
        ZUVIGlobalUtils.ScaleToolBarImagesForDpi(glyph);
        glyph.MapColor(kCloseGlyphKey, colors[i]);
    }
}

void CZUVIRibbonCaptionMDITabs::UpdateDocumentsToolTip()
{
    CZUVIRibbonCaptionMDIDocumentsButton* pDocuments = GetDocumentsButton();
    if (pDocuments == nullptr)
        return;
    CString tip;
    tip.LoadString(m_options.bCompleteDocumentsList ? IDS_ZUVI_TAB_ACTIVE_FILES : IDS_ZUVI_RIBBON_GALLERY_MORE);
    pDocuments->SetToolTipText(tip);
}

void CZUVIRibbonCaptionMDITabs::SetOptions(const CZUVIRibbonCaptionMDITabsOptions& options)
{
    // Compared before m_options is overwritten. Only these two colours can change a glyph, as the
    // dark and light ones are constants. The row is not laid out here, so options that affect
    // widths take effect at the next layout.
    const BOOL bGlyphsChanged =
        options.clrCloseHot != m_options.clrCloseHot || options.clrClosePressed != m_options.clrClosePressed;
    m_options = options;
    if (bGlyphsChanged)
        BuildCloseGlyphs();
    UpdateDocumentsToolTip();
}

// --- items ------------------------------------------------------------------------------------------

int CZUVIRibbonCaptionMDITabs::GetTabsNum() const
{
    // Leaves out the two trailing buttons: 5 items mean 3 tabs. The clamp covers a row whose
    // buttons are not yet added, where 0 - 2 would be negative.
    return std::max(0, GetCount() - 2);
}

// Answers null for -1, so the result of GetActiveTab or GetTabFromHwnd can be passed in unchecked.
// The upper bound keeps the two trailing buttons from being taken for tabs.
CZUVIRibbonCaptionMDITab* CZUVIRibbonCaptionMDITabs::GetTab(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetTabsNum())
        return nullptr;
    return DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDITab, GetButton(nIndex));
}

CZUVIRibbonCaptionMDINewTab* CZUVIRibbonCaptionMDITabs::GetNewTabButton() const
{
    return GetCount() >= 2 ? DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDINewTab, GetButton(GetCount() - 2)) : nullptr;
}

CZUVIRibbonCaptionMDIDocumentsButton* CZUVIRibbonCaptionMDITabs::GetDocumentsButton() const
{
    return GetCount() >= 1 ? DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDIDocumentsButton, GetButton(GetCount() - 1))
                           : nullptr;
}

void CZUVIRibbonCaptionMDITabs::InsertTab(CWnd* pChild, LPCTSTR lpszLabel, int nImage)
{
    // Inserting at the tab count puts the new tab after the last one and before the new-tab
    // button: with 3 tabs it takes index 3 and the new-tab button moves to 4.
    AddButton(new CZUVIRibbonCaptionMDITab(pChild, lpszLabel, nImage, GetParentRibbonBar()), GetTabsNum());
    m_bDragging = FALSE;
}

void CZUVIRibbonCaptionMDITabs::AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId, BOOL)
{
    InsertTab(pTabWnd, lpszTabLabel, int(uiImageId));
}

BOOL CZUVIRibbonCaptionMDITabs::RemoveTab(int nTab, BOOL bRecalcLayout)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr)
        return FALSE;
    // The bar must not keep the tab as its hot or pressed element once it is gone.
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    if (pBar != nullptr && (pBar->GetHotElement() == pTab || pBar->GetPressedElement() == pTab))
        pBar->Deactivate();
    // The documents button holds plain pointers to the tabs, so its list is emptied before the tab
    // is removed. PlaceTabs fills it again; without bRecalcLayout it stays empty until the next
    // layout.
    GetDocumentsButton()->RemoveAllDocuments();
    RemoveButton(nTab);
    m_bDragging = FALSE;
    if (bRecalcLayout)
        RecalcBarLayout();
    return TRUE;
}

// The tab ends up at index nTo in either direction: with A B C D, moving 3 to 0 gives D A B C and
// moving 0 to 2 gives B C A D. Only the order changes, so the caller must lay the row out to
// refresh the rectangles.
void CZUVIRibbonCaptionMDITabs::MoveTabTo(int nFrom, int nTo)
{
    if (nFrom == nTo || GetTab(nFrom) == nullptr || GetTab(nTo) == nullptr)
        return;
    CZUVIBaseRibbonElement* pTab = m_items[size_t(nFrom)];
    m_items.erase(m_items.begin() + nFrom);
    m_items.insert(m_items.begin() + nTo, pTab);
}

void CZUVIRibbonCaptionMDITabs::RecalcBarLayout()
{
    if (CZUVIRibbonBar* pBar = GetParentRibbonBar(); pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        pBar->RecalcLayout();
}

int CZUVIRibbonCaptionMDITabs::GetActiveTab() const
{
    for (int i = 0; i < GetTabsNum(); ++i)
        if (GetTab(i)->IsChecked())
            return i;
    return -1;
}

CWnd* CZUVIRibbonCaptionMDITabs::GetActiveWnd() const
{
    return GetTabWndNoWrapper(GetActiveTab());
}

CWnd* CZUVIRibbonCaptionMDITabs::GetTabWndNoWrapper(int nTab) const
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    // CWnd::FromHandle may return a temporary object, so callers must not store the pointer for
    // later messages.
    return pTab != nullptr && pTab->GetChildHwnd() != nullptr ? CWnd::FromHandle(pTab->GetChildHwnd()) : nullptr;
}

BOOL CZUVIRibbonCaptionMDITabs::GetTabRect(int nTab, CRect& rect) const
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    // The rectangle is written even on failure, as an empty one. TRUE only means that the tab
    // exists: one that did not fit also has an empty rectangle.
    rect = pTab != nullptr ? pTab->GetRect() : CRect();
    return pTab != nullptr;
}

BOOL CZUVIRibbonCaptionMDITabs::GetTabLabel(int nTab, CString& label) const
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr)
        return FALSE;
    label = pTab->GetText();
    return TRUE;
}

BOOL CZUVIRibbonCaptionMDITabs::SetTabLabel(int nTab, const CString& label)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr)
        return FALSE;
    // The label can change the tab's width, but no layout is started here; that is left to the
    // caller.
    pTab->SetText(label);
    m_bDragging = FALSE;
    return TRUE;
}

UINT CZUVIRibbonCaptionMDITabs::GetTabIcon(int nTab) const
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    return pTab != nullptr ? UINT(pTab->GetImageIndex(FALSE)) : UINT(-1);
}

BOOL CZUVIRibbonCaptionMDITabs::SetTabIcon(int nTab, UINT uiIcon)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr)
        return FALSE;
    pTab->SetImageIndex(int(uiIcon), FALSE);
    return TRUE;
}

int CZUVIRibbonCaptionMDITabs::GetTabFromHwnd(HWND hWnd) const
{
    for (int i = 0; i < GetTabsNum(); ++i)
        if (GetTab(i)->GetChildHwnd() == hWnd)
            return i;
    return -1;
}

BOOL CZUVIRibbonCaptionMDITabs::SetImageList(HIMAGELIST hImageList)
{
    CImageList* pList = CImageList::FromHandle(hImageList);
    // The old images are dropped before the new list is tried, so a failed call leaves the row
    // without images.
    GetImages().Clear();
    return pList != nullptr && GetImages().CreateFromImageList(*pList);
}

BOOL CZUVIRibbonCaptionMDITabs::ClearImageList()
{
    GetImages().Clear();
    return TRUE;
}

// Brings a tab that did not fit to the front, where layout places it first. Tab 0 is refused, as
// it cannot move further forward. Success may shift indexes: showing tab 4 makes it tab 0 and
// turns 0 to 3 into 1 to 4, so look tabs up again afterwards.
BOOL CZUVIRibbonCaptionMDITabs::EnsureVisible(int nTab)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr)
        return FALSE;
    if (!pTab->GetRect().IsRectEmpty())
        return TRUE;
    if (nTab == 0)
        return FALSE;
    MoveTabTo(nTab, 0);
    RecalcBarLayout();
    return TRUE;
}

BOOL CZUVIRibbonCaptionMDITabs::StartTabAnimation(int nTab, BOOL bRedraw)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr || GetTabImageCount() == 0 || !pTab->StartIconAnimation(m_nAnimationPeriod))
        return FALSE;
    if (bRedraw)
        Redraw();
    return TRUE;
}

void CZUVIRibbonCaptionMDITabs::StopTabAnimation(int nTab, BOOL bRedraw)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    // A negative frame marks a tab that is not animated.
    if (pTab == nullptr || pTab->GetAnimationFrame() < 0)
        return;
    pTab->StopIconAnimation();
    if (bRedraw)
        Redraw();
}

BOOL CZUVIRibbonCaptionMDITabs::IsTabAnimated(int nTab) const
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    return pTab != nullptr && pTab->GetAnimationFrame() >= 0;
}

// --- activation -------------------------------------------------------------------------------------

BOOL CZUVIRibbonCaptionMDITabs::SetActiveTab(int nTab)
{
    if (m_pClientArea == nullptr)
        return FALSE;
    m_bDragging = FALSE;
    for (int i = 0; i < GetTabsNum(); ++i)
        GetTab(i)->SetPressed(FALSE);
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    if (pTab == nullptr)
        return FALSE;
    // The mark is set before the child is activated, so a nested call for the same tab during
    // activation ends here.
    if (pTab->IsChecked())
        return TRUE;
    pTab->SetChecked(TRUE);
    // Decides whether ShowActiveChild also activates the child: it does so only when the mark was
    // taken from another tab.
    BOOL bOtherWasActive = FALSE;
    for (int i = 0; i < GetTabsNum(); ++i)
        if (i != nTab && GetTab(i)->IsChecked())
        {
            GetTab(i)->SetChecked(FALSE);
            bOtherWasActive = TRUE;
        }
    // A new tab is only marked: the client area is activating its child already.
    if (!pTab->IsLaidOut())
        return TRUE;
    if (pTab->GetChildHwnd() == nullptr || !::IsWindow(pTab->GetChildHwnd()))
        return FALSE;
    ShowActiveChild(nTab, bOtherWasActive);
    return TRUE;
}

void CZUVIRibbonCaptionMDITabs::ShowActiveChild(int nTab, BOOL bActivateChild)
{
    CZUVIRibbonCaptionMDITab* pTab = GetTab(nTab);
    const HWND hChild = pTab->GetChildHwnd();
    // Painting is held back while the children change places, which matters only with more than
    // one tab. The same flag must guard the block at the end, or the client area would stay
    // frozen.
    const BOOL bFreeze = GetTabsNum() > 1 && m_pClientArea->GetSafeHwnd() != nullptr;
    if (bFreeze)
        m_pClientArea->SendMessage(WM_SETREDRAW, FALSE);
    ::ShowWindow(hChild, SW_SHOW);
    ::BringWindowToTop(hChild);
    // The index is looked up again from the handle, because showing and raising the window sends
    // messages whose handlers may reorder the tabs.
    EnsureVisible(GetTabFromHwnd(hChild));
    Redraw();
    if (bActivateChild)
    {
        // WM_MDIACTIVATE applies to MDI child windows; a child of another class just gets the
        // focus.
        if (CWnd::FromHandle(hChild)->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
            m_pClientArea->SendMessage(WM_MDIACTIVATE, WPARAM(hChild));
        else
            ::SetFocus(hChild);
    }
    if (bFreeze)
    {
        m_pClientArea->SendMessage(WM_SETREDRAW, TRUE);
        // Turning redraw back on does not repaint by itself, so the area and its children are
        // invalidated and updated at once.
        m_pClientArea->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

// --- layout -----------------------------------------------------------------------------------------

CZUVIBaseRibbonElement* CZUVIRibbonCaptionMDITabs::HitTest(CPoint point)
{
    CZUVIBaseRibbonElement* pHit = CZUVIRibbonButtonsGroup::HitTest(point);
    const CZUVIRibbonBar* pBar = GetParentRibbonBar();
    const auto* pTab = DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDITab, pHit);
    // Over the close button a tooltip query finds nothing, so the tab's own tooltip does not
    // appear there. Other hit tests still get the tab.
    if (pTab != nullptr && pBar != nullptr && pBar->IsHitTestingForToolTip() && pTab->GetCloseRect().PtInRect(point))
        return nullptr;
    return pHit;
}

CSize CZUVIRibbonCaptionMDITabs::GetRegularSize(CDC* pDC)
{
    CSize size = CZUVIRibbonButtonsGroup::GetRegularSize(pDC);
    int nContent = std::max(ZUVIGlobalData.textHeight, ZUVIGlobalUtils.ScaleForDpi(16));
    if (GetImages().GetCount() > 0)
        nContent = std::max(nContent, int(GetImages().GetImageSize().cy));
    // Without scaling, a text height of 15 gives a content of 16 and a row of at least 4 + 6 + 16
    // = 26; images 24 high raise that to 34.
    size.cy = std::max(int(size.cy), ZUVIGlobalUtils.ScaleForDpi(4) + 6 + nContent);
    return size;
}

// Places the tabs from left to right up to nLimit, leaving x just after the last one placed.
// Answers whether the checked tab was among those that did not fit.
BOOL CZUVIRibbonCaptionMDITabs::PlaceTabs(CDC* pDC, const CRect& rectArea, int nLimit, int nGap, int nHeight, int nMin,
                                          int& x)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    CZUVIRibbonCaptionMDIDocumentsButton* pDocuments = GetDocumentsButton();
    const int t = GetTabsNum();
    int nSum = 0;
    for (int i = 0; i < t; ++i)
        nSum += GetTab(i)->GetSize(pDC).cx;
    const int nAvailable = nLimit - rectArea.left;
    int nCap = 0;
    int nExtra = 0;
    // Tabs that are too wide together get a common cap, but not below nMin: 10 tabs of 100 in 300
    // pixels with a minimum of 40 are capped at 40, so 7 fit and 3 overflow. Otherwise the spare
    // room is shared out: 270 pixels of tabs in 300 give 3 tabs 10 extra each. Rounding down keeps
    // the total within the limit.
    if (t > 0 && nSum > nAvailable)
        nCap = std::max(nAvailable / t, nMin);
    else if (t > 0)
        nExtra = std::min(ZUVIGlobalUtils.ScaleForDpi(16), (nAvailable - nSum) / t);

    // One layout can run this twice, so the list starts empty each time to avoid listing a tab
    // twice.
    pDocuments->RemoveAllDocuments();
    x = rectArea.left;
    BOOL bCheckedOverflows = FALSE;
    CZUVIRibbonCaptionMDITab* pLastPlaced = nullptr;
    for (int i = 0; i < t; ++i)
    {
        CZUVIRibbonCaptionMDITab* pTab = GetTab(i);
        pTab->SetParentRibbonBar(pBar);
        // Set for overflowing tabs too. SetActiveTab uses it to tell a tab that has been through
        // layout from a newly inserted one.
        pTab->SetLaidOut(TRUE);
        pTab->SetTruncated(FALSE);
        pTab->SetLastVisible(FALSE);
        int nWidth = pTab->GetSize(pDC).cx + nExtra;
        pTab->SetExtraWidth(nExtra);
        // A tab narrower than the cap keeps its own width; only the wider ones are cut and marked
        // as truncated.
        if (nCap > 0 && nWidth > nCap)
        {
            nWidth = nCap;
            pTab->SetTruncated(TRUE);
            pTab->SetExtraWidth(0);
        }
        // x does not advance for a tab that does not fit, so a narrower one after it may still be
        // placed in the remaining room.
        if (x + nWidth > nLimit)
        {
            pTab->SetRect(CRect());
            pDocuments->AddDocument(pTab);
            bCheckedOverflows |= pTab->IsChecked();
            continue;
        }
        pTab->SetRect(CRect(x, rectArea.top + nGap, x + nWidth, rectArea.top + nGap + nHeight));
        if (m_options.bCompleteDocumentsList)
            pDocuments->AddDocument(pTab);
        pLastPlaced = pTab;
        x += nWidth;
    }
    if (pLastPlaced != nullptr)
        pLastPlaced->SetLastVisible(TRUE);
    return bCheckedOverflows;
}

void CZUVIRibbonCaptionMDITabs::OnAfterChangeRect(CDC* pDC)
{
    const int n = GetCount();
    if (n < 2)
        return;
    const CRect rect = GetRect();
    const int nGap = ZUVIGlobalUtils.ScaleForDpi(2);
    const int h = rect.Height() - nGap;
    // One and a half times the tab height: a row 26 high with a gap of 2 gives 24 and a minimum of
    // 36. It is also the width of the new-tab button.
    const int nMin = h * 3 / 2;
    // In a row too small for even one tab, all items get empty rectangles and so disappear.
    if (rect.Width() <= nMin || h <= ZUVIGlobalUtils.ScaleForDpi(10))
    {
        for (int i = 0; i < n; ++i)
        {
            GetButton(i)->SetRect(CRect());
            GetButton(i)->OnAfterChangeRect(pDC);
        }
        return;
    }
    CZUVIRibbonCaptionMDIDocumentsButton* pDocuments = GetDocumentsButton();
    CZUVIRibbonCaptionMDINewTab* pNewTab = GetNewTabButton();
    pDocuments->SetParentRibbonBar(GetParentRibbonBar());
    pNewTab->SetParentRibbonBar(GetParentRibbonBar());

    CRect rectArea = rect;
    rectArea.DeflateRect(ZUVIGlobalUtils.ScaleForDpi(4), 0);
    // Keeps room on the right for the buttons: for a row 26 high whose area ends at 796, the tabs
    // must stop at 796 - 1 - 52 - 36 = 707 when the new-tab button is shown.
    const int nLimit = rectArea.right - 1 - 2 * rect.Height() - (m_options.bNewTabButton ? nMin : 0);
    int x = rectArea.left;
    if (PlaceTabs(pDC, rectArea, nLimit, nGap, h, nMin, x))
    {
        // The active document always shows: its tab moves to the front.
        MoveTabTo(GetActiveTab(), 0);
        // Starts again from the left and replaces the rectangles and the documents list of the
        // first pass. The answer is ignored, as the active tab is already in front and another
        // move would change nothing.
        PlaceTabs(pDC, rectArea, nLimit, nGap, h, nMin, x);
    }
    pNewTab->SetRect(m_options.bNewTabButton ? CRect(x, rectArea.top + nGap, x + nMin, rectArea.bottom - 1) : CRect());
    x += nMin;
    // With the complete list the button appears as soon as there is a tab, otherwise only when
    // some tab did not fit.
    pDocuments->SetRect(pDocuments->GetDocumentCount() > 0
                            ? CRect(x, rectArea.top, x + rectArea.Height(), rectArea.bottom - 1)
                            : CRect());
    // Runs after the last PlaceTabs pass, so the items see their final rectangles.
    for (int i = 0; i < n; ++i)
        GetButton(i)->OnAfterChangeRect(pDC);
    OnCalcTextSize(pDC);
}
