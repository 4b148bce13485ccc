/*
 * Implements what a ribbon button does wherever it sits: measuring its label, choosing and drawing
 * its image, working out its size, and answering keys, searches and accessibility queries. Layout
 * runs in steps that feed one another: SetText records possible line breaks, OnCalcTextSize caches
 * text sizes, the size methods add image and margins, and OnAfterChangeRect settles large or small
 * mode from the final rectangle. A copy passes image queries and drawing to its original and
 * borrows its icon handles. Sub-items belong to the button, and searches and many settings are
 * passed down to them.
 */
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonButton, CZUVIBaseRibbonElement)

namespace ribbon_button
{
CZUVIVisualManager* Theme()
{
    return CZUVIVisualManager::GetCurrentManager();
}

CString StrippedLabel(CString text)
{
    // The text came in by value, so the marks are removed from a copy and the caller's label keeps
    // them.
    ZUVIGlobalUtils.StripMnemonicMarks(text);
    return text;
}

BOOL IsScaledScreen()
{
    return ZUVIGlobalData.GetUiScale() != 1.0;
}

// The bar that holds the customization images; a panel's element knows it through its tab.
CZUVIRibbonBar* SymbolsBar(const CZUVIRibbonButton& button)
{
    if (CZUVIRibbonBar* pBar = button.GetParentRibbonBar())
        return pBar;
    const CZUVIRibbonCategory* pCategory = button.GetParentCategory();
    return pCategory != nullptr ? pCategory->GetParentRibbonBar() : nullptr;
}

// A symbol the user chose for the command in the customization sheet: an index into the bar's
// customization images, which then stand for the command's own images.
BOOL HasUserSymbol(const CZUVIRibbonButton& button)
{
    // The index is checked against the small images: with 5 of them, 0 to 4 are valid and a
    // negative value means no symbol. The large list may be shorter, which UserSymbols checks for
    // itself.
    CZUVIRibbonBar* pBar = SymbolsBar(button);
    const int nSymbol = button.GetCustomFlags();
    return pBar != nullptr && nSymbol >= 0 && nSymbol < pBar->GetCustomizationImages().GetCount();
}

// The bar's images that hold the user's symbol in the asked size; null when that size has none.
CZUVIToolBarImages* UserSymbols(const CZUVIRibbonButton& button, BOOL bLarge)
{
    // Call only after HasUserSymbol returned TRUE: the bar is used here without a null test, and
    // only the upper bound of the index is checked.
    CZUVIRibbonBar* pBar = SymbolsBar(button);
    CZUVIToolBarImages& symbols = bLarge ? pBar->GetCustomizationImagesLarge() : pBar->GetCustomizationImages();
    return button.GetCustomFlags() < symbols.GetCount() ? &symbols : nullptr;
}

CSize UserSymbolSize(const CZUVIRibbonButton& button, BOOL bLarge)
{
    // An empty size tells the caller that the symbol does not exist in this size, so a missing
    // large symbol also rules out the large mode.
    const CZUVIToolBarImages* pSymbols = UserSymbols(button, bLarge);
    return pSymbols != nullptr ? CSize(pSymbols->GetImageSize()) : CSize(0, 0);
}

BOOL DrawUserSymbol(CDC* pDC, const CZUVIRibbonButton& button, BOOL bLarge, const CRect& rectImage)
{
    CZUVIToolBarImages* pSymbols = UserSymbols(button, bLarge);
    if (pSymbols == nullptr)
        return FALSE;
    CZUVIImageDrawState state;
    // The draw state prepared here has to be ended after drawing, so nothing may return between
    // the two calls.
    pSymbols->PrepareDrawImage(state);
    pSymbols->DrawInternal(pDC, rectImage.left, rectImage.top, button.GetCustomFlags(), FALSE, button.IsDisabled());
    pSymbols->EndDrawImage(state);
    return TRUE;
}
}  // namespace ribbon_button

// --- construction ---

CZUVIRibbonButton::CZUVIRibbonButton()
{
    CommonInit();
}

CZUVIRibbonButton::CZUVIRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex, int nLargeImageIndex,
                                     BOOL bAlwaysShowDescription)
{
    SetAlwaysShowDescription(bAlwaysShowDescription);
    CommonInit();
    m_nID = nID;
    SetText(lpszText);
    m_nSmallImageIndex = nSmallImageIndex;
    m_nLargeImageIndex = nLargeImageIndex;
}

// With bDestroyIcons set the button takes over both handles and destroys them; otherwise they stay
// with the caller and have to outlive the button.
CZUVIRibbonButton::CZUVIRibbonButton(UINT nID, LPCTSTR lpszText, HICON hIconLarge, BOOL bAlwaysShowDescription,
                                     HICON hIconSmall, BOOL bDestroyIcons, BOOL bAlphaIcons)
{
    SetAlwaysShowDescription(bAlwaysShowDescription);
    CommonInit();
    m_nID = nID;
    SetText(lpszText);
    m_hIconLarge = hIconLarge;
    m_hIconSmall = hIconSmall;
    m_bDestroyIcons = bDestroyIcons;
    m_bAlphaIcons = bAlphaIcons;
}

CZUVIRibbonButton::CZUVIRibbonButton(UINT nID, HICON hIcon, LPCTSTR lpszText, BOOL bDestroyIcons, BOOL bAlphaIcons)
{
    CommonInit();
    m_nID = nID;
    SetText(lpszText);
    m_hIconSmall = hIcon;
    // The one icon is kept in the small slot. This flag makes GetImageSize and HasImage deny a
    // large image, so the button is not laid out in large mode.
    m_bSingleIcon = TRUE;
    m_bDestroyIcons = bDestroyIcons;
    m_bAlphaIcons = bAlphaIcons;
}

void CZUVIRibbonButton::CommonInit()
{
    ResetMargins();
}

CZUVIRibbonButton::~CZUVIRibbonButton()
{
    // Copies borrow the icons; they must not draw handles that are about to be destroyed.
    for (CZUVIBaseRibbonElement* pCopy : GetCopies())
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pCopy))
            pButton->ForgetBorrowedIcons(*this);
    RemoveAllSubItems();
    DestroyOwnIcons();
    // The light icon was made by this button, never borrowed, so it is destroyed whatever
    // m_bDestroyIcons says.
    if (m_hIconLight != nullptr)
        ::DestroyIcon(m_hIconLight);
}

void CZUVIRibbonButton::ForgetBorrowedIcons(const CZUVIRibbonButton& source)
{
    // A copy that owns its icons has handles of its own in both slots, as SetOwnedIcon sees to
    // that. Otherwise only the slots that still hold the source's handles are cleared.
    if (m_bDestroyIcons)
        return;
    if (m_hIconLarge == source.m_hIconLarge)
        m_hIconLarge = nullptr;
    if (m_hIconSmall == source.m_hIconSmall)
        m_hIconSmall = nullptr;
}

void CZUVIRibbonButton::DestroyOwnIcons()
{
    if (m_bDestroyIcons)
    {
        if (m_hIconLarge != nullptr)
            ::DestroyIcon(m_hIconLarge);
        if (m_hIconSmall != nullptr)
            ::DestroyIcon(m_hIconSmall);
    }
    // The slots are emptied for borrowed icons too, and the flag is dropped, so a second call does
    // nothing and CopyFrom can store borrowed handles afterwards.
    m_hIconLarge = m_hIconSmall = nullptr;
    m_bDestroyIcons = FALSE;
}

void CZUVIRibbonButton::SetOwnedIcon(HICON hIcon, BOOL bLarge)
{
    HICON& hSlot = bLarge ? m_hIconLarge : m_hIconSmall;
    HICON& hOther = bLarge ? m_hIconSmall : m_hIconLarge;
    // An icon that was only borrowed is left to its owner; destroying it here would break the
    // button it came from.
    if (m_bDestroyIcons && hSlot != nullptr)
        ::DestroyIcon(hSlot);
    // From now on both slots are destroyed with the button: a borrowed icon in the other one is
    // replaced by a copy of its own.
    if (!m_bDestroyIcons && hOther != nullptr)
        hOther = ::CopyIcon(hOther);
    hSlot = hIcon;
    m_bDestroyIcons = TRUE;
    ClearSizeCache();
}

void CZUVIRibbonButton::SetImageIndex(int nIndex, BOOL bLargeImage)
{
    (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex;
    ClearSizeCache();
}

void CZUVIRibbonButton::SetDefaultCommand(BOOL bSet)
{
    m_bIsDefaultCommand = bSet;
    // A button that is not split has no parts. With m_rectMenu empty, GetHighlightedPartRect
    // returns the whole button.
    if (!bSet)
        m_rectCommand = m_rectMenu = CRect();
}

void CZUVIRibbonButton::SetDontCloseParentPopup(BOOL bSet, BOOL bRecursive)
{
    m_bDontCloseParentPopup = bSet;
    if (!bRecursive)
        return;
    // The descent goes through ribbon buttons only; a sub-item of another type is skipped, along
    // with whatever it contains.
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pItem))
            pButton->SetDontCloseParentPopup(bSet, TRUE);
}

void CZUVIRibbonButton::SetMargins(CSize size)
{
    m_nHorzMargin = size.cx;
    m_nVertMargin = size.cy;
}

void CZUVIRibbonButton::ResetMargins()
{
    // The margins depend on where the button sits now, so the size methods call this again before
    // they measure. In the main panel the horizontal margin is 15 with images and 30 without, plus
    // the extra margin; elsewhere it is 3.
    if (IsInMainPanel())
        SetMargins(CSize((IsImageInApplicationMenu() ? 15 : 30) + GetApplicationMenuExtraMargin(), 5));
    else
        SetMargins(CSize(3, 3));
}

int CZUVIRibbonButton::GetTextMargin() const
{
    // In the main panel the horizontal margin is wide, so a third of it is enough beside the text:
    // 30 gives 10. Elsewhere the full margin of 3 is used.
    return IsInMainPanel() ? m_nHorzMargin / 3 : m_nHorzMargin;
}

// --- texts ---

void CZUVIRibbonButton::ClearSizeCache()
{
    // A zero size stands for "not measured"; OnCalcTextSize measures again when it finds one.
    m_sizeTextRight = m_sizeTextBottom = CSize(0, 0);
}

void CZUVIRibbonButton::SetText(LPCTSTR lpszText)
{
    CZUVIBaseRibbonElement::SetText(lpszText);
    ClearSizeCache();
    m_breakCandidates.clear();
    int nStart = 0;
    // Leading spaces are no place to break a line, so they are skipped unless the option is set.
    // "Paste Special" gives the single candidate 5, and a label made only of spaces gives none.
    if (!ZUVIGlobalData.ribbonOptions[1])
        while (nStart < m_strText.GetLength() && m_strText[nStart] == L' ')
            nStart++;
    if (nStart == m_strText.GetLength())
        return;
    for (int i = nStart; i < m_strText.GetLength(); i++)
        if (m_strText[i] == L' ')
            m_breakCandidates.push_back(i);
}

void CZUVIRibbonButton::SetDescription(LPCTSTR lpszText)
{
    CZUVIBaseRibbonElement::SetDescription(lpszText);
    // The description is part of the measured size only when it is shown all the time; otherwise
    // the cached sizes stay valid.
    if (IsAlwaysShowDescription())
        ClearSizeCache();
}

CString CZUVIRibbonButton::GetToolTipText() const
{
    // The description already stands on the button, so a tooltip would repeat it. Custom elements
    // and quick access copies still get their tooltip.
    if (IsAlwaysShowDescription() && !m_strDescription.IsEmpty() && !IsCustom() && !IsQATCopy())
        return CString();
    return CZUVIBaseRibbonElement::GetToolTipText();
}

void CZUVIRibbonButton::OnThemeChanged()
{
    ClearSizeCache();
}

void CZUVIRibbonButton::OnCalcTextSize(CDC* pDC)
{
    if (m_strText.IsEmpty() || IsApplicationButton())
    {
        ClearSizeCache();
        return;
    }
    // Both sizes must be known to skip the work. A button without a two-line size keeps zero in
    // the second and is measured on each call.
    if (m_sizeTextRight != CSize(0, 0) && m_sizeTextBottom != CSize(0, 0))
        return;
    CString text = m_strText;
    // The upper-case form has a different width, so it is the one measured here. The two-line size
    // further down is still taken from the text as it was set.
    if (IsTabRowElement() && ribbon_button::Theme()->IsRibbonButtonFlat())
        text.MakeUpper();
    ZUVIGlobalUtils.StripMnemonicMarks(text);
    m_sizeTextRight = pDC->GetTextExtent(text);
    if (IsAlwaysShowDescription() && !m_strDescription.IsEmpty())
    {
        const CSize sizeText = m_sizeTextRight;
        // Looks for a width at which the wrapped description needs no more than two label heights.
        // For a label 60 by 15 it starts at 60 and adds 10 to the width DrawText returns, until
        // the height is at most 30 or the width reaches 600. The second limit ends the search for
        // a very long description, and at once for a label of zero width.
        CRect rectDescription(0, 0, sizeText.cx, 0);
        int nHeight = 0;
        for (;;)
        {
            rectDescription.bottom = 0;
            nHeight = pDC->DrawText(m_strDescription, rectDescription, DT_CALCRECT | DT_WORDBREAK);
            if (nHeight <= 2 * sizeText.cy || rectDescription.Width() >= 10 * sizeText.cx)
                break;
            rectDescription.right = rectDescription.left + rectDescription.Width() + 10;
        }
        m_sizeTextRight.cx = std::max(int(sizeText.cx), int(rectDescription.Width()));
        // The description counts for two lines at most, even if the search stopped at its width
        // limit. With a label 15 high, a margin of 3 and a description of 45, the height is 15 + 6
        // + 30 = 51.
        m_sizeTextRight.cy = sizeText.cy + 2 * m_nVertMargin + std::min(nHeight, 2 * int(sizeText.cy));
    }
    const CSize sizeLarge = GetTwoLineImageSize();
    if (sizeLarge != CSize(0, 0))
        CalcTwoLineSize(pDC, sizeLarge);
    else
        m_sizeTextBottom = CSize(0, 0);
}

// The result mainly says whether a two-line label applies: an empty size makes OnCalcTextSize skip
// it. A custom element qualifies only through a user symbol that exists in the large size.
CSize CZUVIRibbonButton::GetTwoLineImageSize() const
{
    if (m_strText.IsEmpty())
        return CSize(0, 0);
    if (IsDefaultPanelButton())
        return ZUVIGlobalUtils.ScaleForDpi(CSize(32, 32));
    if (IsCustom())
        return ribbon_button::HasUserSymbol(*this) ? ribbon_button::UserSymbolSize(*this, TRUE) : CSize(0, 0);
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    return pCategory != nullptr ? pCategory->GetImageSize(TRUE) : CSize(0, 0);
}

void CZUVIRibbonButton::CalcTwoLineSize(CDC* pDC, CSize)
{
    const int nArrow = HasMenu() || IsDefaultPanelButton() ? GetArrowWidth() : 0;
    const auto lineText = [this](const CString& text)
    { return IsDefaultPanelButton() ? text : ribbon_button::StrippedLabel(text); };
    // -1 means that the label stays on one line; this is also the outcome for a label without
    // spaces, whose width then leaves out the arrow.
    m_nBreakPosition = -1;
    int nWidth = 0;
    if (m_breakCandidates.empty())
        nWidth = pDC->GetTextExtent(lineText(m_strText)).cx;
    else
    {
        nWidth = 32767;
        // Tries each space and keeps the one whose wider line is narrowest, counting the arrow in
        // the second line. If one break gives lines of 40 and 50 + 10, its cost is 60; another
        // with 55 and 35 + 10 costs 55 and wins. On a tie the earlier break stays.
        for (const int nPos : m_breakCandidates)
        {
            const int nLine1 = pDC->GetTextExtent(lineText(m_strText.Left(nPos))).cx;
            const int nLine2 = pDC->GetTextExtent(lineText(m_strText.Mid(nPos + 1))).cx + nArrow;
            const int nCost = std::max(nLine1, nLine2);
            if (nCost < nWidth)
            {
                nWidth = nCost;
                m_nBreakPosition = nPos;
            }
        }
    }
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    // The width is rounded down to an even number, 57 to 56, and the height is two lines even when
    // the label needs only one.
    m_sizeTextBottom = CSize(nWidth & ~1, 2 * tm.tmHeight);
}

// --- images ---

const CZUVIRibbonButton* CZUVIRibbonButton::GetSourceButton() const
{
    // The original is cast without a run-time check, so a copy of this class must have a ribbon
    // button as its original.
    return IsCopy() ? static_cast<const CZUVIRibbonButton*>(GetOriginal()) : nullptr;
}

CSize CZUVIRibbonButton::GetIconSize(BOOL bLarge) const
{
    return ZUVIGlobalUtils.ScaleForDpi(bLarge ? CSize(32, 32) : CSize(16, 16));
}

// The sources are tried in a fixed order: the original of a copy, the user's symbol, the button's
// icons, then an index into the group's or category's images. An empty size means no image, and
// the large and compact mode tests rest on that.
CSize CZUVIRibbonButton::GetImageSize(RibbonImageType type) const
{
    if (const CZUVIRibbonButton* pSource = GetSourceButton())
        return pSource->GetImageSize(type);
    if (IsInMainPanel() && !IsImageInApplicationMenu())
        return CSize(0, 0);
    const BOOL bLarge = type == RibbonImageLarge;
    if (ribbon_button::HasUserSymbol(*this))
        return ribbon_button::UserSymbolSize(*this, bLarge);
    if (m_hIconLarge != nullptr || m_hIconSmall != nullptr)
    {
        if (m_bSingleIcon)
            return bLarge ? CSize(0, 0) : GetIconSize(FALSE);
        // A missing large icon is not replaced by the small one. In the other direction the small
        // size is reported even if only a large icon exists, and DrawImage then draws that icon at
        // the small size.
        if (bLarge && m_hIconLarge == nullptr)
            return CSize(0, 0);
        return GetIconSize(bLarge);
    }
    const int nIndex = bLarge ? m_nLargeImageIndex : m_nSmallImageIndex;
    if (nIndex < 0)
        return CSize(0, 0);
    if (CZUVIRibbonButtonsGroup* pGroup = GetGroupWithImages())
        return pGroup->GetStripImageSize();
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    if (pCategory == nullptr)
        return CSize(0, 0);
    const CZUVIToolBarImages& strip = bLarge ? pCategory->GetLargeImages() : pCategory->GetSmallImages();
    // An index past the end of the strip counts as no image, so the layout reserves no room for
    // it.
    return nIndex < strip.GetCount() ? pCategory->GetImageSize(bLarge) : CSize(0, 0);
}

CZUVIRibbonButtonsGroup* CZUVIRibbonButton::GetGroupWithImages() const
{
    auto* pGroup = DYNAMIC_DOWNCAST(CZUVIRibbonButtonsGroup, GetParentGroup());
    // A group whose own image list is empty counts as none, and the category's strips are used
    // instead.
    return pGroup != nullptr && pGroup->GetImages().GetCount() > 0 ? pGroup : nullptr;
}

BOOL CZUVIRibbonButton::HasImage(RibbonImageType type) const
{
    if (const CZUVIRibbonButton* pSource = GetSourceButton())
        return pSource->HasImage(type);
    const BOOL bLarge = type == RibbonImageLarge;
    if (ribbon_button::HasUserSymbol(*this))
        return ribbon_button::UserSymbols(*this, bLarge) != nullptr;
    if (m_bSingleIcon)
        return !bLarge && m_hIconSmall != nullptr;
    if (m_hIconLarge != nullptr || m_hIconSmall != nullptr)
        return bLarge ? m_hIconLarge != nullptr : TRUE;
    // Only the sign of the index is tested, not whether the strip is long enough. An image can
    // therefore be present here while GetImageSize returns an empty size.
    return (bLarge ? m_nLargeImageIndex : m_nSmallImageIndex) >= 0;
}

BOOL CZUVIRibbonButton::HasLargeMode() const
{
    return GetImageSize(RibbonImageLarge) != CSize(0, 0);
}

BOOL CZUVIRibbonButton::HasCompactMode() const
{
    return GetImageSize(RibbonImageSmall) != CSize(0, 0);
}

BOOL CZUVIRibbonButton::HasIntermediateMode() const
{
    return !m_strText.IsEmpty();
}

BOOL CZUVIRibbonButton::IsAlwaysLarge() const
{
    if (CZUVIBaseRibbonElement::IsAlwaysLarge())
        return TRUE;
    // A user symbol stands for the command's own images, so having only a large one of its own no
    // longer forces the button to be large.
    if (ribbon_button::HasUserSymbol(*this))
        return FALSE;
    if (m_hIconLarge != nullptr && m_hIconSmall == nullptr && !m_bSingleIcon)
        return TRUE;
    return m_nLargeImageIndex >= 0 && m_nSmallImageIndex < 0;
}

CSize CZUVIRibbonButton::GetDisplayImageSize(BOOL& bSmall) const
{
    bSmall = TRUE;
    if (!IsImageVisible())
        return CSize(0, 0);
    if (m_bLargeMode && HasImage(RibbonImageLarge))
    {
        const CSize size = GetImageSize(RibbonImageLarge);
        // HasImage does not prove that there is a usable size, so the size is tested too; when it
        // is empty the small image is used and bSmall stays TRUE.
        if (size != CSize(0, 0))
        {
            bSmall = FALSE;
            return size;
        }
    }
    return GetImageSize(RibbonImageSmall);
}

BOOL CZUVIRibbonButton::DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage)
{
    if (rectImage.IsRectEmpty())
        return FALSE;
    if (IsCommandListItem() && !HasImage(RibbonImageSmall))
        return FALSE;
    if (auto* pSource = const_cast<CZUVIRibbonButton*>(GetSourceButton()))
    {
        // The source draws with this copy's place and state, then gets its own back.
        const CRect rectSaved = pSource->m_rect;
        const BOOL bDisabled = pSource->IsDisabled();
        const BOOL bQAT = pSource->IsQATCopy();
        const BOOL bPlain = pSource->IsPlainImage();
        // The source is an element with a state of its own, so the four values borrowed from the
        // copy must be put back before returning. An early return between here and the restoring
        // lines would leave the original with the copy's rectangle and state.
        pSource->m_rect = m_rect;
        pSource->SetDisabled(IsDisabled());
        pSource->SetQATCopy(IsQATCopy());
        pSource->SetPlainImage(IsPlainImage());
        const BOOL bDrawn = pSource->DrawImage(pDC, type, rectImage);
        pSource->m_rect = rectSaved;
        pSource->SetDisabled(bDisabled);
        pSource->SetQATCopy(bQAT);
        pSource->SetPlainImage(bPlain);
        return bDrawn;
    }
    const BOOL bLarge = type == RibbonImageLarge;
    if (ribbon_button::HasUserSymbol(*this))
        return ribbon_button::DrawUserSymbol(pDC, *this, bLarge, rectImage);
    HICON hIcon = nullptr;
    // The light icon is built at the first draw on a dark background and kept until the button is
    // destroyed. If it cannot be built, the normal icon is drawn and the next draw tries again.
    if (IsOnDarkBackground())
        hIcon = m_hIconLight != nullptr ? m_hIconLight : (m_hIconLight = GetLightImageIcon());
    // A small image may come from the large icon, but a large one never from the small icon;
    // without any icon the image strips are used.
    if (hIcon == nullptr)
        hIcon = bLarge ? m_hIconLarge : (m_hIconSmall != nullptr ? m_hIconSmall : m_hIconLarge);
    if (hIcon == nullptr)
        return DrawStripImage(pDC, bLarge, rectImage);
    const CSize size = GetIconSize(bLarge);
    if (IsDisabled())
        return ::DrawState(pDC->GetSafeHdc(), nullptr, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, rectImage.left,
                           rectImage.top, size.cx, size.cy, DST_ICON | DSS_DISABLED);
    UINT nFlags = DI_NORMAL;
    CWnd* pHost = GetParentWnd();
    // In a mirrored window the icon would be flipped with the rest of the drawing; DI_NOMIRROR
    // keeps its picture as it is.
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr && (pHost->GetExStyle() & WS_EX_LAYOUTRTL) != 0)
        nFlags |= DI_NOMIRROR;
    return ::DrawIconEx(pDC->GetSafeHdc(), rectImage.left, rectImage.top, hIcon, size.cx, size.cy, 0, nullptr, nFlags);
}

BOOL CZUVIRibbonButton::DrawStripImage(CDC* pDC, BOOL bLarge, CRect rectImage)
{
    const int nIndex = bLarge ? m_nLargeImageIndex : m_nSmallImageIndex;
    if (nIndex < 0)
        return FALSE;
    CZUVIRibbonButtonsGroup* pGroup = GetGroupWithImages();
    // The group draws small images only; for a large one the same button turns to its category's
    // strip.
    if (pGroup != nullptr && !bLarge)
    {
        pGroup->DrawItemImage(pDC, rectImage, this, nIndex);
        return TRUE;
    }
    CZUVIRibbonCategory* pCategory = GetParentCategory();
    return pCategory != nullptr && pCategory->DrawElementImage(pDC, rectImage, this, bLarge, nIndex, FALSE);
}

void CZUVIRibbonButton::DrawImageAdjusted(CDC* pDC, RibbonImageType type, CRect rectImage)
{
    const BOOL bDisabled = IsDisabled();
    const BOOL bPlain = IsPlainImage();
    // Draws the image as if the button were enabled. The plain flag also makes IsOnDarkBackground
    // return FALSE, so the light icon is not used; on the status bar in high contrast the flag
    // stays off. Both states are restored after drawing.
    SetDisabled(FALSE);
    SetPlainImage(!IsOnStatusBar() || !ZUVIGlobalData.IsHighContrastMode());
    DrawImage(pDC, type, rectImage);
    SetDisabled(bDisabled);
    SetPlainImage(bPlain);
}

// A handle returned here is a new copy that the caller has to destroy. A button whose image comes
// from a strip has no icon to copy and returns null.
HICON CZUVIRibbonButton::GetIcon(BOOL bLarge) const
{
    if (!HasImage(bLarge ? RibbonImageLarge : RibbonImageSmall))
        return nullptr;
    if (const CZUVIRibbonButton* pSource = GetSourceButton())
        return pSource->GetIcon(bLarge);
    if (m_hIconLarge != nullptr)
        return ::CopyIcon(m_hIconLarge);
    if (m_hIconSmall != nullptr)
        return ::CopyIcon(m_hIconSmall);
    return nullptr;
}

// Makes a white silhouette of the icon for dark backgrounds: the icon is drawn into a 32-bit
// bitmap, its pixels are rewritten there, and a new icon is made from the result. The caller owns
// that icon.
HICON CZUVIRibbonButton::GetLightImageIcon() const
{
    if (const CZUVIRibbonButton* pSource = GetSourceButton())
        return pSource->GetLightImageIcon();
    HICON hSource = m_hIconSmall != nullptr ? m_hIconSmall : m_hIconLarge;
    if (hSource == nullptr)
        return nullptr;
    ICONINFO info = {};
    // On success this hands over two bitmaps that belong to the caller, which is why they are
    // deleted at the end even if no light icon could be made.
    if (!::GetIconInfo(hSource, &info))
        return nullptr;
    BITMAP bm = {};
    ::GetObject(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bm), &bm);
    const int cx = bm.bmWidth;
    // A monochrome icon has no colour bitmap, and its mask holds two images one above the other: a
    // mask 64 high belongs to an icon 32 high.
    const int cy = info.hbmColor != nullptr ? bm.bmHeight : bm.bmHeight / 2;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    // A negative height makes the rows run from the top down.
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pvBits = nullptr;
    HBITMAP hDib = ::CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pvBits, nullptr, 0);
    HICON hLight = nullptr;
    if (hDib != nullptr)
    {
        HDC hdc = ::CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(hdc, hDib);
        ::DrawIconEx(hdc, 0, 0, hSource, cx, cy, 0, nullptr, DI_NORMAL);
        ::SelectObject(hdc, hOld);
        ::DeleteDC(hdc);
        auto* pPixels = static_cast<DWORD*>(pvBits);
        for (int i = 0; i < cx * cy; i++)
        {
            const DWORD pixel = pPixels[i];
            const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            // Lightness is the mean of the strongest and weakest channel on a scale of 0 to 1. A
            // gray of 200 gives 400 / 510 = 0.78 and turns white with its alpha kept; a gray of
            // 230 gives 0.90 and is cleared, so near-white areas of the icon become transparent.
            const double lightness = (std::max({r, g, b}) + std::min({r, g, b})) / 510.0;
            const DWORD alpha = pixel & 0xFF000000;
            pPixels[i] = lightness >= 0.87 || alpha == 0 ? 0 : (alpha | 0x00FFFFFF);
        }
        HBITMAP hMask = ::CreateBitmap(cx, cy, 1, 1, nullptr);
        ICONINFO light = {TRUE, 0, 0, hMask, hDib};
        // CreateIconIndirect copies the bitmaps, so both can be deleted right after it.
        hLight = ::CreateIconIndirect(&light);
        ::DeleteObject(hMask);
        ::DeleteObject(hDib);
    }
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    return hLight;
}

BOOL CZUVIRibbonButton::IsOnDarkBackground() const
{
    if (IsPlainImage())
        return FALSE;
    CZUVIBaseRibbonElement* pSelf = const_cast<CZUVIRibbonButton*>(this);
    // The quick access test comes before the tab row test, so a copy outside a menu is judged by
    // the toolbar's background. A copy inside a menu falls through to the tests below.
    if (IsQATCopy() && !IsInMenu(TRUE))
        return ribbon_button::Theme()->IsRibbonQuickAccessToolBarOnDark(pSelf);
    if (IsTabRowElement())
        return ribbon_button::Theme()->IsRibbonTabsAreaOnDark(pSelf);
    if (IsOnStatusBar())
        return ZUVIGlobalData.IsHighContrastMode() || ribbon_button::Theme()->IsRibbonStatusBarOnDark(pSelf);
    return FALSE;
}

// --- sizes ---

int CZUVIRibbonButton::GetArrowWidth() const
{
    return GetDropDownWidth();
}

int CZUVIRibbonButton::GetGroupAdjustment() const
{
    const int nLocation = GetLocationInGroup();
    if (GetParentGroup() == nullptr || nLocation == GroupLocationNone)
        return 0;
    // A button in the middle or at the end of a group adds one pixel, any other placed in a group
    // adds two: a row of first, middle and last adds 2 + 1 + 1 = 4.
    return nLocation == GroupLocationMiddle || nLocation == GroupLocationLast ? 1 : 2;
}

int CZUVIRibbonButton::GetMenuLookExtra() const
{
    if (!IsMenuItemLook())
        return 0;
    // At normal scale this is 2 * 3 = 6 pixels, and a user image 16 wide adds 3 + 16 more, 25 in
    // all.
    int nExtra = 2 * ZUVIGlobalUtils.ScaleForDpi(3);
    if (HasUserImage())
        nExtra += ZUVIGlobalUtils.ScaleForDpi(3) + GetUserImageSize(m_rect).cx;
    return nExtra;
}

void CZUVIRibbonButton::SetPreferredSize(CSize size)
{
    CZUVIBaseRibbonElement::SetPreferredSize(size);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetPreferredSize(size);
}

CSize CZUVIRibbonButton::GetCompactSize(CDC*)
{
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetParentCategory(GetParentCategory());
    CSize sizeImage = GetImageSize(RibbonImageSmall);
    // The application button is exactly as large as its image; margins and arrow do not apply.
    if (IsApplicationButton())
        return sizeImage + m_sizeExtra;
    int nAdditions = 0;
    if (IsQATCopy() || IsToolbarMode())
    {
        SetMargins(CSize(3, ZUVIGlobalData.dpiScalingEnabled && ribbon_button::IsScaledScreen() ? 2 : 3));
        // A toolbar button without an image still gets the room of a small one, so it does not
        // shrink to its margins.
        if (sizeImage == CSize(0, 0))
            sizeImage = ZUVIGlobalUtils.ScaleForDpi(CSize(16, 16));
    }
    else
    {
        ResetMargins();
        nAdditions += GetGroupAdjustment() + GetMenuLookExtra();
    }
    // A split button needs room for a second part, a plain menu button only for the arrow. With a
    // margin of 3 and an arrow 10 wide, the first adds 1 + 10 + 1 = 12 and the second 10 - 1 - 1 =
    // 8.
    if (HasMenu() || HasRightPopup())
        nAdditions +=
            m_bIsDefaultCommand ? m_nHorzMargin / 2 + GetArrowWidth() + 1 : GetArrowWidth() - m_nHorzMargin / 2 - 1;
    return CSize(sizeImage.cx + 2 * m_nHorzMargin + nAdditions, sizeImage.cy + 2 * m_nVertMargin) + m_sizeExtra;
}

CSize CZUVIRibbonButton::GetIntermediateSize(CDC* pDC)
{
    if (IsQATCopy() || IsToolbarMode())
        return GetCompactSize(pDC);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetParentCategory(GetParentCategory());
    ResetMargins();
    const CSize sizeImage = GetImageSize(RibbonImageSmall);
    // For a button outside the main panel and any group, with text 40 wide and an image of 16,
    // this is 3 + 0 + 6 + 40 + 16 + 1 = 66.
    int cx = GetTextMargin() + GetGroupAdjustment() + 2 * m_nHorzMargin + m_sizeTextRight.cx + sizeImage.cx + 1;
    if (HasMenu() || HasRightPopup())
        cx += GetArrowWidth();
    // The row is never lower than 16 plus margins, so lines with and without an image line up:
    // text 15 high gives 16 + 6 = 22.
    int cy = std::max(int(m_sizeTextRight.cy), std::max(int(sizeImage.cy), 16)) + 2 * m_nVertMargin;
    if (IsMenuItemLook())
    {
        cx += GetMenuLookExtra();
        cy += ZUVIGlobalUtils.ScaleForDpi(3) / 2 - 1;
    }
    if (IsDrawnAsMenuItem())
        cx = std::max(cx, GetMenuItemWidth());
    if (GetDefaultSubItem() != nullptr || (IsInMainPanel() && ribbon_button::Theme()->IsRibbonButtonExtraHeight()))
        cy += 10;
    return CSize(cx, cy) + m_sizeExtra;
}

// A line drawn as a menu item puts its text after the menus' image column: the whole text and a
// margin on each side of it fit.
int CZUVIRibbonButton::GetMenuItemWidth() const
{
    int cx = CZUVIToolbarMenuButton::GetMenuTextOffset(CZUVIToolBar::GetScaledMenuImageSize().cx) + m_sizeTextRight.cx +
             2 * ZUVIGlobalUtils.ScaleForDpi(3);
    if (HasMenu())
        cx += GetArrowWidth() + m_nMenuArrowMargin;
    return cx;
}

CSize CZUVIRibbonButton::GetRegularSize(CDC* pDC)
{
    if (IsQATCopy() || IsToolbarMode())
        return GetCompactSize(pDC);
    const CSize sizeLarge = GetImageSize(RibbonImageLarge);
    // Without a large image there is no regular layout, and entries of a command list do not use
    // one, so both take the size with the text at the side.
    if (sizeLarge == CSize(0, 0) || IsCommandListItem())
        return GetIntermediateSize(pDC);
    if (IsApplicationButton())
        return sizeLarge + m_sizeExtra;
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetParentCategory(GetParentCategory());
    if (!IsTextRightOfImage())
    {
        SetMargins(CSize(5, 1));
        const int nImageWidth = IsDefaultPanelButton() ? sizeLarge.cx + 2 * m_nHorzMargin + 2 : sizeLarge.cx;
        // The wider of label and image decides: a label of 50 gives 55, an image of 32 gives 32 +
        // 10 = 42, so the button is 55 wide before the extras.
        int cx = std::max(int(m_sizeTextBottom.cx) + 5, nImageWidth + 2 * m_nHorzMargin);
        if (IsDefaultPanelButton())
            cx += 2;
        cx += GetMenuLookExtra() + GetGroupAdjustment();
        TEXTMETRIC tm = {};
        pDC->GetTextMetrics(&tm);
        const int nGap = tm.tmHeight >= 15 && !ribbon_button::IsScaledScreen() ? 5 : 1;
        // The part below the image is at least one pixel higher than the image itself. With an
        // image of 32, a label of 30 and a gap of 5 the height is 33 + 5 + 32 = 70.
        const int cy = std::max(int(sizeLarge.cy) + 1, int(m_sizeTextBottom.cy)) + nGap + sizeLarge.cy;
        return CSize(cx, cy) + m_sizeExtra;
    }
    // The large image beside the text, as in popups and the application menu.
    ResetMargins();
    // Has to follow ResetMargins, which would set the vertical margin back.
    m_nVertMargin = 5;
    const CSize sizeImage = sizeLarge + CSize(2, 2);
    int cx = sizeImage.cx;
    // Four horizontal margins surround image and text. With an image of 32, text 80 wide and a
    // margin of 3 the width is 34 + 80 + 12 = 126.
    cx += m_strText.IsEmpty() ? 2 * m_nHorzMargin : m_sizeTextRight.cx + 4 * m_nHorzMargin;
    if (HasMenu())
        cx += GetArrowWidth();
    if (m_bIsDefaultCommand && !HasNoCommand() && !m_strText.IsEmpty())
        cx += m_nMenuArrowMargin;
    if (!IsQATCopy())
        cx += GetMenuLookExtra();
    cx += GetGroupAdjustment();
    const int cy = std::max(int(m_sizeTextRight.cy), int(sizeImage.cy)) + 2 * m_nVertMargin;
    return CSize(cx, cy) + m_sizeExtra;
}

// Chooses the image size once the rectangle is known. In compact and intermediate layouts the
// large image is used only if the button has no small one; toolbar copies and command list entries
// always use the small one.
void CZUVIRibbonButton::OnAfterChangeRect(CDC* pDC)
{
    CZUVIBaseRibbonElement::OnAfterChangeRect(pDC);
    if (IsApplicationButton())
        m_bLargeMode = TRUE;
    else if (IsQATCopy() || IsToolbarMode() || IsCommandListItem())
        m_bLargeMode = FALSE;
    else if (IsCompactMode() || IsIntermediateMode())
        m_bLargeMode = !IsCustom() && HasImage(RibbonImageLarge) && !HasImage(RibbonImageSmall);
    else
    {
        m_bLargeMode = HasImage(RibbonImageLarge);
        const BOOL bIcons = m_hIconLarge != nullptr || m_hIconSmall != nullptr;
        const CSize sizeIcon = GetIconSize(!m_bSingleIcon);
        // Icons are drawn at a fixed size, so a large icon that does not fit is given up: one of
        // 32 by 32 in a button 24 high switches to small mode.
        if (m_bLargeMode && bIcons && (sizeIcon.cx > m_rect.Width() || sizeIcon.cy > m_rect.Height()))
            m_bLargeMode = FALSE;
    }
    // Margins of 5 and 1 are the mark of the large mode. They are reset only when found as such,
    // so margins set by the size methods for other layouts stay as they are.
    if (m_bLargeMode)
        SetMargins(CSize(5, 1));
    else if (m_nHorzMargin == 5 && m_nVertMargin == 1)
        ResetMargins();
}

// --- parents and sub-items ---

void CZUVIRibbonButton::SetParentRibbonBar(CZUVIRibbonBar* pBar)
{
    CZUVIBaseRibbonElement::SetParentRibbonBar(pBar);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetParentRibbonBar(pBar);
}

void CZUVIRibbonButton::SetParentCategory(CZUVIRibbonCategory* pCategory)
{
    CZUVIBaseRibbonElement::SetParentCategory(pCategory);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
    {
        pItem->SetParentCategory(pCategory);
        // Has to come after the sub-item got its category, because the image size may depend on
        // the category's strips. Sub-items without a large image look like menu items.
        pItem->SetMenuItemLook(pItem->GetImageSize(RibbonImageLarge) == CSize(0, 0));
    }
}

void CZUVIRibbonButton::SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar)
{
    CZUVIBaseRibbonElement::SetParentMenu(pMenuBar);
    // In the main panel only the first sub-item is attached, the same one that GetDefaultSubItem
    // returns there.
    if (IsInMainPanel())
    {
        if (!m_subItems.empty())
            m_subItems.front()->SetParentMenu(pMenuBar);
        return;
    }
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetParentMenu(pMenuBar);
}

void CZUVIRibbonButton::SetApplicationModes(DWORD dwModes, BOOL bRecursive)
{
    CZUVIBaseRibbonElement::SetApplicationModes(dwModes, bRecursive);
    if (bRecursive)
        for (CZUVIBaseRibbonElement* pItem : m_subItems)
            pItem->SetApplicationModes(dwModes, TRUE);
}

void CZUVIRibbonButton::SetMenuStyle(int nStyle)
{
    CZUVIBaseRibbonElement::SetMenuStyle(nStyle);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetMenuStyle(nStyle);
}

void CZUVIRibbonButton::SetCustom(BOOL bSet)
{
    CZUVIBaseRibbonElement::SetCustom(bSet);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->SetCustom(bSet);
}

void CZUVIRibbonButton::OnChangeVisualManager()
{
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->OnChangeVisualManager();
}

BOOL CZUVIRibbonButton::HasMenu() const
{
    // In the main panel the sub-items do not make the button a menu button, so sizes, keys and
    // accessibility treat it as a plain one there.
    return !m_subItems.empty() && !IsInMainPanel();
}

BOOL CZUVIRibbonButton::IsDroppedDown() const
{
    return CZUVIBaseRibbonElement::IsDroppedDown();
}

CZUVIBaseRibbonElement* CZUVIRibbonButton::GetDefaultSubItem() const
{
    if (IsInMainPanel())
        return m_subItems.empty() ? nullptr : m_subItems.front();
    return CZUVIBaseRibbonElement::GetDefaultSubItem();
}

BOOL CZUVIRibbonButton::AreAllSubItemsHidden() const
{
    // An empty list gives TRUE as well, which is why IsHidden checks that there are sub-items
    // before asking. Separators do not count as visible.
    return std::all_of(m_subItems.begin(), m_subItems.end(),
                       [](const CZUVIBaseRibbonElement* pItem) { return pItem->IsHidden() || pItem->IsSeparator(); });
}

BOOL CZUVIRibbonButton::IsHidden() const
{
    if (CZUVIBaseRibbonElement::IsHidden())
        return TRUE;
    // A button that only opens a menu disappears with its last visible sub-item. One with a
    // command of its own stays, as that command can still be used.
    const BOOL bPureMenu = !m_bIsDefaultCommand || HasNoCommand();
    return bPureMenu && !m_subItems.empty() && AreAllSubItemsHidden();
}

// --- find ---

CZUVIBaseRibbonElement* CZUVIRibbonButton::FindByID(UINT nID)
{
    // The button itself is tested before its sub-items, and the first match ends the search, so
    // the order of the sub-items decides between equal IDs.
    if (CZUVIBaseRibbonElement* pFound = CZUVIBaseRibbonElement::FindByID(nID))
        return pFound;
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByID(nID))
            return pFound;
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButton::FindByIDNonCustom(UINT nID)
{
    if (CZUVIBaseRibbonElement* pFound = CZUVIBaseRibbonElement::FindByIDNonCustom(nID))
        return pFound;
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByIDNonCustom(nID))
            return pFound;
    return nullptr;
}

CZUVIBaseRibbonElement* CZUVIRibbonButton::FindByData(DWORD_PTR dwData)
{
    if (CZUVIBaseRibbonElement* pFound = CZUVIBaseRibbonElement::FindByData(dwData))
        return pFound;
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        if (CZUVIBaseRibbonElement* pFound = pItem->FindByData(dwData))
            return pFound;
    return nullptr;
}

void CZUVIRibbonButton::GetElementsByID(UINT nID, std::vector<CZUVIBaseRibbonElement*>& elements)
{
    // Unlike FindByID this does not stop at a match, so the list receives the elements of the
    // whole subtree.
    CZUVIBaseRibbonElement::GetElementsByID(nID, elements);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->GetElementsByID(nID, elements);
}

void CZUVIRibbonButton::GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements,
                                          DWORD dwFlags)
{
    CZUVIBaseRibbonElement::GetElementsByName(lpszName, elements, dwFlags);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->GetElementsByName(lpszName, elements, dwFlags);
}

void CZUVIRibbonButton::GetElements(std::vector<CZUVIBaseRibbonElement*>& elements)
{
    CZUVIBaseRibbonElement::GetElements(elements);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->GetElements(elements);
}

void CZUVIRibbonButton::CollectIDs(std::vector<UINT>& ids)
{
    CZUVIBaseRibbonElement::CollectIDs(ids);
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
        pItem->CollectIDs(ids);
}

BOOL CZUVIRibbonButton::MatchesSearch(CZUVIRibbonSearchRequest& request)
{
    if (request.pResults == nullptr)
        return FALSE;
    // The base method's return value tells only that the list is full, so a match of the button
    // itself is recognised by the list having grown.
    const size_t nBefore = request.pResults->size();
    const BOOL bFull = CZUVIBaseRibbonElement::MatchesSearch(request);
    if (request.pResults->size() > nBefore)
        return bFull;
    for (CZUVIBaseRibbonElement* pItem : m_subItems)
    {
        std::vector<CZUVIBaseRibbonElement*> found;
        // Each sub-item searches into a list of its own that is limited to one result. A hit there
        // adds this button, not the sub-item, and only once however many sub-items match.
        CZUVIRibbonSearchRequest probe = request;
        probe.pResults = &found;
        probe.nMaxResults = 1;
        pItem->MatchesSearch(probe);
        if (!found.empty())
        {
            request.pResults->push_back(this);
            // With a limit of 5 and four results already found, adding this button makes five and
            // returns TRUE, which tells the caller to stop.
            return int(request.pResults->size()) >= request.nMaxResults;
        }
    }
    return FALSE;
}

// --- customization ---

BOOL CZUVIRibbonButton::CanBeAddedToQAT() const
{
    return !m_bRecentFiles && CZUVIBaseRibbonElement::CanBeAddedToQAT();
}

BOOL CZUVIRibbonButton::IsCustomizable() const
{
    if (CZUVIBaseRibbonElement::IsCustomizable())
        return TRUE;
    // A menu button without a command of its own is customizable as soon as one of its sub-items
    // is; a split button is judged by itself alone.
    if (m_subItems.empty() || m_bIsDefaultCommand)
        return FALSE;
    return std::any_of(m_subItems.begin(), m_subItems.end(),
                       [](const CZUVIBaseRibbonElement* pItem) { return pItem->IsCustomizable(); });
}

int CZUVIRibbonButton::AddToListBox(CListBox* pList, BOOL bDeep)
{
    if (IsExcludedFromCustomization() || m_bRecentFiles || (m_nID != 0 && m_nID == ZUVIGetAppReservedCommandId()))
        return -1;
    const int nIndex = CZUVIBaseRibbonElement::AddToListBox(pList, bDeep);
    // Sub-items are added one level deep, without those that carry no command ID. The index
    // returned is still that of the button's own entry.
    if (bDeep && !m_bFromMenuResource)
        for (CZUVIBaseRibbonElement* pItem : m_subItems)
            if (pItem->GetID() != 0 && pItem->GetID() != NoCommandAlt)
                pItem->AddToListBox(pList, FALSE);
    return nIndex;
}

CZUVIGridRow* CZUVIRibbonButton::AddToTree(CZUVIGridCtrl* pGrid, CZUVIGridRow* pParentRow)
{
    return CZUVIBaseRibbonElement::AddToTree(pGrid, pParentRow);
}

// --- copies ---

void CZUVIRibbonButton::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    // Owned icons and old sub-items are released before anything is overwritten. This also clears
    // m_bDestroyIcons, on which the borrowing of icons below depends.
    DestroyOwnIcons();
    RemoveAllSubItems();
    CZUVIBaseRibbonElement::CopyFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    if (pSrc == nullptr)
        return;
    m_nSmallImageIndex = pSrc->m_nSmallImageIndex;
    m_nLargeImageIndex = pSrc->m_nLargeImageIndex;
    // An entry of a command list takes over the image indexes only; it gets no icons, sub-items or
    // menu settings.
    if (IsCommandListItem())
        return;
    m_bRightAlignMenu = pSrc->m_bRightAlignMenu;
    m_bIsDefaultCommand = pSrc->m_bIsDefaultCommand;
    m_nHorzMargin = pSrc->m_nHorzMargin;
    m_nVertMargin = pSrc->m_nVertMargin;
    // The handles are shared, not duplicated. m_bDestroyIcons is deliberately not copied: it stays
    // FALSE, so only the source destroys them.
    m_hIconLarge = pSrc->m_hIconLarge;
    m_hIconSmall = pSrc->m_hIconSmall;
    m_bAlphaIcons = pSrc->m_bAlphaIcons;
    m_bSingleIcon = pSrc->m_bSingleIcon;
    m_nStyleFlag = pSrc->m_nStyleFlag;
    m_bFromMenuResource = pSrc->m_bFromMenuResource;
    m_bWindowList = pSrc->m_bWindowList;
    m_nGeneratedItems = pSrc->m_nGeneratedItems;
    m_bRecentFiles = pSrc->m_bRecentFiles;
    for (const CZUVIBaseRibbonElement* pItem : pSrc->m_subItems)
    {
        // Creating through the runtime class gives each copy the type of its source. A class
        // without dynamic creation yields null and is left out, and SetOriginal then finds lists
        // of different lengths.
        auto* pCopy = static_cast<CZUVIBaseRibbonElement*>(pItem->GetRuntimeClass()->CreateObject());
        if (pCopy == nullptr)
            continue;
        pCopy->CopyFrom(*pItem);
        m_subItems.push_back(pCopy);
    }
    m_nBreakPosition = pSrc->m_nBreakPosition;
    m_breakCandidates = pSrc->m_breakCandidates;
    m_nQATType = pSrc->m_nQATType;
}

void CZUVIRibbonButton::MergeFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIBaseRibbonElement::MergeFrom(src);
    const auto* pSrc = DYNAMIC_DOWNCAST(CZUVIRibbonButton, const_cast<CZUVIBaseRibbonElement*>(&src));
    // Images are taken over only if the button has neither a small nor a large index, so its own
    // choice is never mixed with the other's.
    if (pSrc != nullptr && m_nSmallImageIndex == -1 && m_nLargeImageIndex == -1)
    {
        m_nSmallImageIndex = pSrc->m_nSmallImageIndex;
        m_nLargeImageIndex = pSrc->m_nLargeImageIndex;
    }
}

void CZUVIRibbonButton::SetOriginal(CZUVIBaseRibbonElement* pOriginal)
{
    CZUVIBaseRibbonElement::SetOriginal(pOriginal);
    auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonButton, GetOriginal());
    // Sub-items are paired by position, which makes sense only for lists of equal length;
    // otherwise they are left unlinked.
    if (pSource == nullptr || pSource->m_subItems.size() != m_subItems.size())
        return;
    for (size_t i = 0; i < m_subItems.size(); i++)
        m_subItems[i]->SetOriginal(pSource->m_subItems[i]);
}

CZUVIBaseRibbonElement* CZUVIRibbonButton::CreateQATCopy()
{
    return CZUVIBaseRibbonElement::CreateQATCopy();
}

CZUVIBaseRibbonElement* CZUVIRibbonButton::CreateListCopy()
{
    CZUVIBaseRibbonElement* pCopy = CZUVIBaseRibbonElement::CreateListCopy();
    if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, pCopy))
        pButton->m_bSingleIcon = TRUE;
    return pCopy;
}

BOOL CZUVIRibbonButton::ReplaceSubItemByID(UINT nID, CZUVIBaseRibbonElement* pElement, BOOL bCopyContent)
{
    if (pElement == nullptr)
        return FALSE;
    // Iterating by reference lets the new element take the slot of the old one, so the order is
    // kept. On TRUE the button owns pElement; on FALSE it still belongs to the caller.
    for (CZUVIBaseRibbonElement*& pItem : m_subItems)
    {
        if (pItem->GetID() == nID)
        {
            // The new element takes its content from the old one, so this must happen before the
            // old one is deleted.
            if (bCopyContent)
                pElement->CopyFrom(*pItem);
            else
                pElement->MergeFrom(*pItem);
            delete pItem;
            pItem = pElement;
            return TRUE;
        }
        if (pItem->ReplaceSubItemByID(nID, pElement, bCopyContent))
            return TRUE;
    }
    return FALSE;
}

// --- accessibility ---

BOOL CZUVIRibbonButton::FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data)
{
    CZUVIBaseRibbonElement::FillAccData(pHost, data);
    if (!HasMenu())
        return TRUE;
    data.role = ROLE_SYSTEM_BUTTONDROPDOWN;
    // While the mouse is on the command part of a split button, the menu is not announced, because
    // a click there would run the command.
    if (!m_bIsCommandHot)
    {
        data.state |= STATE_SYSTEM_HASPOPUP;
        data.defaultAction = L"Open";
        if (IsDroppedDown())
        {
            data.state |= STATE_SYSTEM_PRESSED;
            data.defaultAction = L"Close";
        }
    }
    return TRUE;
}

void CZUVIRibbonButton::OnAccDefaultAction()
{
    // The command has priority; the menu opens only if the notification was not handled.
    if (!NotifyCommand(TRUE) && HasMenu())
        OnShowPopupMenu();
}

// --- key tips ---

CRect CZUVIRibbonButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu)
{
    const CSize size = GetKeyTipSize(pDC);
    if (size == CSize(0, 0) || m_rect.IsRectEmpty())
        return CRect();
    // The default place hangs half below the button's bottom edge: a tip 16 high on a button
    // ending at 60 starts at 52. The cases below replace it, and the first that applies wins, so
    // their order matters.
    int x = bIsMenu ? m_rect.right - size.cx / 2 : m_rect.left + 10;
    int y = m_rect.bottom - size.cy / 2;
    if (IsInMainPanel())
    {
        if (!m_subItems.empty())
        {
            // With sub-items the tip sits at the top edge and ends where the margin ends, clear of
            // the content to its right.
            y = m_rect.top - 1;
            x = m_rect.left + m_nHorzMargin - size.cx;
        }
        else
        {
            y = m_rect.CenterPoint().y - size.cy;
            x = m_rect.left + m_nHorzMargin + size.cx / 2;
        }
    }
    else if (IsDefaultPanelButton())
        x = m_rect.CenterPoint().x - size.cx / 2;
    else if (IsApplicationButton())
    {
        x = m_rect.CenterPoint().x - size.cx / 2;
        y = m_rect.CenterPoint().y - size.cy / 2;
    }
    else if ((m_bLargeMode || IsToolbarMode()) && IsTextRightOfImage())
    {
        x = m_rect.left + GetImageSize(RibbonImageLarge).cx - size.cx + 4;
        y = m_rect.bottom - size.cy - 4;
    }
    else if (m_bLargeMode && !bIsMenu)
        x = m_rect.CenterPoint().x - size.cx / 2;
    else if (IsInMenuModePanel())
    {
        // In the image column, clear of the text that follows it.
        x = m_rect.left;
        y = m_rect.CenterPoint().y - size.cy / 2;
    }
    else if (IsQATCopy())
    {
        x = m_rect.CenterPoint().x - size.cx / 2;
        y = m_rect.CenterPoint().y - size.cy / 2;
    }
    if (IsTabRowElement())
        y += 2;
    return CRect(CPoint(x, y), size);
}

BOOL CZUVIRibbonButton::OnKey(BOOL bIsMenuKey)
{
    if (IsDisabled())
        return FALSE;
    // A button without a rectangle is not laid out, so there is no place to click or to open a
    // menu from.
    if (m_rect.IsRectEmpty())
        return CZUVIBaseRibbonElement::OnKey(bIsMenuKey);
    // A split button with a separate menu key opens its menu for that key only; its ordinary key
    // goes on to run the command.
    if (HasMenu() && (bIsMenuKey || m_strMenuKeys.IsEmpty()))
    {
        if (IsDroppedDown())
            return TRUE;
        // The popup shows its own key tips once it stands; the ones that opened it go meanwhile.
        auto* pBar = DYNAMIC_DOWNCAST(CZUVIRibbonBar, GetParentWnd());
        // The host window need not be the ribbon bar itself, so the parent bar is the second
        // choice.
        if (pBar == nullptr)
            pBar = GetParentRibbonBar();
        if (pBar != nullptr)
            pBar->HideKeyTips();
        OnShowPopupMenu();
        if (CZUVIPopupMenu* pPopup = GetPopupMenu())
            pPopup->SendMessage(WM_KEYDOWN, VK_HOME);
        return FALSE;
    }
    // Inside a popup the bar runs the command and closes the menus, from a key tip as from the
    // mouse; this copy goes with them.
    if (CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar())
    {
        pMenuBar->OnClickElement(this);
        return TRUE;
    }
    CWnd* pHost = GetParentWnd();
    // The frame is activated first, so that it is the active window when the command runs.
    if (pHost != nullptr && pHost->GetSafeHwnd() != nullptr && pHost->GetTopLevelFrame() != nullptr)
        pHost->GetTopLevelFrame()->SetActiveWindow();
    OnClick(m_rect.TopLeft());
    return TRUE;
}

CRect CZUVIRibbonButton::GetHighlightedPartRect() const
{
    // m_rectMenu is empty unless the button is split, and then the whole button is the highlighted
    // part.
    if (!IsHighlighted() || m_rectMenu.IsRectEmpty())
        return m_rect;
    const BOOL bInGroup = GetParentGroup() != nullptr;
    if (IsCommandPartHighlighted())
    {
        CRect rect = m_rectCommand;
        // In a group the outer edge of each part gives up one pixel, while the line between the
        // parts stays put. Side by side, a command part from 0 to 30 becomes 1 to 30, and a menu
        // part from 30 to 42 becomes 30 to 41.
        if (bInGroup)
            m_bSplitAcross ? rect.top++ : rect.left++;
        return rect;
    }
    CRect rect = m_rectMenu;
    if (bInGroup)
        m_bSplitAcross ? rect.bottom-- : rect.right--;
    return rect;
}
