// The base look of popup (desktop alert) windows and their buttons, text editors, planner views.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

COLORREF CZUVIVisualManager::GetPopupWindowBorderColor()
{
    return ZUVIGlobalData.barDarkShadowColor;
}

void CZUVIVisualManager::OnDrawPopupWindowRoundedBorder(CDC*, CRect, CZUVIPopupWindow*, int)
{
}

COLORREF CZUVIVisualManager::OnDrawPopupWindowCaption(CDC*, CRect, CZUVIPopupWindow*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPopupWindowCaptionTextColor(CZUVIPopupWindow*, BOOL)
{
    return ZUVIGlobalData.captionTextColor;
}

COLORREF CZUVIVisualManager::GetPopupWindowTextColor(CZUVIPopupWindow*)
{
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::GetPopupWindowLinkTextColor(CZUVIPopupWindow*, BOOL)
{
    return ZUVIGlobalData.hotLightColor;
}

BOOL CZUVIVisualManager::OnErasePopupWindowButton(CDC*, CRect, CZUVIPopupWindowButton*)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawPopupWindowButtonBorder(CDC*, CRect, CZUVIPopupWindowButton*)
{
}

BOOL CZUVIVisualManager::IsPopupWindowButtonThemed(CZUVIPopupWindowButton*)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetTextEditorSelectionBkColor(CZUVITextEditCtrl*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetTextEditorSelectionTextColor(CZUVITextEditCtrl*, BOOL)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetTextEditorBkColor(CZUVITextEditCtrl*)
{
    return kNoColor;
}

HBRUSH CZUVIVisualManager::GetTextEditorBkBrush(CZUVITextEditCtrl*)
{
    return nullptr;
}

COLORREF CZUVIVisualManager::GetTextEditorTextColor(CZUVITextEditCtrl*)
{
    return ZUVIGlobalData.windowTextColor;
}

COLORREF CZUVIVisualManager::GetTextEditorAltBkColor(CZUVITextEditCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTextEditorAltTextColor(CZUVITextEditCtrl*)
{
    return kNoColor;
}

COLORREF CZUVIVisualManager::GetTextEditorLineColor(CZUVITextEditCtrl*)
{
    return COLORREF(0x808080);
}

BOOL CZUVIVisualManager::IsTextEditorDefaultLook()
{
    return TRUE;
}

void CZUVIVisualManager::OnFillTextEditorOutlineMargin(CDC*, CZUVITextEditCtrl*, CRect)
{
}

void CZUVIVisualManager::OnDrawTextEditorOutlineButton(CDC*, CRect, CZUVIGridRow*)
{
}

BOOL CZUVIVisualManager::IsPlannerModernLook()
{
    return FALSE;
}

COLORREF CZUVIVisualManager::OnFillPlannerCaption(CDC*, CZUVIPlannerView*, CRect, BOOL, BOOL, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::OnDrawPlannerCaptionText(CDC*, CZUVIPlannerView*, CRect, const CString&, COLORREF, UINT, BOOL)
{
    return 0;
}

void CZUVIVisualManager::OnFillPlannerBackground(CDC*, CZUVIPlannerView*, CRect, BOOL)
{
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentColors(CZUVIPlannerView*, BOOL, BOOL, UINT, COLORREF&, COLORREF&, COLORREF&, COLORREF&, COLORREF&)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentBackColor(CZUVIAppointment*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPlannerAppointmentDurationColor(CZUVIPlannerView*, CZUVIAppointment*)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::GetPlannerCellColor(CZUVIPlannerView*, BOOL, BOOL)
{
    return ZUVIGlobalData.barFaceColor;
}

COLORREF CZUVIVisualManager::OnFillPlannerTimeBar(CDC*, CZUVIPlannerView*, CRect, BOOL, COLORREF&)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawPlannerTimeLine(CDC*, CZUVIPlannerView*, CRect)
{
}

void CZUVIVisualManager::OnFillPlannerNcArea(CDC*, CZUVIPlannerView*, CRect)
{
}

COLORREF CZUVIVisualManager::GetPlannerControlColor()
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::GetPlannerMonthViewDefaultOption()
{
    return 1;
}

int CZUVIVisualManager::GetPlannerCaptionExtraHeight()
{
    return 0;
}

COLORREF CZUVIVisualManager::GetPlannerWorkColor()
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::OnDrawPlannerHeader(CDC*, CZUVIPlannerView*, CRect)
{
}

void CZUVIVisualManager::OnDrawPlannerHeaderPane(CDC*, CZUVIPlannerView*, CRect)
{
}

void CZUVIVisualManager::OnFillPlannerHeaderAllDay(CDC*, CZUVIPlannerView*, CRect)
{
}

void CZUVIVisualManager::OnDrawPlannerHeaderAllDayItem(CDC*, CZUVIPlannerView*, CRect, BOOL, BOOL)
{
}

COLORREF CZUVIVisualManager::GetPlannerSelectionColor(CZUVIPlannerView*)
{
    return ZUVIGlobalData.highlightColor;
}

COLORREF CZUVIVisualManager::GetPlannerHourLineColor(CZUVIPlannerView*)
{
    return ZUVIGlobalData.barFaceColor;
}

void CZUVIVisualManager::SetPlannerViewDrawContext()
{
}

void CZUVIVisualManager::SetPlannerDrawingHeader(BOOL)
{
}
