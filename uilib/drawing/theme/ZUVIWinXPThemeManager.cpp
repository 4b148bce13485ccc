/*
 * Draws standard controls through UxTheme functions looked up at run time, with one theme handle
 * kept per system class. The constructor loads the library, binds the functions and opens the
 * handles; each drawing method then tests the handle of its class, works out a part and state
 * number and hands them to DrawThemePart. RefreshThemeHandles closes and reopens the whole set, so
 * a handle taken from GetThemeHandle earlier must not be used after it. GetStandardWindowsTheme
 * reads the current theme's names and leaves their judgement to ClassifyStandardTheme.
 */
#include "uilib/drawing/theme/ZUVIWinXPThemeManager.h"

#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIProcBinding.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIThemeDrawing.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <vssym32.h>

#include <algorithm>
#include <cwchar>

IMPLEMENT_DYNAMIC(CZUVIWinXPThemeManager, CObject)

namespace
{
// Indexed by ThemeClass, so the strings must stand in the order of the enum. A string left out at
// the end still compiles and leaves a null class name.
const wchar_t* const kThemeClassNames[CZUVIWinXPThemeManager::ThemeClassCount] = {
    L"WINDOW",    L"TOOLBAR",     L"REBAR",    L"BUTTON",     L"STATUS",   L"COMBOBOX",  L"PROGRESS",   L"HEADER",
    L"SCROLLBAR", L"EXPLORERBAR", L"TREEVIEW", L"STARTPANEL", L"TASKBAND", L"TASKBAR",   L"TASKDIALOG", L"TEXTSTYLE",
    L"SPIN",      L"TAB",         L"TOOLTIP",  L"TRACKBAR",   L"MENU",     L"NAVIGATION"};

using ThemeClassId = CZUVIWinXPThemeManager::ThemeClass;
// Button and status handles open before the rebar one; the rest follow the field order.
const ThemeClassId kThemeOpenOrder[] = {
    ThemeClassId::ThemeWindow,      ThemeClassId::ThemeToolBar,  ThemeClassId::ThemeButton,
    ThemeClassId::ThemeStatus,      ThemeClassId::ThemeRebar,    ThemeClassId::ThemeComboBox,
    ThemeClassId::ThemeProgress,    ThemeClassId::ThemeHeader,   ThemeClassId::ThemeScrollBar,
    ThemeClassId::ThemeExplorerBar, ThemeClassId::ThemeTreeView, ThemeClassId::ThemeStartPanel,
    ThemeClassId::ThemeTaskBand,    ThemeClassId::ThemeTaskBar,  ThemeClassId::ThemeTaskDialog,
    ThemeClassId::ThemeTextStyle,   ThemeClassId::ThemeSpin,     ThemeClassId::ThemeTab,
    ThemeClassId::ThemeToolTip,     ThemeClassId::ThemeTrackBar, ThemeClassId::ThemeMenu,
    ThemeClassId::ThemeNavigation};

constexpr int kThemeProgressChunkFillColor = 3821;  // TMT_FILLCOLORHINT
constexpr int kThemeAccentColorHint = 3823;         // TMT_ACCENTCOLORHINT

// Draws the percentage twice on the same spot: over the whole bar in clrFirst, then clipped to the
// filled part in clrFilled. A digit that straddles the end of the fill therefore changes colour
// exactly there.
void DrawProgressPercentText(CDC* pDC, const CRect& rect, const CRect& filled, int nTotal, int nPos, COLORREF clrFirst,
                             COLORREF clrFilled)
{
    CString text;
    // The caller has already ruled out a total of zero or less.
    text.Format(L"%d%%", ThemeDraw::ProgressShare(100, nPos, nTotal));
    CZUVITextColorSelector textColor(*pDC, clrFirst);
    CZUVIBkModeSelector bkMode(*pDC, TRANSPARENT);
    CRect whole = rect;
    pDC->DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CZUVIClipSelector clip(*pDC);
    clip.Intersect(filled);
    textColor.Set(clrFilled);
    // Centred on the whole bar again, not on the filled part, so that the second pass covers the
    // first exactly.
    whole = rect;
    pDC->DrawText(text, whole, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
}  // namespace

CZUVIWinXPThemeManager::CZUVIWinXPThemeManager()
{
    m_hUxTheme = ::LoadLibraryW(L"UxTheme.dll");
    // Without the library every function pointer and handle keeps its null initial value, which
    // the drawing methods take as having no style.
    if (m_hUxTheme == nullptr)
        return;
    ZUVIBindProc(m_hUxTheme, m_pfnOpenThemeData, "OpenThemeData");
    ZUVIBindProc(m_hUxTheme, m_pfnCloseThemeData, "CloseThemeData");
    ZUVIBindProc(m_hUxTheme, m_pfnDrawThemeBackground, "DrawThemeBackground");
    ZUVIBindProc(m_hUxTheme, m_pfnGetThemeColor, "GetThemeColor");
    ZUVIBindProc(m_hUxTheme, m_pfnGetThemeSysColor, "GetThemeSysColor");
    ZUVIBindProc(m_hUxTheme, m_pfnGetCurrentThemeName, "GetCurrentThemeName");
    ZUVIBindProc(m_hUxTheme, m_pfnGetWindowTheme, "GetWindowTheme");
    ZUVIBindProc(m_hUxTheme, m_pfnGetThemePartSize, "GetThemePartSize");
    // Comes after the bindings, since it opens nothing until the open, close and draw functions
    // are known.
    RefreshThemeHandles();
}

CZUVIWinXPThemeManager::~CZUVIWinXPThemeManager()
{
    // The handles go first: the function that closes them lives in the library freed below.
    CloseThemeHandles();
    if (m_hUxTheme != nullptr)
        ::FreeLibrary(m_hUxTheme);
}

void CZUVIWinXPThemeManager::RefreshThemeHandles()
{
    if (m_hUxTheme != nullptr)
        CloseThemeHandles();
    // No handle is opened unless all three functions exist. That is why the drawing methods can
    // test the handle alone and then call the draw function without checking its pointer.
    if (m_pfnOpenThemeData == nullptr || m_pfnCloseThemeData == nullptr || m_pfnDrawThemeBackground == nullptr)
        return;
    // There may be no main window yet; OpenThemeData accepts a null window.
    CWnd* pMainWnd = AfxGetMainWnd();
    const HWND hWnd = pMainWnd != nullptr ? pMainWnd->GetSafeHwnd() : nullptr;
    // A class the current style does not offer gets a null handle, so only the controls of that
    // class fall back.
    for (ThemeClassId themeClass : kThemeOpenOrder)
        m_hThemes[themeClass] = m_pfnOpenThemeData(hWnd, kThemeClassNames[themeClass]);
}

void CZUVIWinXPThemeManager::CloseThemeHandles()
{
    if (m_pfnCloseThemeData == nullptr)
        return;
    for (HTHEME& hTheme : m_hThemes)
    {
        if (hTheme != nullptr)
            m_pfnCloseThemeData(hTheme);
        // Without this a second call, such as the destructor's after an explicit close, would
        // close the same handle twice.
        hTheme = nullptr;
    }
}

// Checks neither the draw function nor the handle; the caller must have found the handle of this
// class non-null.
BOOL CZUVIWinXPThemeManager::DrawThemePart(ThemeClass themeClass, CDC* pDC, int nPart, int nState, const CRect& rect)
{
    return m_pfnDrawThemeBackground(m_hThemes[themeClass], pDC->GetSafeHdc(), nPart, nState, &rect, nullptr) == S_OK;
}

BOOL CZUVIWinXPThemeManager::DrawWindowThemeImage(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHot,
                                                  BOOL bActive)
{
    if (m_hThemes[ThemeWindow] == nullptr)
        return FALSE;
    if (!ZUVIGlobalData.isWin10OrLater)
        return FALSE;  // the caption-button skin needs the nine-part renderer
    // A button that is disabled or at rest gets no paint, yet the answer is still TRUE, so the
    // caller does not draw a classic one.
    if ((bHot || bPressed) && !bDisabled)
    {
        CZUVIDrawManager dm(*pDC);
        dm.DrawRect(rect, CZUVIVisualManager::GetAccentCaptionColor(bActive, bPressed, bHot), kNoColor);
    }
    return TRUE;
}

BOOL CZUVIWinXPThemeManager::DrawPushButton(CDC* pDC, CRect rect, CZUVIButton* pButton, UINT)
{
    if (m_hThemes[ThemeButton] == nullptr)
        return FALSE;
    // A missing button, or one without a window, is drawn in the normal state. Otherwise the first
    // match wins: disabled, then pressed or checked, then highlighted, then default, so a checked
    // button under the mouse still looks pressed.
    int state = PBS_NORMAL;
    if (pButton != nullptr && pButton->GetSafeHwnd() != nullptr)
    {
        if (!pButton->IsWindowEnabled())
            state = PBS_DISABLED;
        else if (pButton->IsPressed() || pButton->GetCheck() == BST_CHECKED)
            state = PBS_PRESSED;
        else if (pButton->IsHighlighted())
            state = PBS_HOT;
        else if (pButton->IsDefaultButton(TRUE))
            state = PBS_DEFAULTED;
    }
    // The themed face can be partly transparent, so the button first paints what lies behind it.
    if (pButton != nullptr)
        pButton->OnFillBackground(pDC, rect);
    DrawThemePart(ThemeButton, pDC, BP_PUSHBUTTON, state, rect);
    return TRUE;
}

BOOL CZUVIWinXPThemeManager::DrawStatusBarProgress(CDC* pDC, CZUVIStatusBar* pStatusBar, CRect rectProgress, int nTotal,
                                                   int nPos, COLORREF clrBar, COLORREF clrProgressBarDest,
                                                   COLORREF clrProgressText, BOOL bShowText)
{
    CRect filled = rectProgress;
    // A total of zero or less gives a fill of no width: DrawProgressBar then paints just the empty
    // track, and the text is left out below.
    filled.right = filled.left + (nTotal > 0 ? ThemeDraw::ProgressShare(rectProgress.Width(), nPos, nTotal) : 0);
    // Success here also means the progress handle is open, which the colour query below relies on.
    if (!DrawProgressBar(pDC, rectProgress, filled, FALSE, FALSE))
        return FALSE;
    if (bShowText && nTotal > 0)
    {
        COLORREF hint = 0;
        const BOOL hasHint =
            m_pfnGetThemeColor != nullptr &&
            SUCCEEDED(m_pfnGetThemeColor(m_hThemes[ThemeProgress], PP_CHUNK, 0, kThemeProgressChunkFillColor, &hint));
        // Over the fill the text contrasts with the style's own fill colour. When the style names
        // none, both passes use the button text colour and the text looks uniform.
        const COLORREF clrFilled = hasHint ? CZUVIDrawManager::GetContrastColor(hint) : ZUVIGlobalData.buttonTextColor;
        DrawProgressPercentText(pDC, rectProgress, filled, nTotal, nPos, ZUVIGlobalData.buttonTextColor, clrFilled);
    }
    return TRUE;
}

BOOL CZUVIWinXPThemeManager::DrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted)
{
    if (m_hThemes[ThemeComboBox] == nullptr)
        return FALSE;
    // Disabled outranks dropped, and dropped outranks highlighted.
    const int state = bDisabled ? CBXS_DISABLED : bDropped ? CBXS_PRESSED : bHighlighted ? CBXS_HOT : CBXS_NORMAL;
    DrawThemePart(ThemeComboBox, pDC, CP_DROPDOWNBUTTON, state, rect);
    return TRUE;
}

BOOL CZUVIWinXPThemeManager::DrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bDropped, BOOL bHighlighted)
{
    if (m_hThemes[ThemeWindow] == nullptr)
        return FALSE;
    // At rest nothing is painted and the answer is TRUE. The frame is drawn one pixel inside the
    // edge, on a copy of the caller's rectangle.
    if (bDropped || bHighlighted)
    {
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, ZUVIGlobalData.highlightColor, ZUVIGlobalData.highlightColor);
    }
    return TRUE;
}

void CZUVIWinXPThemeManager::FillRebarPane(CDC* pDC, CZUVIBaseControlBar* pBar, CRect rectClient)
{
    // With no result to report a missing style through, this method paints the plain fallback
    // itself.
    if (m_hThemes[ThemeRebar] == nullptr || m_pfnDrawThemeBackground == nullptr)
    {
        pDC->FillRect(rectClient, &ZUVIGlobalData.barFaceBrush);
        return;
    }
    DrawThemePart(ThemeRebar, pDC, 0, 0, rectClient);
}

BOOL CZUVIWinXPThemeManager::DrawCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled,
                                          BOOL bPressed)
{
    if (m_hThemes[ThemeButton] == nullptr)
        return FALSE;
    nState = std::clamp(nState, 0, 2);
    // Only the checked state can have the line mark; the themed box is then drawn as unchecked and
    // the mark goes on top of it.
    const BOOL vectorMark = m_nVectorCheckMark && nState == 1;
    const int kind = vectorMark ? 0 : nState;  // 0 unchecked, 1 checked, 2 indeterminate
    const int offset = !bEnabled ? 3 : bPressed ? 2 : bHighlighted ? 1 : 0;
    // The style numbers its check box states from 1 in groups of four: normal, hot, pressed,
    // disabled. A disabled checked box is 1 + 1 * 4 + 3 = 8, a hot indeterminate one 1 + 2 * 4 + 1
    // = 10.
    DrawThemePart(ThemeButton, pDC, BP_CHECKBOX, 1 + kind * 4 + offset, rect);
    if (vectorMark)
    {
        // The margin grows with the box: at 16 pixels it is 16 / 4 + 1 = 5 on each side, which
        // leaves 6 for the mark.
        rect.DeflateRect(rect.Width() / 4 + 1, rect.Height() / 4 + 1);
        CZUVIDrawManager dm(*pDC);
        // Adding 0.5 before the cut rounds the width to the nearest pixel: 1.4 gives 1, 1.5 gives
        // 2.
        dm.DrawCheckMark(rect, bEnabled ? ZUVIGlobalData.windowTextColor : ZUVIGlobalData.grayTextColor,
                         int(m_dblCheckMarkLineWidth + 0.5));
    }
    return TRUE;
}

BOOL CZUVIWinXPThemeManager::DrawRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                             BOOL bPressed)
{
    if (m_hThemes[ThemeButton] == nullptr)
        return FALSE;
    const int offset = !bEnabled ? 3 : bPressed ? 2 : bHighlighted ? 1 : 0;
    // Unchecked states are 1 to 4 and checked ones 5 to 8, so a checked button under the mouse is
    // 5 + 1 = 6.
    DrawThemePart(ThemeButton, pDC, BP_RADIOBUTTON, (bChecked ? 5 : 1) + offset, rect);
    return TRUE;
}

// Paints the track over rect, then the fill over rectProgress. Vista and later use the transparent
// bar and fill parts, older systems the bar and chunk parts.
BOOL CZUVIWinXPThemeManager::DrawProgressBar(CDC* pDC, CRect rect, CRect rectProgress, BOOL bInfinite, BOOL bVertical)
{
    if (m_hThemes[ThemeProgress] == nullptr)
        return FALSE;
    const BOOL vista = ZUVIGlobalData.isVistaOrLater;
    if (vista)
        DrawThemePart(ThemeProgress, pDC, bVertical ? PP_TRANSPARENTBARVERT : PP_TRANSPARENTBAR, 1, rect);
    else
        DrawThemePart(ThemeProgress, pDC, bVertical ? PP_BARVERT : PP_BAR, 0, rect);
    if (rectProgress.IsRectEmpty())
        return TRUE;
    // A measured fill starts one pixel in from the end it grows from, the left or the bottom. The
    // block of an endless bar has no such end and keeps its size.
    if (!bInfinite)
    {
        if (bVertical)
            rectProgress.bottom -= 1;
        else
            rectProgress.left += 1;
    }
    if (vista)
        DrawThemePart(ThemeProgress, pDC, bVertical ? PP_FILLVERT : PP_FILL, 1, rectProgress);
    else
    {
        // The chunks are also drawn one pixel in from both long sides.
        if (bVertical)
            rectProgress.DeflateRect(1, 0);
        else
            rectProgress.DeflateRect(0, 1);
        DrawThemePart(ThemeProgress, pDC, bVertical ? PP_CHUNKVERT : PP_CHUNK, 0, rectProgress);
    }
    return TRUE;
}

// Answers 1, 2 or 3 for the normalcolor, homestead and metallic schemes of a file named Luna or
// Aero, and 0 for everything else. A path ending in \Luna.msstyles with the scheme HomeStead is
// cut to Luna and gives 2.
int CZUVIWinXPThemeManager::ClassifyStandardTheme(LPCWSTR lpszThemeFile, LPCWSTR lpszColorScheme, BOOL bAccentReadable)
{
    CString path = lpszThemeFile;
    // Without a backslash ReverseFind answers -1, so Mid starts at 0 and keeps the whole string.
    CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    const int dot = name.ReverseFind(L'.');
    if (dot >= 0)
        name = name.Left(dot);
    if (name.CompareNoCase(L"Luna") != 0 && name.CompareNoCase(L"Aero") != 0)
        return 0;
    if (!bAccentReadable)
        return 0;
    const CString scheme = lpszColorScheme;
    if (scheme.CompareNoCase(L"normalcolor") == 0)
        return 1;
    if (scheme.CompareNoCase(L"homestead") == 0)
        return 2;
    if (scheme.CompareNoCase(L"metallic") == 0)
    {
        // Find is case-sensitive, hence the lower case. The name proper is Luna or Aero by now, so
        // "royale" can only come from another piece of the path, such as a folder.
        path.MakeLower();
        return path.Find(L"royale") >= 0 ? 0 : 3;
    }
    return 0;
}

int CZUVIWinXPThemeManager::GetStandardWindowsTheme()
{
    wchar_t file[MAX_PATH] = {};
    wchar_t scheme[MAX_PATH] = {};
    // -1 means that no theme name could be read, as distinct from 0 for a theme that is not a
    // standard one.
    if (m_pfnGetCurrentThemeName == nullptr ||
        FAILED(m_pfnGetCurrentThemeName(file, MAX_PATH, scheme, MAX_PATH, nullptr, 0)))
        return -1;
    COLORREF accent = 0;
    // The tests run left to right, so accent is looked at only after a successful call. A colour
    // value of 1 counts as unreadable, just like a failed call.
    const BOOL readable = m_pfnGetThemeColor != nullptr && m_hThemes[ThemeButton] != nullptr &&
                          SUCCEEDED(m_pfnGetThemeColor(m_hThemes[ThemeButton], 1, 0, kThemeAccentColorHint, &accent)) &&
                          accent != 1;
    return ClassifyStandardTheme(file, scheme, readable);
}
