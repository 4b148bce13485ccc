/*
 * Implements the document tabs shown in the ribbon caption, with the new-tab and documents buttons
 * beside them. The common base finds the owning row and its options, fills the face through the
 * theme and activates or closes a document by its window handle. A tab lays itself out while
 * drawing: OnDraw places the close button, and the mouse handlers later test against that
 * rectangle. The hot and pressed flags link the mouse handlers to the drawing, and closing is
 * posted to the child window rather than done directly.
 */
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITab.h"

#include "uilib/core/accessibility/ZUVIAccessibilityRecord.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/caption/ZUVIRibbonCaptionMDITabs.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionMDITabsButton, CZUVIRibbonButton)
IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionMDITab, CZUVIRibbonCaptionMDITabsButton)
IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionMDINewTab, CZUVIRibbonCaptionMDITabsButton)
IMPLEMENT_DYNAMIC(CZUVIRibbonCaptionMDIDocumentsButton, CZUVIRibbonCaptionMDITabsButton)

namespace ribbon_caption_mdi_tab
{
int Scaled(int nPixels)
{
    return ZUVIGlobalUtils.ScaleForDpi(nPixels);
}

// Whether any channel differs by more than the tolerance (a fraction of the full range).
BOOL AreColorsDifferent(COLORREF clr1, COLORREF clr2, double dTolerance)
{
    // A tolerance of 0.25 gives a limit of 63, so one channel has to differ by 64 or more.
    const int nLimit = int(dTolerance * 255);
    return std::abs(GetRValue(clr1) - GetRValue(clr2)) > nLimit ||
           std::abs(GetGValue(clr1) - GetGValue(clr2)) > nLimit || std::abs(GetBValue(clr1) - GetBValue(clr2)) > nLimit;
}

CZUVIMDIFrameWnd* MDIFrameOf(const CZUVIBaseRibbonElement& element)
{
    CZUVIRibbonBar* pBar = element.GetParentRibbonBar();
    // Null when the element has no bar or when the top-level frame is not an MDI frame of this
    // library, so callers must test it.
    return pBar != nullptr ? DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pBar->GetTopLevelFrame()) : nullptr;
}
}  // namespace ribbon_caption_mdi_tab

using namespace ribbon_caption_mdi_tab;

// --- the common base --------------------------------------------------------------------------------

CZUVIRibbonCaptionMDITabsButton::CZUVIRibbonCaptionMDITabsButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex)
    : CZUVIRibbonButton(nID, lpszText, nSmallImageIndex)
{
}

CZUVIRibbonCaptionMDITabs* CZUVIRibbonCaptionMDITabsButton::GetOwnerRow() const
{
    // Null while the button is not placed in a caption row, for instance before it has been added.
    return DYNAMIC_DOWNCAST(CZUVIRibbonCaptionMDITabs, GetParentGroup());
}

const CZUVIRibbonCaptionMDITabsOptions& CZUVIRibbonCaptionMDITabsButton::GetOptions() const
{
    // Static because a reference is returned: a button without a row still gets options that stay
    // valid.
    static const CZUVIRibbonCaptionMDITabsOptions defaults;
    const CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
    return pRow != nullptr ? pRow->GetOptions() : defaults;
}

CSize CZUVIRibbonCaptionMDITabsButton::GetCloseButtonSize(BOOL bCheck) const
{
    // With bCheck an element that has no close button gets a zero size. Without it the size is
    // returned regardless, which the new-tab button uses to scale its own glyph.
    if (bCheck && !HasCloseButton(TRUE))
        return CSize(0, 0);
    if (CZUVIVisualManager::GetCurrentManager()->IsRibbonCaptionMDITabsColored())
        return CSize(Scaled(10), Scaled(10));
    const int nSide = std::max(ZUVIGlobalData.textHeight, Scaled(16));
    return CSize(nSide, nSide);
}

COLORREF CZUVIRibbonCaptionMDITabsButton::GetTextColor() const
{
    const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->GetRibbonCaptionTextColor(GetParentRibbonBar());
    // The value -1 means that the theme names no colour, and black is used then.
    return clrText == COLORREF(-1) ? 0 : clrText;
}

COLORREF CZUVIRibbonCaptionMDITabsButton::FillFace(CDC* pDC, CZUVIRibbonCaptionMDITab* pTab)
{
    // One theme call both fills the face and gives the colour for what is drawn on it, so it has
    // to run before the text or glyph.
    const COLORREF clrText = CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCaptionMDIButtonText(pDC, pTab);
    return clrText == COLORREF(-1) ? GetTextColor() : clrText;
}

void CZUVIRibbonCaptionMDITabsButton::OnDraw(CDC* pDC)
{
    if (GetRect().IsRectEmpty())
        return;
    // The null tab tells the theme that this is not a document tab. Its last call comes after the
    // glyph and can paint over it.
    DrawGlyph(pDC, FillFace(pDC, nullptr));
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCaptionMDITab(pDC, nullptr);
}

void CZUVIRibbonCaptionMDITabsButton::ActivateTab()
{
    CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
    if (pRow != nullptr && GetChildHwnd() != nullptr)
        pRow->SetActiveTab(pRow->GetTabFromHwnd(GetChildHwnd()));
}

void CZUVIRibbonCaptionMDITabsButton::CloseTab(BOOL bCheck)
{
    // With bCheck set the close depends on the middle-click option; the close button passes FALSE
    // and skips that test.
    if (bCheck && !GetOptions().bMiddleClickClose)
        return;
    // Sent, not posted, so that any mouse capture or menu mode ends before the document starts to
    // close.
    if (CZUVIRibbonBar* pBar = GetParentRibbonBar(); pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        pBar->SendMessage(WM_CANCELMODE);
    // Posted because closing the child can destroy this tab, whose handler is still running. The
    // document may also refuse to close.
    if (::IsWindow(GetChildHwnd()))
        ::PostMessage(GetChildHwnd(), WM_CLOSE, 0, 0);
}

// --- a document tab ---------------------------------------------------------------------------------

CZUVIRibbonCaptionMDITab::CZUVIRibbonCaptionMDITab(CWnd* pChild, LPCTSTR lpszText, int nImage, CZUVIRibbonBar* pBar)
    : CZUVIRibbonCaptionMDITabsButton(0, lpszText, nImage),
      m_hChild(pChild != nullptr ? pChild->GetSafeHwnd() : nullptr)
{
    // The bar is set here because the tab needs it for colours and redrawing.
    SetParentRibbonBar(pBar);
    SetIntermediateMode(TRUE);
}

int CZUVIRibbonCaptionMDITab::Pad() const
{
    return Scaled(4);
}

BOOL CZUVIRibbonCaptionMDITab::HasCloseButton(BOOL bForLayout) const
{
    // Mode 0 has no button, 1 shows it on the checked tab, 2 and 3 also on the highlighted one,
    // and other values on every tab. For layout the space is reserved in all modes but 0, so a tab
    // keeps its width when the mouse enters or leaves.
    switch (GetOptions().nCloseButtonMode)
    {
    case 0:
        return FALSE;
    case 1:
        return bForLayout || IsChecked();
    case 2:
    case 3:
        return bForLayout || IsChecked() || IsHighlighted();
    default:
        return TRUE;
    }
}

CSize CZUVIRibbonCaptionMDITab::GetRegularSize(CDC* pDC)
{
    const int nPad = Pad();
    const CSize sizeText = pDC->GetTextExtent(GetText());
    int nWidth = sizeText.cx;
    CSize sizeImage(0, 0);
    if (GetImageIndex(FALSE) >= 0)
    {
        sizeImage = GetImageSize(RibbonImageSmall);
        nWidth += nPad + sizeImage.cx;
    }
    const int nHeight = std::max(sizeText.cy, sizeImage.cy) + nPad + 2 * GetMargins().cy;
    if (HasCloseButton(TRUE))
        nWidth += GetCloseButtonSize(FALSE).cx + 2 * nPad;
    // With a pad of 4, a text of 60, an image of 16 and a close button of 16, the width is 60 + 20
    // + 24 + 8 = 112.
    const int nNatural = nWidth + 2 * nPad;
    const int nMax = GetOptions().nMaxTabWidth;
    // A maximum under ten scaled pixels counts as no limit. Otherwise a maximum of 100 would cut
    // the 112 above to 100.
    return CSize(nMax >= Scaled(10) && nMax < nNatural ? nMax : nNatural, nHeight);
}

void CZUVIRibbonCaptionMDITab::ResetMode(BOOL)
{
    // A tab has one layout, so a reset returns it to the intermediate mode that the constructor
    // set.
    SetCompactMode(FALSE);
    SetIntermediateMode(TRUE);
}

CString CZUVIRibbonCaptionMDITab::GetToolTipText() const
{
    CString strText, strDescription;
    // A tip from the frame wins over the cut name.
    if (GetFrameToolTip(strText, strDescription))
        return strText;
    // A cut tab shows its whole name as its tip.
    return m_bTruncated ? GetText() : CString();
}

CString CZUVIRibbonCaptionMDITab::GetDescription() const
{
    CString strText, strDescription;
    return GetFrameToolTip(strText, strDescription) ? strDescription
                                                    : CZUVIRibbonCaptionMDITabsButton::GetDescription();
}

BOOL CZUVIRibbonCaptionMDITab::GetFrameToolTip(CString& strText, CString& strDescription) const
{
    const CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    // The frame is asked only if the row's option allows it and the bar has a window; on FALSE the
    // callers use their own texts.
    if (pRow == nullptr || !pRow->GetOptions().bToolTipsFromFrame || pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return FALSE;
    auto* pFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pBar->GetTopLevelFrame());
    return pFrame != nullptr &&
           pFrame->GetTabToolTip(CWnd::FromHandle(m_hChild), pRow->GetTabFromHwnd(m_hChild), strText, strDescription);
}

BOOL CZUVIRibbonCaptionMDITab::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIRibbonCaptionMDITabsButton::FillAccData(pHost, data);
    data.role = ROLE_SYSTEM_PAGETAB;
    return TRUE;
}

void CZUVIRibbonCaptionMDITab::PlaceCloseButton()
{
    // Cleared first, so a hidden button leaves no area that the mouse could still hit.
    m_rectClose.SetRectEmpty();
    const CRect rect = GetRect();
    const CSize sizeClose = GetCloseButtonSize(TRUE);
    // The button is left out when it would take half the tab or more: at a size of 16 the tab must
    // be at least 34 wide.
    if (!HasCloseButton(FALSE) || sizeClose.cx >= rect.Width() / 2)
        return;
    CRect rectInner = rect;
    rectInner.DeflateRect(Pad(), 0);
    m_rectClose = CRect(rectInner.right - sizeClose.cx, rect.top + (rect.Height() - sizeClose.cy) / 2, rectInner.right,
                        rect.top + (rect.Height() - sizeClose.cy) / 2 + sizeClose.cy);
}

void CZUVIRibbonCaptionMDITab::DrawImage(CDC* pDC, CRect& rectContent)
{
    if (GetImageIndex(FALSE) < 0)
        return;
    const CSize sizeImage = GetImageSize(RibbonImageSmall);
    const CRect rectImage(CPoint(rectContent.left, rectContent.top + (rectContent.Height() - sizeImage.cy) / 2),
                          sizeImage);
    // An image that does not fit is skipped, not cut.
    if (rectImage.right < rectContent.right)
    {
        CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
        // The animation frame replaces the document's icon while it runs, but not in the window
        // that shows a dragged tab.
        if (m_nAnimationFrame >= 0 && !m_bInDragWindow && pRow != nullptr)
            pRow->GetTabImages()->Draw(pDC, rectImage, m_nAnimationFrame);
        else
            CZUVIRibbonCaptionMDITabsButton::DrawImage(pDC, RibbonImageSmall, rectImage);
    }
    // Moves the caller's rectangle past the image, so the text starts after it. This happens even
    // if the image was skipped.
    rectContent.left = rectImage.right + Pad();
}

void CZUVIRibbonCaptionMDITab::DrawCloseGlyph(CDC* pDC, COLORREF clrText)
{
    CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
    if (m_rectClose.IsRectEmpty() || pRow == nullptr)
        return;
    const CZUVIRibbonCaptionMDITabsOptions& options = GetOptions();
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Glyph 0 goes with dark text and 1 with light text; 2 and 3 are the hot and the pressed
    // looks.
    int nStore = CZUVIDrawManager::IsDarkColor(clrText) ? 0 : 1;
    if (m_bCloseHot)
    {
        const COLORREF clrTab = pTheme->GetRibbonCaptionMDITabColor(this);
        // The hot glyph is used only where it stands out. On an unchecked tab whose colour is
        // close to the hot colour, the normal glyph stays.
        if (IsChecked() || clrTab == COLORREF(-1) || AreColorsDifferent(clrTab, options.clrCloseHot, 0.25))
            nStore = m_bClosePressed ? 3 : 2;
    }
    CZUVIToolBarImages& glyph = pRow->GetCloseGlyph(nStore);
    const CSize sizeClose = GetCloseButtonSize(TRUE);
    if (sizeClose.cx < m_rectClose.Width())
    {
        CRect rectGlyph;
        ZUVIGlobalUtils.AlignSizeInRect(rectGlyph, m_rectClose, sizeClose, 2, 1);
        glyph.Draw(pDC, rectGlyph, 0, 3, 3);
        return;
    }
    glyph.Draw(pDC, m_rectClose, 0, 1, 1);
}

void CZUVIRibbonCaptionMDITab::OnDraw(CDC* pDC)
{
    const CRect rect = GetRect();
    if (rect.IsRectEmpty())
        return;
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    const COLORREF clrText = FillFace(pDC, this);
    CRect rectContent = rect;
    rectContent.DeflateRect(Pad() + m_nExtraWidth / 2, 0);
    // Order matters: the image moves the left edge of the content, then the placed close button
    // sets the right edge, and the text gets what remains.
    DrawImage(pDC, rectContent);
    PlaceCloseButton();
    if (!m_rectClose.IsRectEmpty())
        rectContent.right = m_rectClose.left - Pad();
    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (m_bInDragWindow)
        nFormat |= DT_NOCLIP;
    const int nGlow = GetGlowSize();
    // The checked tab is drawn without text glow. The saved size is restored right after the text.
    if (IsChecked())
        SetGlowSize(0);
    DrawMenuItemText(pDC, GetText(), rectContent, nFormat, clrText);
    SetGlowSize(nGlow);
    DrawCloseGlyph(pDC, clrText);
    pTheme->OnDrawRibbonCaptionMDITab(pDC, this);
}

void CZUVIRibbonCaptionMDITab::RedrawClose()
{
    // Repaints the whole tab at once, since the glyph lies on the tab's own face.
    if (CZUVIRibbonBar* pBar = GetParentRibbonBar(); pBar != nullptr && pBar->GetSafeHwnd() != nullptr)
        pBar->RedrawWindow(GetRect(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIRibbonCaptionMDITab::OnLButtonDown(CPoint point)
{
    CZUVIRibbonCaptionMDITabsButton::OnLButtonDown(point);
    // The tab becomes active on the press, before it is known whether a close or a drag follows.
    ActivateTab();
    if (m_rectClose.PtInRect(point))
    {
        // The press only arms the close button, and returning here keeps it from starting a drag.
        // The release decides.
        m_bClosePressed = TRUE;
        RedrawClose();
        return;
    }
    // The drag may close this tab's document: nothing of the tab is used after it.
    if (CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow(); pRow != nullptr && GetOptions().bTabDragging)
        pRow->DragTab(point, this);
}

void CZUVIRibbonCaptionMDITab::OnLButtonUp(CPoint point)
{
    CZUVIRibbonCaptionMDITabsButton::OnLButtonUp(point);
    if (!m_bClosePressed && !m_bCloseHot)
        return;
    // Closing needs both the press and the release on the button. The result is kept before the
    // flags are cleared, and CloseTab comes last, when the tab's state is already reset.
    const BOOL bClose = m_bClosePressed && m_bCloseHot;
    m_bClosePressed = m_bCloseHot = FALSE;
    RedrawClose();
    if (bClose)
        CloseTab(FALSE);
}

void CZUVIRibbonCaptionMDITab::OnMouseMove(CPoint point)
{
    CZUVIRibbonCaptionMDITabsButton::OnMouseMove(point);
    const BOOL bHot = m_rectClose.PtInRect(point);
    // Repaints only when the mouse crosses the edge of the close button, not on every move.
    if (bHot == m_bCloseHot)
        return;
    m_bCloseHot = bHot;
    RedrawClose();
}

void CZUVIRibbonCaptionMDITab::OnHighlight(BOOL bHighlight)
{
    CZUVIRibbonCaptionMDITabsButton::OnHighlight(bHighlight);
    if (bHighlight)
        return;
    const BOOL bWasHot = m_bCloseHot;
    // Leaving the tab also disarms a press, so coming back and releasing over the button does not
    // close the document.
    m_bCloseHot = m_bClosePressed = FALSE;
    if (bWasHot)
        RedrawClose();
}

BOOL CZUVIRibbonCaptionMDITab::StartIconAnimation(int nPeriod)
{
    // A frame of -1 means that no animation runs. A second start is refused and the running one
    // keeps its frame.
    if (m_nAnimationFrame >= 0)
        return FALSE;
    m_nAnimationFrame = 0;
    return StartTimerAnimation(nPeriod);
}

void CZUVIRibbonCaptionMDITab::StopIconAnimation()
{
    m_nAnimationFrame = -1;
    StopAnimation(FALSE);
}

void CZUVIRibbonCaptionMDITab::OnAnimationValueChanged(double, double)
{
    CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
    const int nCount = pRow != nullptr ? pRow->GetTabImageCount() : 0;
    // A tick that arrives after the stop, or while the row has no images, is ignored; this also
    // protects the remainder below from a zero divisor.
    if (m_nAnimationFrame < 0 || nCount == 0)
        return;
    // Both animation values are ignored, as each tick just moves on one image: with 8 images, 7 is
    // followed by 0.
    m_nAnimationFrame = (m_nAnimationFrame + 1) % nCount;
    Redraw();
}

// --- the new-tab button -----------------------------------------------------------------------------

void CZUVIRibbonCaptionMDINewTab::DrawGlyph(CDC* pDC, COLORREF clrText)
{
    const CSize sizeClose = GetCloseButtonSize(FALSE);
    CRect rectGlyph;
    // Uses the width for both sides, so the area for the glyph is square.
    ZUVIGlobalUtils.AlignSizeInRect(rectGlyph, GetRect(), CSize(sizeClose.cx, sizeClose.cx), 1, 1);
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCaptionMDINewTabImage(pDC, nullptr, rectGlyph, clrText);
}

void CZUVIRibbonCaptionMDINewTab::OnLButtonUp(CPoint point)
{
    CZUVIRibbonCaptionMDITabsButton::OnLButtonUp(point);
    // The highlight is dropped before the frame creates a document.
    SetHighlighted(FALSE);
    if (CZUVIMDIFrameWnd* pFrame = MDIFrameOf(*this))
        pFrame->CreateNewDocument();
}

// --- the documents button ---------------------------------------------------------------------------

void CZUVIRibbonCaptionMDIDocumentsButton::AddDocument(CZUVIRibbonCaptionMDITab* pTab)
{
    // Adding the same tab twice has no effect, so a document gets one menu entry.
    if (std::find(m_documents.begin(), m_documents.end(), pTab) == m_documents.end())
        m_documents.push_back(pTab);
}

void CZUVIRibbonCaptionMDIDocumentsButton::DrawGlyph(CDC* pDC, COLORREF clrText)
{
    CZUVIVisualManager::GetCurrentManager()->OnDrawRibbonCaptionMDIDocumentsImage(
        pDC, nullptr, GetRect(), GetOptions().nDocumentsGlyphOption, clrText);
}

HMENU CZUVIRibbonCaptionMDIDocumentsButton::BuildMenu() const
{
    HMENU hMenu = ::CreatePopupMenu();
    for (size_t i = 0; i < m_documents.size(); ++i)
    {
        CString text = m_documents[i]->GetText();
        // Doubling keeps an ampersand in a name visible, as the menu would otherwise take it for a
        // mnemonic mark.
        if (ZUVIGlobalUtils.stripMnemonics)
            text.Replace(L"&", L"&&");
        MENUITEMINFOW item{sizeof item};
        item.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE;
        // The id counts down from FirstDocumentCommand by the index in m_documents, not by the
        // menu position, so sorting the items does not disturb the lookup in OnClick.
        item.wID = UINT(FirstDocumentCommand - int(i));
        item.fState = m_documents[i]->IsChecked() ? MFS_CHECKED : 0;
        item.dwTypeData = const_cast<LPWSTR>(text.GetString());
        // Kept sorted by name: before the first item whose text sorts after this one.
        int nPos = 0;
        const int nCount = ::GetMenuItemCount(hMenu);
        for (; nPos < nCount; ++nPos)
        {
            wchar_t buffer[512]{};
            ::GetMenuStringW(hMenu, UINT(nPos), buffer, 511, MF_BYPOSITION);
            // Both sides have their ampersands doubled alike. Names that compare equal stay in the
            // order of m_documents.
            if (text.Compare(buffer) < 0)
                break;
        }
        ::InsertMenuItemW(hMenu, UINT(nPos), TRUE, &item);
    }
    return hMenu;
}

void CZUVIRibbonCaptionMDIDocumentsButton::OnClick(CPoint)
{
    CZUVIRibbonBar* pBar = GetParentRibbonBar();
    CZUVIRibbonCaptionMDITabs* pRow = GetOwnerRow();
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr || m_documents.empty() || pRow == nullptr)
        return;
    // The handle is kept apart from the bar object, so that it can still be tested after the menu
    // loop.
    const HWND hBar = pBar->GetSafeHwnd();
    HMENU hMenu = BuildMenu();
    // The button's rectangle is in the bar's client coordinates, while the menu wants screen ones.
    CPoint point(GetRect().left, GetRect().bottom + 1);
    pBar->ClientToScreen(&point);
    m_bMenuOpen = TRUE;
    const int nCommand = int(::TrackPopupMenuEx(hMenu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                point.x, point.y, hBar, nullptr));
    ::DestroyMenu(hMenu);
    // The bar (and this button with it) may be gone once the menu returns.
    if (!::IsWindow(hBar))
        return;
    m_bMenuOpen = FALSE;
    Redraw();
    // Reverses the id from BuildMenu: the command FirstDocumentCommand - 2 gives entry 2. A
    // command of 0 means that the menu was dismissed.
    const int nEntry = FirstDocumentCommand - nCommand;
    if (nCommand == 0 || nEntry < 0 || nEntry >= int(m_documents.size()))
        return;
    pRow->SetActiveTab(pRow->GetTabFromHwnd(m_documents[size_t(nEntry)]->GetChildHwnd()));
}
