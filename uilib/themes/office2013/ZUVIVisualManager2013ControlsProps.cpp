// How Office 2016 paints property lists, edits and calendars: the property list's command and
// expand areas in the toolbar's dark tint, its selected property framed unless it is being edited,
// read-only and disabled edits on the style's own background, and the Black calendar's accent.

#include "uilib/themes/office2013/ZUVIVisualManager2013.h"

#include "uilib/controls/pickers/ZUVICalendarColors.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/propgrid/ZUVIPropList.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"

namespace
{
// A null list fails this test, so methods that use it hand such a list to the base class.
BOOL IsThemeLookPropList(const CZUVIPropList* pPropList)
{
    return pPropList != nullptr && pPropList->IsVisualManagerStyle();
}
}  // namespace

void CZUVIVisualManager2016::OnFillPropListCommandsArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!IsColoredStyle() || !IsThemeLookPropList(pPropList))
    {
        CZUVIVisualManager2013::OnFillPropListCommandsArea(pDC, pPropList, rect);
        return;
    }
    pDC->FillSolidRect(rect, m_clrToolBarGradientDark);
}

// A property being edited is filled; a selected one that is not is only framed, so the edit
// control's own look stays apart from the selection.
COLORREF CZUVIVisualManager2016::OnFillPropListSelectedItem(CDC* pDC, CZUVIProp* pProp, CZUVIPropList* pPropList,
                                                            CRect rect, BOOL bFocused)
{
    if (!IsColoredStyle() || !IsThemeLookPropList(pPropList))
        return CZUVIVisualManager2013::OnFillPropListSelectedItem(pDC, pProp, pPropList, rect, bFocused);
    const CZUVIGlobalData& g = ZUVIGlobalData;
    // A null property counts as not being edited and gets the frame.
    if (pProp != nullptr && pProp->IsInPlaceEditing())
    {
        // Without the focus the highlight gives way to a quieter fill, so the edited row stays
        // marked but does not look active.
        if (bFocused)
            pDC->FillRect(rect, &m_brHighlight);
        else
            pDC->FillSolidRect(rect, m_Style == Black ? g.barShadowColor : m_clrToolBarGradientDark);
        return g.barTextColor;
    }
    // Nothing is filled here, so the row keeps the background already painted and only its edge
    // shows the selection.
    const COLORREF clrFrame = bFocused ? m_clrTextDisabled : g.barFaceColor;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
    return m_clrTextDisabled;
}

COLORREF CZUVIVisualManager2016::GetPropListGroupColor(CZUVIPropList* pPropList)
{
    // The list is only passed on to the base, never examined, so a coloured style applies this
    // tint even to a list that does not follow the visual manager. The other colour getters below
    // work the same way.
    return IsColoredStyle() ? m_clrToolBarGradientDark : CZUVIVisualManager2013::GetPropListGroupColor(pPropList);
}

COLORREF CZUVIVisualManager2016::GetPropListLineColor(CZUVIPropList* pPropList)
{
    return IsColoredStyle() ? ZUVIGlobalData.barTextColor : CZUVIVisualManager2013::GetPropListLineColor(pPropList);
}

COLORREF CZUVIVisualManager2016::GetPropListDisabledTextColor(CZUVIPropList* pPropList)
{
    return IsColoredStyle() ? m_clrTextDisabled : CZUVIVisualManager2013::GetPropListDisabledTextColor(pPropList);
}

COLORREF CZUVIVisualManager2016::GetPropListCommandTextColor(CZUVIPropList* pPropList)
{
    return IsColoredStyle() ? m_clrAccentText : CZUVIVisualManager2013::GetPropListCommandTextColor(pPropList);
}

COLORREF CZUVIVisualManager2016::OnFillPropListExpandBoxArea(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnFillPropListExpandBoxArea(pDC, pPropList, rect);
    // The same tint as GetPropListGroupColor, so the expand column and the group rows read as one
    // surface; change them together.
    pDC->FillSolidRect(rect, m_clrToolBarGradientDark);
    return m_clrControlBorder;
}

COLORREF CZUVIVisualManager2016::OnFillPropListExpandBoxAreaAlt(CDC* pDC, CZUVIPropList* pPropList, CRect rect)
{
    if (!IsColoredStyle())
        return CZUVIVisualManager2013::OnFillPropListExpandBoxAreaAlt(pDC, pPropList, rect);
    // In coloured styles both variants share one look, so a change to the main method reaches this
    // one too.
    return OnFillPropListExpandBoxArea(pDC, pPropList, rect);
}

// Returns the handle of a brush held elsewhere, as a colour-message handler would, so the caller
// must not delete it.
HBRUSH CZUVIVisualManager2016::GetEditBackgroundBrush(CZUVIEdit* pEdit)
{
    // The style bits and the enabled state are read from the window, so they are consulted only
    // after this check.
    const BOOL bWindow = pEdit != nullptr && ::IsWindow(pEdit->GetSafeHwnd());
    const BOOL bReadOnly = bWindow && (pEdit->GetStyle() & ES_READONLY) != 0;
    // Read-only edits leave here in every style but DarkGray, so below this point a read-only edit
    // implies DarkGray.
    if (!IsColoredStyle() || (bReadOnly && m_Style != DarkGray))
        return CZUVIVisualManager2013::GetEditBackgroundBrush(pEdit);
    // An edit without a window is treated as a normal one. Testing bWindow first also keeps pEdit
    // from being used when it is null.
    if (!bWindow || (!bReadOnly && pEdit->IsWindowEnabled()))
        return static_cast<HBRUSH>(m_brControlBack.GetSafeHandle());
    // Only a disabled edit gets here in Colorful; it takes the brush of its dialog and blends into
    // it. A parent that is not a dialog is passed on as null.
    if (m_Style == Colorful)
        return GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, pEdit->GetParent()));
    return static_cast<HBRUSH>((m_Style == DarkGray ? m_brHighlight : m_brControlBack).GetSafeHandle());
}

void CZUVIVisualManager2016::GetCalendarColors(CZUVICalendar* pCalendar, CZUVICalendarColors& colors)
{
    // The base fills the whole set first, so the two Black colours below replace its values and
    // are not overwritten.
    CZUVIVisualManager2013::GetCalendarColors(pCalendar, colors);
    if (!IsRichColor() || m_Style != Black)
        return;
    colors.m_clrSelected = m_clrAccent;
    // Derived from the same accent as the selection fill, so the day number stays legible if the
    // accent changes.
    colors.m_clrSelectedText = CZUVIDrawManager::GetContrastColor(m_clrAccent);
}
