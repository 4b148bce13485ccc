// The base look of check boxes, radio buttons, switches, badges, borders, pins, auto-hide buttons, edits, spin buttons, application bars, smart docking.

#include "uilib/drawing/ZUVIVisualManager.h"

#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/drawing/ZUVIDrawManager.h"

// Gives the neutral answers of the base look for small controls, edits, application bars and
// docking marks. Drawing methods without a result leave the device context untouched, those with a
// BOOL result return FALSE to say that nothing was drawn, and sizes come back as zero. Colours are
// read from ZUVIGlobalData at the time of the call, apart from one that is kNoColor. The methods
// share no state and do not call one another, so they can be called in any order.
CSize CZUVIVisualManager::GetCheckRadioDefaultSize()
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawCheckBox(CDC*, CRect, BOOL, BOOL, BOOL)
{
}

// PrepareCheckBoxImageList calls this once per state with the cell to draw in. As nothing is
// drawn, its images show just the background.
void CZUVIVisualManager::OnDrawCheckBoxEx(CDC*, CRect, int, BOOL, BOOL, BOOL)
{
}

void CZUVIVisualManager::OnDrawRadioButton(CDC*, CRect, BOOL, BOOL, BOOL, BOOL)
{
}

CSize CZUVIVisualManager::GetSwitchSize()
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawSwitch(CDC*, CRect, BOOL, BOOL, BOOL)
{
}

CSize CZUVIVisualManager::GetStdGlyphSizeForRect(CSize)
{
    return CSize(0, 0);
}

void CZUVIVisualManager::OnDrawNumericBadge(CDC*, CRect, int, COLORREF)
{
}

CSize CZUVIVisualManager::GetExpandButtonSize()
{
    return CSize(0, 0);
}

// The FALSE result goes with the zero size from GetExpandButtonSize: a caller must not reserve
// room or assume a button on the strength of this class.
BOOL CZUVIVisualManager::OnDrawExpandButton(CDC*, CRect, BOOL, BOOL, BOOL, BOOL)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawControlBorder(CDC*, CRect, CWnd*, BOOL)
{
}

void CZUVIVisualManager::OnDrawControlBorderWnd(CWnd*)
{
}

BOOL CZUVIVisualManager::OnDrawThemedControlBorder(CWnd*, COLORREF, COLORREF)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawBoxBorder(CDC*, CRect, CWnd*, BOOL)
{
}

void CZUVIVisualManager::OnDrawBoxBorderWnd(CWnd*)
{
}

CSize CZUVIVisualManager::GetPinSize(BOOL)
{
    return CSize(0, 0);
}

BOOL CZUVIVisualManager::OnDrawPin(CDC*, CRect, BOOL, BOOL, COLORREF)
{
    return FALSE;
}

int CZUVIVisualManager::GetAutoHideButtonStyle()
{
    return 0;
}

void CZUVIVisualManager::OnFillAutoHideButtonBackground(CDC*, CRect, CZUVIToolbarButton*)
{
}

void CZUVIVisualManager::OnDrawAutoHideButtonBorder(CDC*, CRect, CSize, CZUVIToolbarButton*)
{
}

COLORREF CZUVIVisualManager::GetAutoHideButtonTextColor(CZUVIToolbarButton*)
{
    return ZUVIGlobalData.barTextColor;
}

COLORREF CZUVIVisualManager::GetAutoHideButtonBorderColor(CZUVIToolbarButton*)
{
    return ZUVIGlobalData.barShadowColor;
}

int CZUVIVisualManager::GetAutoHideButtonTextMargin()
{
    return 0;
}

BOOL CZUVIVisualManager::OnDrawCalculatorButton(CDC*, CRect, CZUVIToolbarButton*, int, int)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnDrawCalculatorDisplay(CDC*, CRect)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetCalculatorButtonTextColor(BOOL, int)
{
    return ZUVIGlobalData.windowTextColor;
}

// Unlike the calculator button colour this is kNoColor, so a caller has to check it before setting
// it as a text colour.
COLORREF CZUVIVisualManager::GetCalculatorDisplayTextColor()
{
    return kNoColor;
}

BOOL CZUVIVisualManager::OnDrawBrowseButton(CDC*, CRect, CZUVIEdit*, int)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawEditClearButton(CDC*, CZUVIEdit*, CRect)
{
}

// There is no brush to select here, so the caller has to handle null and choose a background
// itself.
HBRUSH CZUVIVisualManager::GetEditBackgroundBrush(CZUVIEdit*)
{
    return nullptr;
}

COLORREF CZUVIVisualManager::GetEditTextColor(CZUVIEdit*)
{
    return ZUVIGlobalData.windowTextColor;
}

// Neither reference is written, so the caller must give both colours a value before the call or it
// will read uninitialised ones.
void CZUVIVisualManager::GetEditPromptColors(COLORREF&, COLORREF&, CZUVIEdit*)
{
}

BOOL CZUVIVisualManager::OnDrawSpinButtons(CDC*, CRect, int, BOOL, CZUVISpinButtonCtrl*)
{
    return FALSE;
}

void CZUVIVisualManager::OnDrawAppBarBorder(CDC*, CZUVIAppBarWnd*, CRect, CSize)
{
}

void CZUVIVisualManager::OnDrawAppBarCaption(CDC*, CZUVIAppBarWnd*, CRect, const CString&)
{
}

BOOL CZUVIVisualManager::DrawPushButtonThemed()
{
    return FALSE;
}

BOOL CZUVIVisualManager::DrawComboDropButtonThemed(CDC*, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::DrawComboBorderThemed(CDC*, CRect)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnFillStateButton(CDC*, CRect, CZUVIToolbarButton*)
{
    return FALSE;
}

BOOL CZUVIVisualManager::OnDrawStateButtonBorder(CDC*, CRect, CZUVIToolbarButton*)
{
    return FALSE;
}

COLORREF CZUVIVisualManager::GetStateButtonTextColor(CZUVIToolbarButton*)
{
    return ZUVIGlobalData.windowTextColor;
}

// Both colours keep the values they came in with, so the caller's defaults stand.
void CZUVIVisualManager::GetSmartDockingBaseColors(COLORREF&, COLORREF&)
{
}

COLORREF CZUVIVisualManager::GetSmartDockingHighlightColor()
{
    return ZUVIGlobalData.barFaceColor;
}

int CZUVIVisualManager::GetSmartDockingStyle()
{
    return 1;
}

void CZUVIVisualManager::OnFillPopupWindowBackground(CDC*, CRect)
{
}

void CZUVIVisualManager::OnDrawPopupWindowBorder(CDC*, CRect)
{
}
