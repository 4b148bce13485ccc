/*
 * Carries the behaviour of a themed dialog for the window in m_owner: child controls are
 * subclassed and coloured, open popup menus are dismissed, glass margins, size limits and the
 * background are worked out. Settings are stored in members and applied to the children once the
 * owner window exists, so many methods return early without it. Input passes through
 * PreTranslateMessage, which hands keys, clicks and moves to helpers that give an open menu
 * precedence. A mouse hook shared by all instances covers clicks that land outside the dialog.
 * OnDestroy releases the subclassed controls and the menu target.
 */
#include "uilib/controls/dialogs/ZUVIDlgImpl.h"

#include "platform/border/CallBorder.h"
#include "uilib/bars/menus/ZUVIPopupMenu.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/controls/edits/ZUVIComboBox.h"
#include "uilib/controls/dialogs/ZUVIControlsLayout.h"
#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/edits/ZUVIEdit.h"
#include "uilib/controls/basic/ZUVIGroup.h"
#include "uilib/controls/edits/ZUVIIPAddressCtrl.h"
#include "uilib/controls/basic/ZUVIProgressCtrl.h"
#include "uilib/controls/basic/ZUVIScrollBar.h"
#include "uilib/controls/basic/ZUVISliderCtrl.h"
#include "uilib/controls/edits/ZUVISpinButtonCtrl.h"
#include "uilib/controls/basic/ZUVIStatic.h"
#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/docking/panes/ZUVIFrameCaptionButton.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/painting/ZUVIShadowManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <algorithm>

// One mouse hook serves all instances, and s_pMenuTarget is the instance it acts for.
// SetActiveMenu sets and clears both; an instance that goes away also clears the target if it is
// its own.
HHOOK CZUVIDlgImpl::s_hookMouse = nullptr;
CZUVIDlgImpl* CZUVIDlgImpl::s_pMenuTarget = nullptr;

namespace
{
// Classes an application put in place of the built-in themed ones, by control kind.
std::map<int, CRuntimeClass*>& DlgImplControlClasses()
{
    // Built on first use, so a class can be registered even while other static objects are still
    // being constructed.
    static std::map<int, CRuntimeClass*> classes;
    return classes;
}

CString DlgImplClassName(HWND hWnd)
{
    // If the call fails, the zeroed buffer yields an empty name, which ControlKindOf maps to
    // KindNone.
    wchar_t name[256] = {};
    ::GetClassNameW(hWnd, name, 255);
    return name;
}

// The signed point packed in a mouse message.
CPoint DlgImplMessagePoint(LPARAM lParam)
{
    // The casts to short keep the sign. On a monitor left of the primary one, a low word of 0xFFF6
    // means -10, not 65526.
    return CPoint(short(LOWORD(lParam)), short(HIWORD(lParam)));
}

BOOL DlgImplIsLiveWindow(const CWnd* pWnd)
{
    return pWnd != nullptr && ::IsWindow(pWnd->GetSafeHwnd());
}
}  // namespace

CZUVIDlgImpl::CZUVIDlgImpl(CWnd& owner) : m_owner(owner) {}

// The hook can outlive this object, so the target must not keep pointing at it.
CZUVIDlgImpl::~CZUVIDlgImpl()
{
    if (s_pMenuTarget == this)
        s_pMenuTarget = nullptr;
}

// A null class brings back the built-in one. A class not derived from CWnd is ignored, because
// CreateControlObject casts what it creates to CWnd. Controls that are already subclassed keep
// their objects.
void CZUVIDlgImpl::RegisterControlClass(ControlKind kind, CRuntimeClass* pClass)
{
    if (pClass == nullptr)
        DlgImplControlClasses().erase(kind);
    else if (pClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        DlgImplControlClasses()[kind] = pClass;
}

// Matches the window class name without regard to case. The style matters only for buttons, since
// group boxes share their window class.
CZUVIDlgImpl::ControlKind CZUVIDlgImpl::ControlKindOf(LPCTSTR lpszClassName, DWORD style)
{
    static const struct
    {
        LPCTSTR name;
        ControlKind kind;
    } kinds[] = {
        {L"Button", KindButton},
        {L"msctls_progress32", KindProgress},
        {L"msctls_trackbar32", KindSlider},
        {L"Edit", KindEdit},
        {L"ComboBox", KindComboBox},
        {L"ScrollBar", KindScrollBar},
        {L"msctls_updown32", KindSpin},
        {L"Static", KindStatic},
        {L"SysIPAddress32", KindIPAddress},
    };
    for (const auto& entry : kinds)
    {
        if (_wcsicmp(lpszClassName, entry.name) != 0)
            continue;
        // BS_GROUPBOX is one value of the type field and not a flag of its own, so the field is
        // masked out and compared as a whole.
        if (entry.kind == KindButton && (style & BS_TYPEMASK) == BS_GROUPBOX)
            return KindGroupBox;
        return entry.kind;
    }
    return KindNone;
}

// --- configuration --------------------------------------------------------------------------------

void CZUVIDlgImpl::EnableVisualManagerStyle(BOOL bEnable, BOOL bNonClientArea, const CList<UINT, UINT>* pExcludedIDs)
{
    m_bVisualManagerStyle = bEnable;
    m_bVisualManagerNCArea = bNonClientArea;
    // The list is stored only while none is held. A list given later still counts for the pass
    // below, because ThemeChild receives it separately.
    if (pExcludedIDs != nullptr && m_excludedIDs.IsEmpty())
        m_excludedIDs.AddTail(const_cast<CList<UINT, UINT>*>(pExcludedIDs));
    // Without a window there are no children to theme, and the call ends with the settings stored.
    if (!HasOwnerWindow())
        return;
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
        ThemeChild(pChild, pExcludedIDs);
    OnChangeVisualManager();
    if (m_owner.IsWindowVisible())
        RedrawOwnerWithChildren();
}

// Subclasses a child when the style is on, then tells it the new mode by message. An excluded id
// gets neither. Turning the style off does not undo the subclassing; the child is only sent a
// zero.
void CZUVIDlgImpl::ThemeChild(CWnd* pChild, const CList<UINT, UINT>* pGivenIDs)
{
    const HWND hwndChild = pChild->GetSafeHwnd();
    if (IsExcludedId(UINT(::GetDlgCtrlID(hwndChild)), pGivenIDs))
        return;
    // A window can have only one permanent MFC object. A child that already has one, such as a
    // control held as a dialog member, skips the subclassing and just gets the message.
    CWnd* pPermanent = CWnd::FromHandlePermanent(hwndChild);
    // The button object has no theme flag of its own yet; it reads the message below.
    if (m_bVisualManagerStyle && pPermanent == nullptr)
    {
        const CString className = DlgImplClassName(hwndChild);
        if (IsExcludedClass(className))
            return;
        const ControlKind kind = ControlKindOf(className, DWORD(::GetWindowLongW(hwndChild, GWL_STYLE)));
        if (kind != KindNone)
        {
            // If subclassing fails, the unique_ptr deletes the new object. On success
            // m_subclassedControls owns it until OnDestroy.
            std::unique_ptr<CWnd> pControl(CreateControlObject(kind));
            if (pControl != nullptr && pControl->SubclassWindow(hwndChild))
                m_subclassedControls.push_back(std::move(pControl));
        }
    }
    ::SendMessageW(hwndChild, RUVO_ONSETCONTROLVMMODE, m_bVisualManagerStyle, 0);
}

// A registered class takes precedence over the built-in one. The caller owns the returned object
// and must allow for null.
CWnd* CZUVIDlgImpl::CreateControlObject(ControlKind kind)
{
    const auto& classes = DlgImplControlClasses();
    if (auto it = classes.find(kind); it != classes.end())
        return static_cast<CWnd*>(it->second->CreateObject());
    switch (kind)
    {
    case KindButton:
        return new CZUVIButton;
    case KindGroupBox:
    {
        auto pGroup = new CZUVIGroup;
        // Such a group box is painted by DrawGroupBoxes as part of the dialog's background, and
        // that method looks for this flag.
        pGroup->m_bDrawByParent = m_bGroupBoxesOnBackground;
        return pGroup;
    }
    case KindProgress:
        return new CZUVIProgressCtrl;
    case KindSlider:
        return new CZUVISliderCtrl;
    case KindEdit:
        return new CZUVIEdit;
    case KindScrollBar:
        return new CZUVIScrollBar;
    case KindSpin:
        return new CZUVISpinButtonCtrl;
    case KindComboBox:
        return new CZUVIComboBox;
    case KindStatic:
        return new CZUVIStatic;
    case KindIPAddress:
        return new CZUVIIPAddressCtrl;
    default:
        return nullptr;
    }
}

// An id is excluded if either the list passed in or the stored one holds it; the passed list may
// be null.
BOOL CZUVIDlgImpl::IsExcludedId(UINT nID, const CList<UINT, UINT>* pGivenIDs) const
{
    return (pGivenIDs != nullptr && pGivenIDs->Find(nID) != nullptr) || m_excludedIDs.Find(nID) != nullptr;
}

BOOL CZUVIDlgImpl::IsExcludedClass(const CString& className) const
{
    for (const CString& excluded : m_excludedClasses)
    {
        if (excluded.CompareNoCase(className) == 0)
            return TRUE;
    }
    return FALSE;
}

void CZUVIDlgImpl::RedrawOwnerWithChildren()
{
    m_owner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Sides are numbered 0 left, 1 right, 2 top and 3 bottom. In a client area 400 wide with a right
// margin of 10, side 1 gives the strip from 390 to 400 over the full height.
CRect CZUVIDlgImpl::MarginBand(const CRect& client, int nSide) const
{
    CRect band = client;
    switch (nSide)
    {
    case 0:
        band.right = band.left + m_aeroMargins.cxLeftWidth;
        break;
    case 1:
        band.left = band.right - m_aeroMargins.cxRightWidth;
        break;
    case 2:
        band.bottom = band.top + m_aeroMargins.cyTopHeight;
        break;
    default:
        band.top = band.bottom - m_aeroMargins.cyBottomHeight;
        break;
    }
    const int widths[] = {m_aeroMargins.cxLeftWidth, m_aeroMargins.cxRightWidth, m_aeroMargins.cyTopHeight,
                          m_aeroMargins.cyBottomHeight};
    // The side is used as an index here, so it must lie between 0 and 3. A margin of zero gives an
    // empty rectangle, which overlaps no child and is skipped when painting.
    return widths[nSide] != 0 ? band : CRect();
}

BOOL CZUVIDlgImpl::HasAeroMargins() const
{
    return m_aeroMargins.cxLeftWidth != 0 || m_aeroMargins.cxRightWidth != 0 || m_aeroMargins.cyTopHeight != 0 ||
           m_aeroMargins.cyBottomHeight != 0;
}

// Stores the margins, extends the window frame by them and tells each child whether it lies on
// glass. Without a window it only does the storing and returns TRUE; otherwise the result is that
// of the DWM call.
BOOL CZUVIDlgImpl::EnableAero(const MARGINS& margins)
{
    m_aeroMargins = margins;
    if (HasAeroMargins() && !m_bVisualManagerStyle)
        EnableVisualManagerStyle(TRUE, FALSE, nullptr);
    if (!HasOwnerWindow())
        return TRUE;
    const BOOL bResult = ZUVIGlobalData.DwmExtendFrameIntoClientArea(m_owner.GetSafeHwnd(), &m_aeroMargins);
    const BOOL bComposition = CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed();
    CRect client;
    m_owner.GetClientRect(client);
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        CRect rectChild;
        pChild->GetWindowRect(rectChild);
        m_owner.ScreenToClient(rectChild);
        BOOL bOnGlass = FALSE;
        // Stops at the first band the child touches; partial overlap is enough. With a client
        // height of 300 and a bottom margin of 40, the band runs from 260 to 300, so a button from
        // 250 to 275 below it counts. Without composition or margins the loop never runs and the
        // child is sent FALSE, which takes back an earlier TRUE.
        for (int nSide = 0; nSide < 4 && bComposition && HasAeroMargins() && !bOnGlass; ++nSide)
        {
            CRect overlap;
            bOnGlass = overlap.IntersectRect(MarginBand(client, nSide), rectChild);
        }
        pChild->SendMessage(RUVO_ONSETCONTROLAERO, bOnGlass, 0);
    }
    if (m_owner.IsWindowVisible())
        RedrawOwnerWithChildren();
    return bResult;
}

void CZUVIDlgImpl::EnableBackstageMode()
{
    m_bBackstageMode = TRUE;
    // StaticColor tests for transparency before it tests for the white background, so leaving this
    // on would keep static controls from getting the white brush.
    m_bTransparentStatics = FALSE;
    m_bWhiteBackground = CZUVIVisualManager::GetCurrentManager()->IsDialogBackgroundWhite();
    if (!HasOwnerWindow())
        return;
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
        pChild->SendMessage(RUVO_ONSETCONTROBACKSTAGEMMODE, 0, 0);
}

void CZUVIDlgImpl::EnableGestures(BOOL bEnable)
{
    if (!HasOwnerWindow())
        return;
    CZUVIGestureConfig ownerConfig;
    // Switching on sets only the panning options and leaves the rest of the configuration as
    // constructed. Switching off has to disable each gesture by name.
    if (bEnable)
        ownerConfig.SetPanOptions(TRUE, 30);
    else
    {
        ownerConfig.SetPanOptions(FALSE, 24);
        ownerConfig.SetZoomEnabled(FALSE);
        ownerConfig.SetRotateEnabled(FALSE);
        ownerConfig.SetTwoFingerTapEnabled(FALSE);
        ownerConfig.SetPressAndTapEnabled(FALSE);
    }
    CZUVIGestureManager gestures;
    gestures.SetWindowGestureConfig(m_owner.GetSafeHwnd(), ownerConfig);
    CZUVIGestureConfig childConfig;
    childConfig.SetPanOptions(bEnable, 24);
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        // The child sees the configuration first. Only when it answers zero is the configuration
        // applied to it here.
        if (pChild->SendMessage(RUVO_ONGETGESTURECONFIG, 0, reinterpret_cast<LPARAM>(&childConfig)) == 0)
            gestures.SetWindowGestureConfig(pChild->GetSafeHwnd(), childConfig);
    }
}

void CZUVIDlgImpl::BroadcastUnderlineChange(BOOL bShow, BOOL bRedraw)
{
    if (!HasOwnerWindow() || ZUVIGlobalData.showKeyboardCues)
        return;
    // The last two arguments make the message go down through nested children, but only to windows
    // that have a permanent MFC object.
    m_owner.SendMessageToDescendants(RUVO_ONCHANGEUNDERLINE, bShow, bRedraw, TRUE, TRUE);
}

void CZUVIDlgImpl::EnableStateSaving(BOOL bEnable, LPCTSTR lpszProfile)
{
    m_bSaveState = bEnable;
    m_strProfile = lpszProfile != nullptr ? lpszProfile : L"";
}

void CZUVIDlgImpl::SetBackgroundImage(CZUVIToolBarImages* pImages, int nLocation)
{
    // Only the pointer is kept, so the images must stay alive for as long as the background may be
    // drawn. Locations 1 to 4 pick a corner and other values tile the image.
    m_pBackgroundImage = pImages;
    m_nBackgroundLocation = nLocation;
    m_ptBackgroundOffset = CPoint(0, 0);
}

BOOL CZUVIDlgImpl::HasBackgroundImage() const
{
    // A list without images counts as no background, so DrawBackgroundImage falls back to the
    // brush.
    return m_pBackgroundImage != nullptr && m_pBackgroundImage->GetCount() > 0;
}

void CZUVIDlgImpl::SetHadBorderAndCaption(BOOL bHadBorder, BOOL bHadCaption)
{
    m_bHadBorder = bHadBorder;
    m_bHadCaption = bHadCaption;
}

// --- messages ---------------------------------------------------------------------------------------

int CZUVIDlgImpl::OnCreate()
{
    if (HasOwnerWindow() && ZUVIGlobalData.isRtlLayout)
        m_owner.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    return AttachLayout();
}

// Auto-sizing and the edit settings both look for permanent control objects, so the controls have
// to be subclassed before this runs; others are passed over.
void CZUVIDlgImpl::OnInitDialog()
{
    InitInfoTips();
    if (m_bAutoSizeControls)
        AutoSizeControls();
    ApplyEditSettings();
}

// Replaces the exclusion list on each call, and a null list empties it. Nothing is resized here;
// OnInitDialog acts on the flag.
void CZUVIDlgImpl::EnableAutoSizeControls(BOOL bEnable, const CList<UINT, UINT>* pExcludedIDs)
{
    m_bAutoSizeControls = bEnable;
    m_autoSizeExcludedIDs.RemoveAll();
    if (pExcludedIDs != nullptr)
        m_autoSizeExcludedIDs.AddTail(pExcludedIDs);
}

void CZUVIDlgImpl::AutoSizeControls()
{
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        if (m_autoSizeExcludedIDs.Find(UINT(pChild->GetDlgCtrlID())) != nullptr)
            continue;
        CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
        // A child without a permanent object gives null in both casts and keeps its size.
        if (auto* pButton = DYNAMIC_DOWNCAST(CZUVIButton, pPermanent))
        {
            // Push buttons and group boxes keep the size they were laid out with.
            if (pButton->IsCheckBox() || pButton->IsRadioButton())
                pButton->SizeToContent();
        }
        else if (auto* pStatic = DYNAMIC_DOWNCAST(CZUVIStatic, pPermanent))
            pStatic->SizeToContent();
    }
}

// The value is held as pending and applied at once if the window exists. If it does not,
// ApplyEditSettings returns before clearing it, and OnInitDialog applies it later.
void CZUVIDlgImpl::SetEditsVerticalAlignment(int nAlignment)
{
    m_nPendingEditAlignment = nAlignment;
    ApplyEditSettings();
}

void CZUVIDlgImpl::EnableEditsThemedGlyphs(int nEnable)
{
    m_nPendingEditThemedGlyphs = nEnable;
    ApplyEditSettings();
}

void CZUVIDlgImpl::ApplyEditSettings()
{
    if (!HasOwnerWindow())
        return;
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow())
    {
        auto* pEdit = DYNAMIC_DOWNCAST(CZUVIEdit, CWnd::FromHandlePermanent(pChild->GetSafeHwnd()));
        if (pEdit == nullptr)
            continue;
        // -1 means that nothing is pending, so passing -1 to either setter changes no edit.
        if (m_nPendingEditAlignment != -1)
            pEdit->SetVerticalAlignment(m_nPendingEditAlignment);
        if (m_nPendingEditThemedGlyphs != -1)
            pEdit->EnableThemedGlyphs(BOOL(m_nPendingEditThemedGlyphs));
    }
    // Each setting is used up by one pass over the children. An edit subclassed afterwards does
    // not receive it unless the setter is called again.
    m_nPendingEditAlignment = m_nPendingEditThemedGlyphs = -1;
}

// Picks the text colour and brush for static controls and buttons. A null result means that no
// brush was chosen here and the caller has to provide one.
HBRUSH CZUVIDlgImpl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Windows uses this code for more than static controls: check boxes, radio buttons, group
    // boxes and read-only edits send it too. That is why the class name is examined below.
    if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr || !HasOwnerWindow())
        return nullptr;
    // Excluded ids count only while the themed style is on, whereas excluded classes are skipped
    // in either case.
    if (m_bVisualManagerStyle && m_excludedIDs.Find(UINT(pWnd->GetDlgCtrlID())) != nullptr)
        return nullptr;
    const CString className = DlgImplClassName(pWnd->GetSafeHwnd());
    if (IsExcludedClass(className))
        return nullptr;
    if (className.CompareNoCase(L"Static") == 0)
        return StaticColor(pDC, pWnd);
    if (className.CompareNoCase(L"Button") == 0)
        return ButtonColor(pDC, pWnd);
    return nullptr;
}

// Evaluated at each request, so a change to high contrast or to a dark theme takes effect while
// m_bWhiteBackground stays as it was.
BOOL CZUVIDlgImpl::UsesWhiteBrush()
{
    return m_bWhiteBackground && !ZUVIGlobalData.IsHighContrastMode() &&
           !CZUVIVisualManager::GetCurrentManager()->IsDarkTheme();
}

HBRUSH CZUVIDlgImpl::StaticColor(CDC* pDC, CWnd* pWnd)
{
    CZUVIVisualManager* pTheme = CZUVIVisualManager::GetCurrentManager();
    // Null when the owner is not a CDialog, and handed to the theme in that form.
    auto* pDialog = DYNAMIC_DOWNCAST(CDialog, &m_owner);
    pDC->SetBkMode(TRANSPARENT);
    if (m_bVisualManagerStyle)
        pDC->SetTextColor(pTheme->GetDialogTextColor(pDialog));
    // Icons and bitmaps (both low style bits) need a real background behind their transparent parts.
    if (m_bTransparentStatics && (pWnd->GetStyle() & 3) != 3)
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    if (UsesWhiteBrush())
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    return pTheme->GetDialogBackgroundBrush(pDialog);
}

HBRUSH CZUVIDlgImpl::ButtonColor(CDC* pDC, CWnd* pWnd)
{
    if ((pWnd->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX && m_bVisualManagerStyle)
    {
        pDC->SetTextColor(ZUVIGlobalData.buttonTextColor);
        pDC->SetBkMode(TRANSPARENT);
        return CZUVIVisualManager::GetCurrentManager()->GetDialogBackgroundBrush(DYNAMIC_DOWNCAST(CDialog, &m_owner));
    }
    if ((pWnd->GetStyle() & 4) == 0)
        pDC->SetBkMode(TRANSPARENT);
    // The null brush paints nothing, so whatever was drawn beneath the button stays visible.
    return static_cast<HBRUSH>(::GetStockObject(UsesWhiteBrush() ? WHITE_BRUSH : NULL_BRUSH));
}

void CZUVIDlgImpl::OnActivate(UINT nState, CWnd* pWndOther)
{
    if (!HasOwnerWindow())
        return;
    // Cleared first and set again below only if the window is to look active, so losing activation
    // to an unrelated window leaves it off.
    m_owner.m_nFlags &= ~WF_STAYACTIVE;
    const BOOL bActivating = nState != WA_INACTIVE;
    // With the owner standing in for the other window, the first half of the test below succeeds
    // and no message is sent.
    if (bActivating)
        pWndOther = &m_owner;
    // On deactivation the other window, if known, is asked by message, and a nonzero answer keeps
    // this one looking active. If it is not known, the frame is repainted; a WM_NCPAINT parameter
    // of 1 stands for the whole frame.
    if (pWndOther != nullptr)
    {
        constexpr WPARAM kSyncActive = 0x0100;
        if (pWndOther->GetSafeHwnd() == m_owner.GetSafeHwnd() ||
            (::IsWindow(pWndOther->GetSafeHwnd()) && pWndOther->SendMessage(WM_FLOATSTATUS, kSyncActive) != 0))
            m_owner.m_nFlags |= WF_STAYACTIVE;
    }
    else
        m_owner.SendMessage(WM_NCPAINT, 1, 0);
    if (!bActivating && IsOwnerDrawCaption())
        RedrawFrame();
    UpdateShadow(bActivating);
    UpdateToolRect();
    // Takes back the underlines that PreTranslateMessage turned on for the Alt key.
    if (!bActivating)
        BroadcastUnderlineChange(FALSE, TRUE);
}

BOOL CZUVIDlgImpl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A high word of 1 without a control handle marks an accelerator. Menu commands and control
    // notifications are returned as not handled.
    if (HIWORD(wParam) != 1 || lParam != 0)
        return FALSE;
    const UINT nID = LOWORD(wParam);
    CWnd* pMenu = CurrentMenuWindow();
    // While a menu is open, the accelerator closes it and its own command does not run. If the
    // menu is the dialog's parent, the dialog sits inside it, and the command goes on to the user
    // tools.
    if (pMenu != nullptr && pMenu->GetSafeHwnd() != ::GetParent(m_owner.GetSafeHwnd()))
    {
        pMenu->SendMessage(WM_KEYDOWN, VK_ESCAPE);
        return TRUE;
    }
    return g_pUserToolsManager != nullptr && g_pUserToolsManager->InvokeTool(nID);
}

// The current menu pointer is checked for a live window, so callers get either null or a window
// they can send messages to.
CWnd* CZUVIDlgImpl::CurrentMenuWindow() const
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    return DlgImplIsLiveWindow(pMenu) ? pMenu : nullptr;
}

// The first switch passes input to the tooltip without consuming it. The second decides the
// message's fate: TRUE stops it, FALSE lets it go on to normal dispatch.
BOOL CZUVIDlgImpl::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (DlgImplIsLiveWindow(m_pInfoToolTip))
            m_pInfoToolTip->SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(pMsg));
        break;
    default:
        break;
    }

    switch (pMsg->message)
    {
    case WM_SYSKEYDOWN:
    case WM_CONTEXTMENU:
        // Alt pressed while a menu is open closes the menu and is swallowed. Otherwise the
        // keyboard underlines are shown and the message continues.
        if (CWnd* pMenu = CurrentMenuWindow(); pMenu != nullptr && pMsg->wParam == VK_MENU)
        {
            pMenu->SendMessage(WM_CLOSE);
            return TRUE;
        }
        BroadcastUnderlineChange(TRUE, TRUE);
        return FALSE;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client messages already carry screen coordinates, so this point needs no conversion,
        // unlike those of the client messages below.
        if (ProcessMouseClick(DlgImplMessagePoint(pMsg->lParam)))
            return TRUE;
        if (pMsg->message == WM_NCRBUTTONUP && pMsg->hwnd == m_owner.GetSafeHwnd() && IsOwnerDrawCaption() &&
            (m_owner.GetStyle() & WS_SYSMENU) != 0)
        {
            const CPoint point = DlgImplMessagePoint(pMsg->lParam);
            const UINT nHit = OnNcHitTest(point);
            CMenu* pSysMenu = m_owner.GetSystemMenu(FALSE);
            if ((nHit == HTCAPTION || nHit == HTSYSMENU) && pSysMenu != nullptr)
            {
                // TPM_RETURNCMD makes the call return the chosen command instead of posting it.
                // Zero means the menu was dismissed without a choice, and the click is still
                // consumed.
                const UINT nCommand = UINT(::TrackPopupMenu(pSysMenu->GetSafeHmenu(), TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                                            point.x, point.y, 0, m_owner.GetSafeHwnd(), nullptr));
                if (nCommand != 0)
                    m_owner.SendMessage(WM_SYSCOMMAND, nCommand);
                return TRUE;
            }
        }
        return FALSE;
    case WM_KEYDOWN:
        return PreTranslateKeyDown(pMsg);
    case WM_SYSKEYUP:
        // With a menu open, the release is swallowed too, so that default handling does not go on
        // to activate the window's menu bar.
        return CurrentMenuWindow() != nullptr;
    case WM_MOUSEMOVE:
    {
        CPoint point = DlgImplMessagePoint(pMsg->lParam);
        // The info tip test takes the point in client coordinates and therefore has to come before
        // the conversion to screen coordinates.
        if (DlgImplIsLiveWindow(m_pInfoToolTip) && pMsg->hwnd == m_owner.GetSafeHwnd() && HasInfoTips())
        {
            CString text, description;
            BOOL bClickable = FALSE;
            const HWND hwndHot = HitTestInfoTip(point, text, description, bClickable);
            // The tip is taken down only when the window under the mouse changes; moves within the
            // same one leave it up.
            if (hwndHot != m_hwndHotInfoTip)
            {
                PopInfoTip();
                m_hwndHotInfoTip = hwndHot;
            }
        }
        ::ClientToScreen(pMsg->hwnd, &point);
        return ProcessMouseMove(point);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    {
        CPoint point = DlgImplMessagePoint(pMsg->lParam);
        ::ClientToScreen(pMsg->hwnd, &point);
        // Handling the click can close a menu and destroy the window this message was meant for.
        // The message is then stopped, since its handle is no longer valid.
        return ProcessMouseClick(point) || !::IsWindow(pMsg->hwnd);
    }
    case WM_MOUSEWHEEL:
        return PreTranslateMouseWheel(pMsg);
    default:
        return FALSE;
    }
}

BOOL CZUVIDlgImpl::PreTranslateKeyDown(MSG* pMsg)
{
    CWnd* pMenu = CurrentMenuWindow();
    if (!CZUVIToolBar::IsCustomizeMode() && pMenu != nullptr && pMenu->IsWindowVisible())
    {
        // An open menu gets the key in place of the focused control. The exception is a menu that
        // is the dialog's own parent, where the key stays with the dialog.
        if (pMenu->GetSafeHwnd() != ::GetParent(m_owner.GetSafeHwnd()))
        {
            pMenu->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        CWnd* pFocus = CWnd::GetFocus();
        // For a dialog hosted in the menu, a focused edit gets the chance to use the key as an
        // editing shortcut before normal handling.
        if ((m_owner.GetStyle() & WS_CHILD) != 0 && pFocus != nullptr && m_owner.IsChild(pFocus) &&
            DlgImplClassName(pFocus->GetSafeHwnd()).CompareNoCase(L"Edit") == 0)
        {
            BOOL bChanged = FALSE;
            if (ZUVIGlobalUtils.HandleEditShortcutKey(pFocus, UINT(pMsg->wParam), TRUE, bChanged))
                return TRUE;
        }
    }
    if (m_bBackstageMode && (pMsg->wParam == VK_HOME || pMsg->wParam == VK_ESCAPE))
    {
        // The backstage view is the nearest ancestor that hosts the page; it is told by class name so
        // that the dialogs do not depend on the ribbon.
        for (CWnd* pParent = m_owner.GetParent(); pParent != nullptr; pParent = pParent->GetParent())
        {
            if (!pParent->IsKindOf(RUNTIME_CLASS(CView)))
                continue;
            // Escape closes the first ancestor that is a CView. Home moves the focus to it, except
            // from an edit, where Home has to move the caret. Either way the method returns FALSE
            // and the key continues.
            if (pMsg->wParam == VK_ESCAPE)
                pParent->SendMessage(WM_CLOSE);
            else if (CWnd* pFocus = CWnd::GetFocus();
                     pFocus == nullptr || DlgImplClassName(pFocus->GetSafeHwnd()).CompareNoCase(L"Edit") != 0)
                pParent->SetFocus();
            break;
        }
    }
    return FALSE;
}

BOOL CZUVIDlgImpl::PreTranslateMouseWheel(MSG* pMsg)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (pMenu == nullptr)
    {
        // With no menu open, the wheel message is consumed only if the dialog is enabled, a
        // workspace exists and the routing call reports success.
        CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
        return m_owner.IsWindowEnabled() && pWorkspace != nullptr &&
               ZUVIGlobalUtils.RouteMouseWheel(pMsg->wParam, pMsg->lParam);
    }
    // A popup menu owns the wheel while it is open.
    return TRUE;
}

// Closes the open menu when a click given in screen coordinates falls outside it. TRUE tells
// PreTranslateMessage to stop the click, so that it does not also press what lies behind the menu.
BOOL CZUVIDlgImpl::ProcessMouseClick(POINT ptScreen)
{
    CZUVIPopupMenu* pMenu = CZUVIPopupMenu::GetCurrentMenu();
    if (CZUVIToolBar::IsCustomizeMode() || !DlgImplIsLiveWindow(pMenu))
        return FALSE;
    // The menu decides what lies inside it: a list dropped from a dialog it holds does.
    if (pMenu->HitTest(ptScreen) != CZUVIPopupMenu::HitOutside)
        return FALSE;
    pMenu->SendMessage(WM_CLOSE);
    if (HasOwnerWindow())
        m_owner.SetFocus();
    return TRUE;
}

BOOL CZUVIDlgImpl::ProcessMouseMove(POINT ptScreen)
{
    if (m_bBackstageMode && HasOwnerWindow())
    {
        // An lParam of -1 unpacks to the point (-1, -1), which lies outside the parent's client
        // area.
        if (CWnd* pParent = m_owner.GetParent())
            pParent->SendMessage(WM_MOUSEMOVE, 0, -1);
    }
    CWnd* pMenu = CurrentMenuWindow();
    if (pMenu == nullptr || CZUVIToolBar::IsCustomizeMode())
        return FALSE;
    CRect rectMenu;
    pMenu->GetWindowRect(rectMenu);
    // Moves outside an open menu are reported as handled, so the controls behind it do not react
    // to them. Moves over the menu pass through.
    return !rectMenu.PtInRect(ptScreen);
}

// Sees button presses for every window of the hooked thread, including those outside the dialog.
// It ignores the result of ProcessMouseClick, and the press is passed on to the next hook either
// way.
LRESULT CALLBACK ZUVIDialogMenuHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    return CallBorder(LRESULT(0),
                      [&]() -> LRESULT
                      {
                          CZUVIDlgImpl* pTarget = CZUVIDlgImpl::s_pMenuTarget;
                          switch (wParam)
                          {
                          case WM_NCLBUTTONDOWN:
                          case WM_NCRBUTTONDOWN:
                          case WM_NCMBUTTONDOWN:
                          case WM_LBUTTONDOWN:
                          case WM_RBUTTONDOWN:
                          case WM_MBUTTONDOWN:
                              // Windows requires a hook to pass on a negative code without acting
                              // on it. The target may be null or without a window, because the
                              // hook can remain installed after that dialog is gone.
                              if (nCode >= 0 && pTarget != nullptr && pTarget->HasOwnerWindow())
                              {
                                  // Where the button went down, not where the mouse went on to since.
                                  const CPoint point = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt;
                                  CRect rectOwner;
                                  pTarget->m_owner.GetWindowRect(rectOwner);
                                  // clicks inside the dialog reach its own pre-processing
                                  if (!rectOwner.PtInRect(point))
                                      pTarget->ProcessMouseClick(point);
                              }
                              break;
                          default:
                              break;
                          }
                          return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
                      });
}

// Records the open menu and makes this instance the one that closes it on outside clicks. Null
// removes the hook and the target, whichever instance set them.
void CZUVIDlgImpl::SetActiveMenu(CZUVIPopupMenu* pMenu)
{
    CZUVIPopupMenu::m_pActivePopupMenu = pMenu;
    if (pMenu != nullptr)
    {
        // Installed once and kept while menus follow one another; only the target moves. Limiting
        // it to the current thread lets the procedure live in this module without a module handle.
        if (s_hookMouse == nullptr)
            s_hookMouse = ::SetWindowsHookExW(WH_MOUSE, ZUVIDialogMenuHookProc, nullptr, ::GetCurrentThreadId());
        s_pMenuTarget = this;
        return;
    }
    if (s_hookMouse != nullptr)
        ::UnhookWindowsHookEx(s_hookMouse);
    s_hookMouse = nullptr;
    s_pMenuTarget = nullptr;
}

void CZUVIDlgImpl::OnDestroy()
{
    m_pendingInfoTips.clear();
    // The objects have to let go of their windows before they are deleted, because the CWnd
    // destructor destroys a window it is still attached to.
    for (auto& pControl : m_subclassedControls)
    {
        if (pControl->GetSafeHwnd() != nullptr)
            pControl->UnsubclassWindow();
    }
    m_subclassedControls.clear();
    // Repeated from the destructor, because the window can be gone long before the object is.
    if (s_pMenuTarget == this)
        s_pMenuTarget = nullptr;
    CZUVIVisualManager::GetCurrentManager()->RemoveFrameActiveState(&m_owner);
    SaveState();
    CZUVITooltipManager::DeleteToolTip(m_pInfoToolTip);
}

// Applies the minimum size when there is a layout. For windows without a normal caption it then
// limits the maximised size to the monitor's work area.
void CZUVIDlgImpl::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    // A normal captioned frame skips the maximised size below, yet still keeps its minimum.
    if (m_pLayout != nullptr && m_sizeMinTrack.cx > 0 && m_sizeMinTrack.cy > 0)
    {
        pMMI->ptMinTrackSize.x = m_sizeMinTrack.cx;
        pMMI->ptMinTrackSize.y = m_sizeMinTrack.cy;
    }
    if (!HasOwnerWindow() || IsLibraryDialogSwitchOn())
        return;
    const DWORD style = m_owner.GetStyle();
    // WS_CAPTION spans two bits, one of which is WS_BORDER, so it is compared as a whole; a window
    // with just a border must not pass for a captioned one.
    if ((style & WS_CAPTION) == WS_CAPTION && (style & WS_BORDER) != 0)
        return;
    CRect rectWindow;
    m_owner.GetWindowRect(rectWindow);
    // A minimised or maximised window is not at its usual place, so its normal position is used to
    // choose the monitor.
    if (m_owner.IsIconic() || m_owner.IsZoomed())
    {
        WINDOWPLACEMENT placement{sizeof placement};
        m_owner.GetWindowPlacement(&placement);
        rectWindow = placement.rcNormalPosition;
    }
    MONITORINFO monitor{sizeof monitor};
    CRect work;
    if (::GetMonitorInfoW(::MonitorFromPoint(rectWindow.CenterPoint(), MONITOR_DEFAULTTONEAREST), &monitor))
    {
        work = monitor.rcWork;
        // The maximised position is relative to the monitor's corner. On a monitor starting at x =
        // 1920, a work area from 1920 to 3840 becomes 0 to 1920.
        work.OffsetRect(-monitor.rcMonitor.left, -monitor.rcMonitor.top);
    }
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    if (!ZUVIGlobalData.autoHideTaskbarsChecked)
        ZUVIGlobalData.DetectAutoHideTaskbars();
    const int edges = ZUVIGlobalData.autoHideTaskbarEdges;
    // An auto-hidden taskbar needs a strip of screen left to slide out from.
    const int gap = 2;
    // Bits 1, 2, 4 and 8 stand for the left, right, top and bottom edges. With a work area 1080
    // high and only bit 8 set, the window starts at 0 and is 1078 high. Subtracting the position
    // from the size keeps the far edge in place when the near one is moved in.
    pMMI->ptMaxPosition.x = work.left + ((edges & 1) != 0 ? gap : 0);
    pMMI->ptMaxPosition.y = work.top + ((edges & 4) != 0 ? gap : 0);
    pMMI->ptMaxSize.x = work.right - ((edges & 2) != 0 ? gap : 0) - pMMI->ptMaxPosition.x;
    pMMI->ptMaxSize.y = work.bottom - ((edges & 8) != 0 ? gap : 0) - pMMI->ptMaxPosition.y;
}

// Tells how far to scroll to bring the focused direct child into view. A positive value means that
// it lies to the right or below.
CSize CZUVIDlgImpl::GetScrollToFocusDelta()
{
    if (!HasOwnerWindow())
        return CSize(0, 0);
    const HWND hwndFocus = ::GetFocus();
    // A control that was already dealt with gives zero, so the user can scroll away from it
    // without being pulled back.
    if (hwndFocus == nullptr || ::GetParent(hwndFocus) != m_owner.GetSafeHwnd() || hwndFocus == m_hwndLastFocused)
        return CSize(0, 0);
    m_hwndLastFocused = hwndFocus;
    CRect r;
    ::GetWindowRect(hwndFocus, r);
    m_owner.ScreenToClient(r);
    CRect q;
    m_owner.GetClientRect(q);
    const auto delta = [](int rLow, int rHigh, int qLow, int qHigh)
    {
        // In a view from 0 to 300, a control starting at -20 gives -20, which brings its near edge
        // to the view's.
        if (rLow < qLow)
            return rLow - qLow;
        // A control beyond the view and larger than it is aligned by its near edge: one from 320
        // to 720 gives 320.
        if (rLow > qHigh && rHigh - rLow > qHigh - qLow)
            return rLow - qLow;
        // One from 320 to 345 gives 45, just enough to show its far edge. One from 100 to 340
        // starts in the first half of the view and gives 0, since its beginning is already
        // visible.
        if (rHigh > qHigh && rLow > (qLow + qHigh) / 2)
            return rHigh - qHigh;
        return 0;
    };
    return CSize(delta(r.left, r.right, q.left, q.right), delta(r.top, r.bottom, q.top, q.bottom));
}

// --- background -------------------------------------------------------------------------------------

void CZUVIDlgImpl::DrawBackgroundImage(CDC* pDC, CRect rect)
{
    // Without an image the fallback brush fills the area, and if that is missing too, nothing is
    // painted.
    if (!HasBackgroundImage())
    {
        if (m_pFallbackBrush != nullptr && m_pFallbackBrush->GetSafeHandle() != nullptr)
            pDC->FillRect(rect, m_pFallbackBrush);
        return;
    }
    // The unshifted area is kept because the offset moves the rectangle, while the tiles still
    // have to reach the original edges.
    const CRect rectArea = rect;
    rect.OffsetRect(m_ptBackgroundOffset);
    const CSize size = m_pBackgroundImage->GetImageSize();
    // A tile size of zero would keep the loops below from ever advancing.
    if (size.cx <= 0 || size.cy <= 0)
        return;
    CZUVIImageDrawState state;
    // A successful preparation must be matched by EndDrawImage. For that reason the cases below
    // leave the switch with break and do not return.
    if (!m_pBackgroundImage->PrepareDrawImage(state))
        return;
    const auto drawAt = [&](int x, int y) { m_pBackgroundImage->DrawInternal(pDC, x, y, 0); };
    switch (m_nBackgroundLocation)
    {
    case 1:
        drawAt(rect.left, rect.top);
        break;
    case 2:
        drawAt(rect.right - size.cx, rect.top);
        break;
    case 3:
        drawAt(rect.left, rect.bottom - size.cy);
        break;
    case 4:
        drawAt(rect.right - size.cx, rect.bottom - size.cy);
        break;
    // With an area from 0 to 100, an offset of -30 and tiles 40 wide, the columns start at -30,
    // 10, 50 and 90. Stopping at the shifted edge of 70 would leave the strip from 90 to 100 bare.
    default:
        // Tiles shifted up and left (to continue those of the frame) still cover the whole area.
        for (int y = rect.top; y < std::max(rect.bottom, rectArea.bottom); y += size.cy)
            for (int x = rect.left; x < std::max(rect.right, rectArea.right); x += size.cx)
                drawAt(x, y);
        break;
    }
    m_pBackgroundImage->EndDrawImage(state);
}

// Paints, as part of the dialog's background, the group boxes that CreateControlObject marked for
// drawing by the parent.
void CZUVIDlgImpl::DrawGroupBoxes(CDC* pDC)
{
    if (!m_bGroupBoxesOnBackground || !HasOwnerWindow())
        return;
    for (CWnd* pChild = m_owner.GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
    {
        auto* pGroup = DYNAMIC_DOWNCAST(CZUVIGroup, CWnd::FromHandlePermanent(pChild->GetSafeHwnd()));
        // Tests the group's own visible style, so a group shown in a dialog that is itself still
        // hidden is drawn as well.
        if (pGroup == nullptr || !pGroup->m_bDrawByParent || (pGroup->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CRect rect;
        pGroup->GetWindowRect(rect);
        m_owner.ScreenToClient(rect);
        // The group draws in its own coordinates, where it keeps its caption's place for its clicks.
        CZUVIWindowOrgSelector origin(*pDC, pDC->GetWindowOrg() - CSize(rect.left, rect.top));
        // For a group at (50, 80) and a window origin of (0, 0), the origin is moved to (-50,
        // -80), so that the group's own (0, 0) lands at (50, 80) in the dialog.
        pGroup->OnDraw(pDC, CRect(CPoint(0, 0), rect.Size()));
    }
}

// Fills the margin bands with black, which GDI writes with zero alpha, so that the compositor
// shows the extended frame there. Without composition the bands are left alone, as they would
// simply appear black.
void CZUVIDlgImpl::ClearAeroAreas(CDC* pDC)
{
    if (!HasOwnerWindow() || !HasAeroMargins() || !CZUVIVisualManager::GetCurrentManager()->IsDwmCompositionUsed())
        return;
    CRect client;
    m_owner.GetClientRect(client);
    for (int nSide = 0; nSide < 4; ++nSide)
    {
        const CRect band = MarginBand(client, nSide);
        if (!band.IsRectEmpty())
            pDC->FillSolidRect(band, RGB(0, 0, 0));
    }
}
