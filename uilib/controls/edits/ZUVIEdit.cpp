/*
 * An edit control with an optional button at its right end, carved out of the non-client area,
 * plus prompt, error and search texts and a completion list. The configuration methods set a
 * browse mode and end in RecalcLayout, which waits until there is a window. The mouse handlers
 * share the highlighted, captured and pressed flags, and releasing the mouse over the button calls
 * OnBrowse. Whether the prompt shows depends on m_bTextIsEmpty, a stored value that must be
 * refreshed when the text changes. Handlers whose messages may end the object check for that
 * before touching members again.
 */
#include "uilib/controls/edits/ZUVIEdit.h"

#include "platform/mfc/MfcWndEndWatch.h"
#include "resources/uilib/uilib_res.h"
#include "uilib/controls/edits/ZUVIEditDropDownList.h"
#include "uilib/controls/edits/ZUVIIPAddressCtrl.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVIToolTipCtrl.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"

IMPLEMENT_DYNCREATE(CZUVIEdit, CEdit)

namespace
{
// Posted to itself: measure the frame again once the window is fully set up.
constexpr UINT kEditDeferredFrameChange = WM_USER + 1001;
// SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, while the other flags keep position,
// size, order and activation as they are.
constexpr UINT kEditFrameChangeFlags = SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kEditRedrawAll = RDW_FRAME | RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE;
constexpr UINT_PTR kEditPromptTool = 1;
constexpr UINT_PTR kEditButtonTool = 2;
constexpr UINT kEditTooltipType = 1;
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIEdit, CEdit)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_NCCALCSIZE()
ON_WM_NCHITTEST()
ON_WM_NCPAINT()
ON_WM_NCMOUSEMOVE()
ON_WM_NCLBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_SETCURSOR()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_CONTEXTMENU()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINT, &CZUVIEdit::OnPrint)
ON_MESSAGE(WM_PRINTCLIENT, &CZUVIEdit::OnPrintClient)
ON_CONTROL_REFLECT_EX(EN_CHANGE, &CZUVIEdit::OnChange)
ON_WM_CTLCOLOR_REFLECT()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIEdit::OnNeedTipText)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLVMMODE, &CZUVIEdit::OnSetControlVMMode)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIEdit::OnSetControlAero)
ON_REGISTERED_MESSAGE(RUVO_CHANGEVISUALMANAGER, &CZUVIEdit::OnChangeVisualManager)
ON_MESSAGE(kEditDeferredFrameChange, &CZUVIEdit::OnDeferredFrameChange)
END_MESSAGE_MAP()

CZUVIEdit::CZUVIEdit()
    : m_bVisualManagerStyle(ZUVIGlobalData.controlsFollowTheme), m_nBrowseButtonWidth(ZUVIGlobalUtils.ScaleForDpi(20))
{
    if (ZUVIGlobalData.accessibilityEnabled)
        EnableActiveAccessibility();
}

CZUVIEdit::~CZUVIEdit() = default;

// --- configuration ---------------------------------------------------------------------------------

void CZUVIEdit::EnableBrowseButton(BOOL bEnable, LPCTSTR lpszLabel)
{
    m_nBrowseMode = bEnable ? BrowseMode_Default : BrowseMode_None;
    m_strLabel = lpszLabel != nullptr ? lpszLabel : L"";
    m_ImageBrowse.Clear();
    m_ImageThemed.Clear();
    m_ImageThemedHot.Clear();
    // With no image the button falls back to its smallest width in RecalcLayout.
    m_sizeImage = CSize(0, 0);
    RecalcLayout();
}

void CZUVIEdit::EnableCalculatorButton(const CStringList* plstAdditionalCommands,
                                       const CList<UINT, UINT>* plstExtendedCommands, LPCTSTR lpszDisplayFormat)
{
    // The command lists are replaced on each call, and a null pointer leaves them empty. A null
    // display format, in contrast, keeps the earlier one.
    m_lstCalcAdditional.RemoveAll();
    m_lstCalcExtended.RemoveAll();
    if (plstAdditionalCommands != nullptr)
        m_lstCalcAdditional.AddTail(plstAdditionalCommands);
    if (plstExtendedCommands != nullptr)
        m_lstCalcExtended.AddTail(plstExtendedCommands);
    if (lpszDisplayFormat != nullptr)
        m_strCalcDisplayFormat = lpszDisplayFormat;
    m_nBrowseMode = BrowseMode_Calculator;
    // The images are loaded before RecalcLayout, because that takes the button's width from
    // m_sizeImage.
    LoadDefaultBrowseImages();
    RecalcLayout();
}

void CZUVIEdit::EnableFileBrowseButton(LPCTSTR lpszDefExt, LPCTSTR lpszFilter, LPCTSTR lpszInitialFolder, DWORD dwFlags,
                                       BOOL bLibraryDialog)
{
    m_strDefFileExt = lpszDefExt != nullptr ? lpszDefExt : L"";
    m_strFileFilter = lpszFilter != nullptr ? lpszFilter : L"";
    m_strInitialFolder = lpszInitialFolder != nullptr ? lpszInitialFolder : L"";
    m_dwFileDialogFlags = dwFlags;
    m_bLibraryFileDialog = bLibraryDialog;
    m_nBrowseMode = BrowseMode_File;
    LoadDefaultBrowseImages();
    RecalcLayout();
    ZUVIGlobalUtils.SetupEditAutoComplete(this, FALSE);
}

void CZUVIEdit::EnableFolderBrowseButton(LPCTSTR lpszTitle, UINT nFlags, BOOL bLibraryDialog)
{
    m_strFolderBrowseTitle = lpszTitle != nullptr ? lpszTitle : L"";
    m_nFolderBrowseFlags = nFlags;
    m_bLibraryFolderDialog = bLibraryDialog;
    m_nBrowseMode = BrowseMode_Folder;
    LoadDefaultBrowseImages();
    RecalcLayout();
}

void CZUVIEdit::EnablePasswordRevealButton(BOOL bPasswordEdit)
{
    m_bPasswordEdit = bPasswordEdit;
    m_nBrowseMode = BrowseMode_PasswordReveal;
    LoadDefaultBrowseImages();
    RecalcLayout();
}

void CZUVIEdit::SetButtonToolTip(LPCTSTR lpszText, LPCTSTR lpszDescription)
{
    m_strButtonToolTip = lpszText != nullptr ? lpszText : L"";
    m_strButtonToolTipDescription = lpszDescription != nullptr ? lpszDescription : L"";
    RecalcLayout();
}

void CZUVIEdit::SetNarrowRightEdge(BOOL bNarrow)
{
    m_bNarrowRightEdge = bNarrow;
    RecalcLayout();
}

void CZUVIEdit::EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt, COLORREF clrPrompt, BOOL bRedraw)
{
    m_bSearchMode = bEnable;
    if (bEnable)
    {
        m_strPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
        m_clrPrompt = clrPrompt;
        // The search glyph is loaded once and kept while the mode is enabled again; switching the
        // mode off clears it, so the next enabling loads it anew.
        if (m_ImageSearch.GetCount() == 0)
            LoadSingleGlyph(m_ImageSearch, IDB_ZUVI_EDIT_SEARCH_RICH, IDB_ZUVI_EDIT_SEARCH);
        LoadSearchImages(TRUE);
    }
    else
    {
        m_ImageSearch.Clear();
        m_ImageClear.Clear();
        m_ImageClearNormal.Clear();
        m_ImageClearHot.Clear();
    }
    // This also runs when the mode is switched off, and then removes the button. It clears the
    // browse and themed images but not the search ones loaded above.
    EnableBrowseButton(bEnable, L"...");
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, kEditRedrawAll);
}

void CZUVIEdit::SetPrompt(LPCTSTR lpszPrompt, COLORREF clrPrompt, BOOL bRedraw)
{
    const CString strPrompt = lpszPrompt != nullptr ? lpszPrompt : L"";
    // Both values are taken before the members change. Setting the same prompt again repaints
    // nothing unless the text has become empty, or stopped being so, since it was last noted.
    const BOOL bUnchanged = strPrompt == m_strPrompt && clrPrompt == m_clrPrompt;
    const BOOL bWasEmpty = m_bTextIsEmpty;
    m_strPrompt = strPrompt;
    m_clrPrompt = clrPrompt;
    // An error message counts as a prompt too, so clearing the prompt alone does not switch the
    // prompt handling off.
    m_bHasPrompt = !m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
    // Without a window there is no text to measure; OnCreate or PreSubclassWindow catches up
    // later.
    if (GetSafeHwnd() == nullptr)
        return;
    UpdateTextEmpty();
    if (bRedraw && !(bUnchanged && bWasEmpty == m_bTextIsEmpty))
        RedrawWindow(nullptr, nullptr, kEditRedrawAll);
}

void CZUVIEdit::SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrMessage, BOOL bRedraw)
{
    const CString strMessage = lpszMessage != nullptr ? lpszMessage : L"";
    const BOOL bUnchanged = strMessage == m_strErrorMessage && clrMessage == m_clrErrorText;
    m_strErrorMessage = strMessage;
    m_clrErrorText = clrMessage;
    m_bHasPrompt = !m_strPrompt.IsEmpty() || !m_strErrorMessage.IsEmpty();
    if (GetSafeHwnd() == nullptr)
        return;
    UpdateTextEmpty();
    if (bRedraw && !bUnchanged)
        RedrawWindow(nullptr, nullptr, kEditRedrawAll);
}

void CZUVIEdit::SetColors(const CZUVIEditColors& colors, BOOL bRedraw)
{
    m_colors = colors;
    // The old brushes must go first, since a CBrush that still holds a handle cannot be given a
    // new one. With a background of -1 both stay empty.
    m_brBackground.DeleteObject();
    m_brBackgroundShaded.DeleteObject();
    if (m_colors.clrBackground != COLORREF(-1))
    {
        m_brBackground.CreateSolidBrush(m_colors.clrBackground);
        // A dark background is shaded lighter and a light one darker, so that the two brushes can
        // be told apart at either end of the range.
        m_brBackgroundShaded.CreateSolidBrush(CZUVIDrawManager::IsDarkColor(m_colors.clrBackground)
                                                  ? CZUVIDrawManager::ColorMakeLighter(m_colors.clrBackground)
                                                  : CZUVIDrawManager::ColorMakeDarker(m_colors.clrBackground));
    }
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, kEditRedrawAll);
}

void CZUVIEdit::SetVerticalAlignment(int nAlignment)
{
    if (m_nVertAlign == nAlignment)
        return;
    m_nVertAlign = nAlignment;
    RecalcLayout();
}

void CZUVIEdit::EnableThemedGlyphs(BOOL bEnable)
{
    m_bThemedGlyphs = bEnable;
    if (bEnable)
    {
        LoadThemedGlyphs(FALSE);
    }
    else
    {
        m_ImageThemed.Clear();
        m_ImageThemedHot.Clear();
    }
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, kEditRedrawAll);
}

BOOL CZUVIEdit::SetBrowseButtonImage(UINT nResourceId)
{
    m_ImageBrowse.Clear();
    m_ImageThemed.Clear();
    m_ImageThemedHot.Clear();
    const BOOL bLoaded = m_ImageBrowse.Load(nResourceId);
    if (bLoaded)
        m_ImageBrowse.SetSingleImage();
    // After a failed load the size is 0, 0 and the button returns to its smallest width instead of
    // keeping that of the former image.
    m_sizeImage = bLoaded ? CSize(m_ImageBrowse.GetImageSize()) : CSize(0, 0);
    m_bDefaultImage = FALSE;
    RecalcLayout();
    return bLoaded;
}

// --- layout ----------------------------------------------------------------------------------------

void CZUVIEdit::RecalcLayout()
{
    // The settings may be made before the window exists. The flag makes OnCreate or
    // PreSubclassWindow run the layout then.
    if (GetSafeHwnd() == nullptr)
    {
        m_bLayoutPending = TRUE;
        return;
    }
    m_bLayoutPending = FALSE;
    // With scaling at 100 percent an image 16 wide gives 8 + 16 = 24, while an image of 10, or
    // none, stays at the minimum of 20.
    m_nBrowseButtonWidth =
        std::max(ZUVIGlobalUtils.ScaleForDpi(20), ZUVIGlobalUtils.ScaleForDpi(8) + int(m_sizeImage.cx));
    // This must come before the rectangle is worked out: the WM_NCCALCSIZE it causes is handled
    // before the call returns, and it sets m_sizeBorder and the client origin used below.
    SetWindowPos(nullptr, 0, 0, 0, 0, kEditFrameChangeFlags);

    if (m_nBrowseMode == BrowseMode_None)
    {
        m_rectBtn.SetRectEmpty();
    }
    else
    {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        // A window 200 wide with borders of 2 and a button of 24 puts the button at 174 to 198
        // from the window's edge, which is 172 to 196 in client coordinates. The client area is
        // 172 wide, so the button begins right where it ends.
        rectWindow.DeflateRect(m_sizeBorder.cx, m_sizeBorder.cy);
        rectWindow.left = rectWindow.right - m_nBrowseButtonWidth;
        ScreenToClient(rectWindow);
        m_rectBtn = rectWindow;
    }
    // The mouse handlers test m_rectClick, while hit testing uses m_rectBtn; each layout makes
    // them equal again.
    m_rectClick = m_rectBtn;

    if (m_strButtonToolTip.IsEmpty())
    {
        if (m_pToolTip != nullptr)
            m_pToolTip->DelTool(this, kEditButtonTool);
        return;
    }
    if (m_pToolTip == nullptr)
        CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kEditTooltipType);
    if (m_pToolTip != nullptr)
    {
        // The tool is removed before it is added, so a new layout replaces the old rectangle. Its
        // text is not stored here but asked for through OnNeedTipText.
        m_pToolTip->DelTool(this, kEditButtonTool);
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, m_rectBtn, kEditButtonTool);
    }
}

int CZUVIEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bHasPrompt)
        UpdateTextEmpty();
    if (m_bLayoutPending)
    {
        RecalcLayout();
        PostMessage(kEditDeferredFrameChange);
    }
    return 0;
}

void CZUVIEdit::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    // A window attached by subclassing is already created and sends no WM_CREATE, so the waiting
    // work is done here as well. RecalcLayout clears the flag, which keeps OnCreate from repeating
    // it.
    if (m_bHasPrompt)
        UpdateTextEmpty();
    if (m_bLayoutPending)
    {
        RecalcLayout();
        PostMessage(kEditDeferredFrameChange);
    }
}

LRESULT CZUVIEdit::OnDeferredFrameChange(WPARAM, LPARAM)
{
    SetWindowPos(nullptr, 0, 0, 0, 0, kEditFrameChangeFlags);
    return 0;
}

void CZUVIEdit::OnDestroy()
{
    // The popups point back at the edit: they go first.
    ClosePopups();
    CloseAutoCompleteList();
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    CEdit::OnDestroy();
}

void CZUVIEdit::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    // On entry the first rectangle is the window's and after the base call it is the client's, so
    // a copy is needed to get the border widths from the difference.
    const CRect rectWindow = lpncsp->rgrc[0];
    CEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    RECT& client = lpncsp->rgrc[0];
    m_sizeBorder.cx = std::max(0, int(client.left - rectWindow.left));
    m_sizeBorder.cy = std::max(0, int(client.top - rectWindow.top));

    // The button's room is taken from the client area, which keeps the edit from putting text or
    // caret under it. The narrower edge applies only when there is no button.
    if (m_nBrowseMode != BrowseMode_None)
        client.right -= m_nBrowseButtonWidth;
    else if (m_bNarrowRightEdge)
        client.right -= 2;

    m_nTopSpace = m_nBottomSpace = 0;
    // Only a single-line edit is aligned vertically; a multiline one keeps its full height.
    if (m_nVertAlign == 0 || (GetStyle() & ES_MULTILINE) != 0)
        return;
    TEXTMETRIC tm{};
    {
        CClientDC dc(this);
        CZUVIObjectSelector font(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
        dc.GetTextMetrics(&tm);
    }
    // In a window 40 high with borders of 2, a font height of 16 and a leading of 3, 40 - 4 - 19
    // leaves 17. Centred, 8 go above and 8 below; with another alignment all 17 go above. A window
    // too low for its text gives 0.
    const int nExtra =
        std::max(0, int(rectWindow.Height() - 2 * m_sizeBorder.cy - (tm.tmHeight + tm.tmInternalLeading)));
    if (m_nVertAlign == TA_CENTER)
    {
        m_nTopSpace = m_nBottomSpace = nExtra / 2;
    }
    else
    {
        m_nTopSpace = nExtra;
    }
    client.top += m_nTopSpace;
    client.bottom -= m_nBottomSpace;
}

LRESULT CZUVIEdit::OnNcHitTest(CPoint point)
{
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    // The button lies outside the client area. Reporting it as border brings the first mouse move
    // over it to OnNcMouseMove, which takes the capture, and the client mouse handlers get the
    // messages from then on.
    if (m_nBrowseMode != BrowseMode_None && m_rectBtn.PtInRect(ptClient))
        return HTBORDER;
    return CEdit::OnNcHitTest(point);
}

// --- state helpers ---------------------------------------------------------------------------------

CWnd* CZUVIEdit::OwnerOrParent() const
{
    return GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
}

void CZUVIEdit::UpdateTextEmpty()
{
    // The length is read from the window, so callers need one; the setters check for it first.
    m_bTextIsEmpty = GetWindowTextLength() == 0;
}

void CZUVIEdit::RedrawFrame(UINT nFlags)
{
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, nFlags);
}

BOOL CZUVIEdit::IsEnabledLook()
{
    if (GetSafeHwnd() == nullptr)
        return TRUE;
    if (!IsWindowEnabled())
        return FALSE;
    // A read-only edit counts as disabled only if m_bReadOnlyDisablesButton asks for it; otherwise
    // its button keeps working.
    return !(m_bReadOnlyDisablesButton && (GetStyle() & ES_READONLY) != 0);
}

BOOL CZUVIEdit::IsRevealing() const
{
    // This concerns only an edit whose m_bPasswordEdit is off. With it on, OnLButtonDown shows the
    // text by removing the password character.
    return m_nBrowseMode == BrowseMode_PasswordReveal && m_bIsButtonPressed && m_bIsButtonCaptured && !m_bPasswordEdit;
}

BOOL CZUVIEdit::IsPromptShown()
{
    if (!m_bSearchMode && !m_bHasPrompt)
        return FALSE;
    // An error message shows over existing text, whereas the prompt needs an empty edit. Both give
    // way while the edit has the focus.
    if (m_strErrorMessage.IsEmpty() && !(m_bTextIsEmpty && !m_strPrompt.IsEmpty()))
        return FALSE;
    return ::GetFocus() != GetSafeHwnd();
}

// --- mouse and keyboard ----------------------------------------------------------------------------

void CZUVIEdit::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (!m_bIsButtonCaptured)
    {
        CPoint ptClient = point;
        ScreenToClient(&ptClient);
        if (m_rectClick.PtInRect(ptClient) && IsEnabledLook())
        {
            // The capture keeps mouse moves coming after the pointer has left the button; without
            // it OnMouseMove could not tell when to remove the highlight.
            SetCapture();
            m_bIsButtonHighlighted = TRUE;
            RedrawFrame();
        }
    }
    CEdit::OnNcMouseMove(nHitTest, point);
}

// Left empty so that a double click on the button's border area does not reach the default
// handling.
void CZUVIEdit::OnNcLButtonDblClk(UINT, CPoint) {}

void CZUVIEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bIsButtonCaptured)
    {
        // While the button is held, its pressed look follows the pointer in and out, and the
        // capture is kept so that it can be pressed again by moving back.
        const BOOL bInside = m_rectClick.PtInRect(point);
        if (bInside != m_bIsButtonPressed)
        {
            m_bIsButtonPressed = bInside;
            RedrawFrame();
        }
        return;
    }
    if (m_bIsButtonHighlighted)
    {
        // Only the highlight held the capture here, so it is released as soon as the pointer
        // leaves.
        if (!m_rectClick.PtInRect(point))
        {
            m_bIsButtonHighlighted = FALSE;
            ReleaseCapture();
            RedrawFrame();
        }
    }
    else if (m_bWholeControlClickable && m_rectClick.PtInRect(point) && IsEnabledLook())
    {
        m_bIsButtonHighlighted = TRUE;
        SetCapture();
        RedrawFrame();
    }
    CEdit::OnMouseMove(nFlags, point);
}

void CZUVIEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_nBrowseMode == BrowseMode_None || !m_rectClick.PtInRect(point) || !IsEnabledLook())
    {
        CEdit::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    m_bIsButtonPressed = TRUE;
    m_bIsButtonCaptured = TRUE;
    if (m_nBrowseMode == BrowseMode_PasswordReveal)
    {
        if (m_bPasswordEdit)
        {
            // The character is kept so that ReleaseButton can put the same one back and hide the
            // text again.
            m_chPassword = GetPasswordChar();
            SetPasswordChar(0);
        }
        else
        {
            ::HideCaret(GetSafeHwnd());
        }
    }
    SetCapture();
    RedrawFrame();
}

void CZUVIEdit::ReleaseButton()
{
    // The flag is read before it is cleared, because it tells whether a press has to be undone.
    const BOOL bWasCaptured = m_bIsButtonCaptured;
    m_bIsButtonPressed = m_bIsButtonCaptured = m_bIsButtonHighlighted = FALSE;
    // Without a press there is nothing to undo. HideCaret calls add up, so each needs exactly one
    // ShowCaret, and m_chPassword holds a usable value only after a press.
    if (!bWasCaptured || m_nBrowseMode != BrowseMode_PasswordReveal)
        return;
    if (m_bPasswordEdit)
    {
        SetPasswordChar(m_chPassword);
        Invalidate();
    }
    else
    {
        ::ShowCaret(GetSafeHwnd());
    }
}

void CZUVIEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bIsButtonCaptured)
    {
        CEdit::OnLButtonUp(nFlags, point);
        return;
    }
    // The capture and the flags are given up before OnBrowse, so whatever it opens finds the mouse
    // free and the button no longer pressed. A release outside the button cancels the click.
    ReleaseCapture();
    ReleaseButton();
    RedrawFrame();
    if (m_rectClick.PtInRect(point) && !m_bContextMenuOpen)
        OnBrowse();
}

void CZUVIEdit::OnCancelMode()
{
    CEdit::OnCancelMode();
    CloseAutoCompleteList();
    if (IsEnabledLook() && ::GetCapture() == GetSafeHwnd())
        ReleaseCapture();
    // Losing the mouse in the middle of a press ends it like a release, without OnBrowse, so a
    // revealed password is hidden again.
    ReleaseButton();
    RedrawFrame();
}

BOOL CZUVIEdit::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_bWholeControlClickable)
    {
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
    }
    return CEdit::OnSetCursor(pWnd, nHitTest, message);
}

void CZUVIEdit::RepaintParentFrameOrSelf()
{
    // A focused border colour must follow the focus even on a plain edit.
    if (!m_bVisualManagerStyle && m_colors.clrBorderFocused == COLORREF(-1))
        return;
    CWnd* pParent = GetParent();
    // A field inside an IP address control has its parent's frame repainted at once. Any other
    // edit posts the message to itself, so its own frame is drawn after the focus change is
    // complete.
    if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CZUVIIPAddressCtrl)))
        pParent->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_INVALIDATE);
    else
        PostMessage(WM_NCPAINT);
}

void CZUVIEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    // The base class creates the caret on getting the focus, so it can be removed only after that
    // call.
    if (m_bWholeControlClickable)
        ::DestroyCaret();
    RepaintParentFrameOrSelf();
}

void CZUVIEdit::OnKillFocus(CWnd* pNewWnd)
{
    // Leaving the edit accepts the item chosen in the completion list. Its text is copied out
    // before the list is closed.
    if (CZUVIEditDropDownList* pList = GetAutoCompleteList(); pList != nullptr && pList->GetCurSel() >= 0)
    {
        CString strItem;
        pList->GetText(pList->GetCurSel(), strItem);
        SetTextFromAutoComplete(strItem);
    }
    CloseAutoCompleteList();
    // The parent may end the edit on the notice of the focus loss, and with it this object (an
    // in-place editor ended as the focus leaves it).
    const CWndEndWatch watch(this);
    CEdit::OnKillFocus(pNewWnd);
    if (!watch.Ended())
        RepaintParentFrameOrSelf();
}

void CZUVIEdit::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // While the menu is open the flag keeps both a button release and the keyboard shortcut from
    // calling OnBrowse.
    const CZUVIScopedValue menuOpen(m_bContextMenuOpen, TRUE);
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr || pWnd != this || !pWorkspace->OnEditContextMenu(this, point))
        CEdit::OnContextMenu(pWnd, point);
}

BOOL CZUVIEdit::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
            m_pToolTip->RelayEvent(pMsg);
        break;
    case WM_SYSKEYDOWN:
        // Alt with Down or Right does the same as a click on the button. The reveal button is left
        // out because it works only while it is held.
        if ((pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT) && m_nBrowseMode != BrowseMode_None &&
            m_nBrowseMode != BrowseMode_PasswordReveal && !m_bContextMenuOpen)
        {
            OnBrowse();
            return TRUE;
        }
        break;
    case WM_KEYDOWN:
        // An open list takes its choosing and closing keys before a dialog would.
        if (CZUVIEditDropDownList* pList = GetAutoCompleteList())
        {
            const UINT nKey = UINT(pMsg->wParam);
            if ((nKey == VK_RETURN || nKey == VK_ESCAPE || nKey == VK_PRIOR || nKey == VK_NEXT) &&
                pList->ProcessKey(nKey))
                return TRUE;
        }
        break;
    case WM_CHAR:
        // In calculator mode an unsuitable character is swallowed here, before the edit can insert
        // it.
        if (m_nBrowseMode == BrowseMode_Calculator && !IsValidCalculatorChar(UINT(pMsg->wParam)))
            return TRUE;
        break;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

LRESULT CZUVIEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const BOOL bInput = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
                        (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == EM_SETSEL;
    // On glass the caret's place is noted before the message, so that a move by mouse, key or
    // EM_SETSEL can be seen afterwards.
    CPoint ptCaret;
    if (m_bOnGlass && bInput)
        ::GetCaretPos(&ptCaret);

    // The message may end this object (its class deleting it with its last message, or its keeper
    // ending it from a notice it sent): none of it is read then.
    const CWndEndWatch watch(this);
    const LRESULT lResult = CEdit::WindowProc(message, wParam, lParam);
    if (watch.Ended() || GetSafeHwnd() == nullptr)
        return lResult;

    if (m_bOnGlass && bInput)
    {
        CPoint ptNow;
        ::GetCaretPos(&ptNow);
        // EM_GETSEL returns 0 only when nothing is selected and the caret stands at the start. A
        // caret after 5 characters gives 0x00050005 and repaints in any case, so the comparison
        // matters just for a move back to the start.
        if (SendMessage(EM_GETSEL) != 0 || ptNow != ptCaret)
        {
            InvalidateRect(nullptr, FALSE);
            UpdateWindow();
        }
    }
    if (message == WM_SETTEXT && (m_bSearchMode || m_bHasPrompt))
    {
        CWnd* pOwner = OwnerOrParent();
        // A multiline edit sends no EN_CHANGE when its text is set by WM_SETTEXT, so the notice is
        // posted to the owner by hand.
        if ((GetStyle() & ES_MULTILINE) != 0 && pOwner != nullptr)
            pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_CHANGE), LPARAM(GetSafeHwnd()));
        if (m_bHasPrompt)
            UpdateTextEmpty();
    }
    return lResult;
}

BOOL CZUVIEdit::OnChange()
{
    if (m_bOnGlass)
    {
        InvalidateRect(nullptr, FALSE);
        UpdateWindow();
    }
    // Completion runs for every edit, so it comes before the return for those without a prompt or
    // search mode.
    CompleteInline();
    UpdateAutoCompleteList();
    if (!m_bSearchMode && !m_bHasPrompt)
        return FALSE;
    const BOOL bWasEmpty = m_bTextIsEmpty;
    UpdateTextEmpty();
    // An error lasts until the text is next changed. Clearing it repaints the whole control, which
    // covers a change between empty and filled as well.
    if (!m_strErrorMessage.IsEmpty())
        SetErrorMessage(nullptr, m_clrErrorText, TRUE);
    else if (bWasEmpty != m_bTextIsEmpty)
        RedrawWindow(nullptr, nullptr, kEditRedrawAll);
    // FALSE lets the reflected notice go on to the parent, which would otherwise never hear of the
    // change.
    return FALSE;
}

// --- tooltips, accessibility, registered messages --------------------------------------------------

void CZUVIEdit::UpdatePromptToolTip(const CRect& rect)
{
    if (m_pToolTip == nullptr)
        CZUVITooltipManager::CreateToolTip(m_pToolTip, this, kEditTooltipType);
    if (m_pToolTip == nullptr)
        return;
    // The prompt's rectangle can differ from call to call, so the old tool is replaced rather than
    // joined by a second one.
    m_pToolTip->DelTool(this, kEditPromptTool);
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rect, kEditPromptTool);
}

BOOL CZUVIEdit::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult)
{
    if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd())
        return FALSE;
    // The tooltip reads the text after this handler has returned, so a local string would be gone
    // by then. All edits share this one, and the next request overwrites it.
    static CString strTipText;
    auto* pInfo = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
    // The prompt has a tip only when it did not fit; one shown in full needs none, and the request
    // is left unanswered.
    if (pNMH->idFrom == kEditPromptTool && m_bPromptTruncated)
    {
        strTipText = m_strErrorMessage.IsEmpty() ? m_strPrompt : m_strErrorMessage;
    }
    else if (pNMH->idFrom == kEditButtonTool)
    {
        strTipText = m_strButtonToolTip;
        if (auto* pTip = DYNAMIC_DOWNCAST(CZUVIToolTipCtrl, m_pToolTip))
            pTip->SetDescriptionText(m_strButtonToolTipDescription);
    }
    else
    {
        return FALSE;
    }
    pInfo->lpszText = const_cast<LPWSTR>(strTipText.GetString());
    *pResult = 0;
    return TRUE;
}

HRESULT CZUVIEdit::get_accName(VARIANT varChild, BSTR* pszName)
{
    if (!m_bSearchMode || varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF || pszName == nullptr)
        return CEdit::get_accName(varChild, pszName);
    CString strName;
    // This has to stand before LoadString, so that the string is looked up in the library's own
    // resources.
    CZUVILocalResource localResource;
    strName.LoadString(IDS_ZUVI_SEARCH_EDITBOX);
    *pszName = ::SysAllocString(strName);
    return S_OK;
}

HRESULT CZUVIEdit::get_accValue(VARIANT varChild, BSTR* pszValue)
{
    if (!m_bSearchMode || varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF || pszValue == nullptr)
        return CEdit::get_accValue(varChild, pszValue);
    CString strValue;
    GetWindowText(strValue);
    // With no text the prompt is reported as the value, as it is what the user sees. The caller
    // owns the returned string and frees it.
    if (strValue.IsEmpty())
        strValue = m_strPrompt;
    *pszValue = ::SysAllocString(strValue);
    return S_OK;
}

LRESULT CZUVIEdit::OnSetControlVMMode(WPARAM wParam, LPARAM)
{
    m_bVisualManagerStyle = BOOL(wParam);
    LoadThemedGlyphs(TRUE);
    LoadSearchImages(TRUE);
    return 0;
}

LRESULT CZUVIEdit::OnSetControlAero(WPARAM wParam, LPARAM)
{
    m_bOnGlass = BOOL(wParam);
    // Only the flag is stored; the new look appears with the next painting.
    return 0;
}

LRESULT CZUVIEdit::OnChangeVisualManager(WPARAM, LPARAM)
{
    LoadThemedGlyphs(TRUE);
    LoadSearchImages(TRUE);
    // The images are reloaded in any case, but an empty search edit without themed glyphs is not
    // repainted here.
    if (m_bThemedGlyphs || (m_bSearchMode && !m_bTextIsEmpty))
        RedrawFrame();
    return 0;
}
