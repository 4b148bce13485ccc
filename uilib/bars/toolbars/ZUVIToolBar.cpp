/*
 * Implements a toolbar window that owns an ordered list of button objects and handles their
 * insertion, replacement, removal, lookup and redrawing. An optional chevron button sits at the
 * end of that list, and inserting and removing work around it. Some fields refer to buttons by
 * index and others by plain pointer, so code that deletes a button has to think of both. Two
 * further owned lists hold the default buttons and a copy of the buttons last set up. Static
 * members are shared between toolbars: a bar joins the common list in OnCreate and leaves it in
 * ForgetToolbar.
 */
#include "uilib/bars/toolbars/ZUVIToolBar.h"

#include "uilib/bars/managers/ZUVIKeyboardManager.h"
#include "uilib/bars/buttons/ZUVIToolbarButton.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/tooltips/ZUVITooltipManager.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/frames/frame/ZUVIFrameImpl.h"
#include "uilib/frames/frame/ZUVIFrameWnd.h"
#include "uilib/frames/mdi/ZUVIMDIFrameWnd.h"

#include <algorithm>

IMPLEMENT_SERIAL(CZUVIToolBar, CZUVIBaseToolBar, VERSIONABLE_SCHEMA | 1)

std::vector<CZUVIToolBar*> CZUVIToolBar::s_toolbars;
CCmdUsageCount CZUVIToolBar::s_usageCount;
BOOL CZUVIToolBar::s_bShowTooltips = TRUE;
BOOL CZUVIToolBar::s_bShowShortcutKeys = TRUE;
BOOL CZUVIToolBar::s_bRecentlyUsedMenus = TRUE;
BOOL CZUVIToolBar::s_bShowAllMenusAfterDelay = TRUE;
BOOL CZUVIToolBar::s_bDrawingMode = FALSE;
BOOL CZUVIToolBar::s_bCustomizeMode = FALSE;
CZUVIToolBar* CZUVIToolBar::s_pSelToolbar = nullptr;
COLORREF CZUVIToolBar::s_clrTextHot = COLORREF(-1);
CZUVIToolbarButton* CZUVIToolBar::s_pHotButton = nullptr;
BOOL CZUVIToolBar::s_bImageRegistration = TRUE;
std::vector<UINT> CZUVIToolBar::s_nonPermittedCommands;
std::vector<UINT> CZUVIToolBar::s_basicCommands;
// The system gives the same string the same number in every process, so a receiver can register
// the name itself to recognise the message.
UINT CZUVIToolBar::s_uiResetToolbarMessage = ::RegisterWindowMessage(L"ZUVITOOLBAR_RESETTOOLBAR");
UINT CZUVIToolBar::s_uiResetPromptMessage = ::RegisterWindowMessage(L"ZUVITOOLBAR_RESETRPROMPT");

BEGIN_MESSAGE_MAP(CZUVIToolBar, CZUVIBaseToolBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGED()
ON_REGISTERED_MESSAGE(s_uiResetPromptMessage, &CZUVIToolBar::OnResetPrompt)
// Input
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_TIMER()
ON_WM_CANCELMODE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_CONTEXTMENU()
ON_WM_SETCURSOR()
ON_WM_NCHITTEST()
ON_MESSAGE(WM_HELPHITTEST, &CZUVIToolBar::OnHelpHitTest)
ON_WM_CTLCOLOR()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SHOWWINDOW()
ON_WM_SETTINGCHANGE()
ON_WM_SYSCOLORCHANGE()
// Tooltips
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CZUVIToolBar::OnNeedToolTipText)
ON_REGISTERED_MESSAGE(RUVO_UPDATETOOLTIPS, &CZUVIToolBar::OnUpdateToolTips)
ON_REGISTERED_MESSAGE(RUVO_ONSETCONTROLAERO, &CZUVIToolBar::OnSetControlAeroForButtons)
// Command state
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CZUVIToolBar::OnIdleUpdateCmdUI)
ON_MESSAGE(TB_GETBUTTON, &CZUVIToolBar::OnToolbarGetButton)
ON_MESSAGE(TB_BUTTONCOUNT, &CZUVIToolBar::OnToolbarButtonCount)
ON_MESSAGE(TB_GETITEMRECT, &CZUVIToolBar::OnToolbarGetItemRect)
ON_MESSAGE(TB_GETBUTTONTEXTW, &CZUVIToolBar::OnToolbarGetButtonText)
// Customization
ON_COMMAND(CmdResetToDefault, &CZUVIToolBar::OnCustomizeResetToDefault)
ON_COMMAND(CmdCopyButtonImage, &CZUVIToolBar::OnCustomizeCopyImage)
ON_COMMAND(CmdDeleteButton, &CZUVIToolBar::OnCustomizeDelete)
ON_COMMAND_RANGE(CmdImage, CmdImageAndText, &CZUVIToolBar::OnCustomizeDisplay)
ON_COMMAND(CmdStartGroup, &CZUVIToolBar::OnCustomizeStartGroup)
// Button appearance
ON_COMMAND(CmdButtonAppearance, &CZUVIToolBar::OnCustomizeAppearance)
ON_COMMAND(CmdNewMenuButton, &CZUVIToolBar::OnCustomizeNewMenuButton)
// Non-client area
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kToolBarStandardId = 0xE800;
constexpr UINT kToolBarAccTimerId = 20;
constexpr UINT kToolBarIdlePromptId = 0xE001;
constexpr UINT kToolBarSetMessageString = 0x362;
constexpr DWORD kToolBarBarStyleBits = 0x0000FFFF;
// Keeps the high half of the requested style except bit 0x00400000. The low half is left free for
// the control style that CreateEx merges in.
constexpr DWORD kToolBarKeptWindowStyle = 0xFFBF0000;
constexpr DWORD kToolBarControlStyleAdded = 0x4E;
constexpr DWORD kToolBarRightToLeftLayout = 0x400000;

CZUVIToolbarButton* ToolBarButtonAt(const CObList& list, POSITION pos)
{
    return static_cast<CZUVIToolbarButton*>(list.GetAt(pos));
}

// A new object of the button's own class carrying its copy; null when the class cannot be created.
CZUVIToolbarButton* ToolBarCloneButton(const CZUVIToolbarButton& button)
{
    // The class is taken from the object itself, so a button of a derived class is copied as that
    // class. The caller owns the copy until a list takes it.
    auto* pCopy = static_cast<CZUVIToolbarButton*>(button.GetRuntimeClass()->CreateObject());
    if (pCopy != nullptr)
        pCopy->CopyFrom(button);
    return pCopy;
}

}  // namespace

CZUVIToolBar::CZUVIToolBar() = default;

CZUVIToolBar::~CZUVIToolBar()
{
    DeleteButtonList(m_OrigButtons);
    DeleteButtonList(m_OrigResetButtons);
    RemoveAllButtons();
    // A bar deleted with its window still alive gets no WM_DESTROY of its own.
    ForgetToolbar();
    if (m_pTornOffKeeper != nullptr)
        m_pTornOffKeeper->RemoveTornOffBar(this);
}

// Runs from OnDestroy and again from the destructor, so every step has to be harmless when
// repeated: the pointers are cleared only if they name this bar, and erasing a bar that is no
// longer listed removes nothing.
void CZUVIToolBar::ForgetToolbar()
{
    if (s_pLastHookedToolbar == this)
        s_pLastHookedToolbar = nullptr;
    if (s_pSelToolbar == this)
        s_pSelToolbar = nullptr;
    s_toolbars.erase(std::remove(s_toolbars.begin(), s_toolbars.end(), this), s_toolbars.end());
    UnlinkSibling();
}

void CZUVIToolBar::DeleteButtonList(CObList& list)
{
    // The list owns its buttons. Each one is unlinked before it is deleted, so the list holds no
    // pointer to a dead button at any point.
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

// --- creation ---

BOOL CZUVIToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0x800, dwStyle, CRect(1, 1, 1, 1), nID);
}

BOOL CZUVIToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    // The gripper bit is added whether or not the caller asked for it.
    DWORD dwBarStyle = (dwStyle & (kToolBarBarStyleBits | StyleGripper)) | StyleGripper;
    if (nID == kToolBarStandardId)
        dwBarStyle |= BarStyleStandardToolBar;
    // Style and alignment are set before the window exists, because WM_CREATE arrives inside
    // CWnd::Create and OnCreate already runs with them.
    SetBarStyle(dwBarStyle);
    SetCurrentAlignment(dwBarStyle & AlignAny);
    // Bit 2 is part of the added styles but is masked off again at the end: Create passes 0x800,
    // which becomes 0x84E and then 0x84C.
    const DWORD dwWindowStyle = (dwStyle & kToolBarKeptWindowStyle) | ((dwCtrlStyle | kToolBarControlStyleAdded) & ~2);
    // A bar that deletes itself with its window is gone after a failed creation: touch nothing of it.
    if (!CWnd::Create(nullptr, L"ZUVIToolBar", dwWindowStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // As every bar made by the base's creation, the toolbar docks in the frame it was made in.
    if (pParentWnd != nullptr)
        SetDockSiteWnd(pParentWnd->IsFrameWnd() ? pParentWnd : ZUVIFindParentFrameWnd(pParentWnd));
    return TRUE;
}

int CZUVIToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIBaseToolBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The image code has to know whether the top-level frame is laid out from right to left, so
    // the flag is handed on whenever a bar is created under such a frame or an ordinary one.
    if (CFrameWnd* pTopFrame = GetTopLevelFrame())
        CZUVIToolBarImages::SetMirrorOnLoad((pTopFrame->GetExStyle() & kToolBarRightToLeftLayout) != 0);
    RecreateMarkerPen();
    CToolTipCtrl* pToolTip = nullptr;
    if (CZUVITooltipManager::CreateToolTip(pToolTip, this, 2))
        m_pToolTip = pToolTip;
    // The shape has to be known first, as UpdateWindowRegion reads it.
    m_bRoundShape = CZUVIVisualManager::GetCurrentManager()->IsToolbarShapeRounded(this);
    UpdateWindowRegion();
    if (!m_bNoDropTarget)
        m_DropTarget.Register(this);
    // Joined last, so a bar whose base creation failed is not in the shared list.
    s_toolbars.push_back(this);
    return 0;
}

void CZUVIToolBar::OnDestroy()
{
    KillTimer(kToolBarAccTimerId);
    CZUVITooltipManager::DeleteToolTip(m_pToolTip);
    m_DropTarget.Revoke();
    CZUVIBaseToolBar::OnDestroy();
    ForgetToolbar();
}

// --- the button list ---

CZUVIToolbarButton* CZUVIToolBar::GetButton(int nIndex) const
{
    // An index out of range gives null instead of failing, so callers can pass -1, the value the
    // index fields use for no button.
    if (nIndex < 0 || nIndex >= GetButtonCount())
        return nullptr;
    return ToolBarButtonAt(m_Buttons, m_Buttons.FindIndex(nIndex));
}

BOOL CZUVIToolBar::IsCommandPermitted(UINT nID)
{
    return std::find(s_nonPermittedCommands.begin(), s_nonPermittedCommands.end(), nID) == s_nonPermittedCommands.end();
}

// Takes ownership of the button only on success; with -1 as the answer the caller still has to
// delete it. Position -1 or the current count means the end, which is in front of the chevron if
// there is one. With three buttons and a chevron, -1 returns index 3 and the chevron moves on to
// 4.
int CZUVIToolBar::InsertButton(CZUVIToolbarButton* pButton, int nPos)
{
    const int nCount = GetButtonCount();
    if (pButton == nullptr || !IsCommandPermitted(pButton->m_nID) || nPos < -1 || nPos > nCount)
        return -1;
    if (nPos == -1 || nPos == nCount)
    {
        if (m_pCustomizeBtn != nullptr)
        {
            nPos = nCount - 1;
            m_Buttons.InsertBefore(m_Buttons.GetTailPosition(), pButton);
        }
        else
        {
            nPos = nCount;
            m_Buttons.AddTail(pButton);
        }
    }
    else
    {
        m_Buttons.InsertBefore(m_Buttons.FindIndex(nPos), pButton);
    }
    pButton->OnChangeParent(this);
    return nPos;
}

int CZUVIToolBar::InsertButtonCopy(const CZUVIToolbarButton& button, int nPos)
{
    CZUVIToolbarButton* pCopy = ToolBarCloneButton(button);
    if (pCopy == nullptr)
        return -1;
    // A refused copy belongs to nobody, so it is deleted here.
    const int nIndex = InsertButton(pCopy, nPos);
    if (nIndex < 0)
        delete pCopy;
    return nIndex;
}

int CZUVIToolBar::InsertSeparator(int nPos)
{
    // A separator is refused on an empty bar and at index 0, where it would have nothing to its
    // left.
    if (GetButtonCount() == 0 || nPos == 0)
        return -1;
    auto* pSeparator = new CZUVIToolbarButton;
    pSeparator->m_nStyle = CZUVIToolbarButton::StyleSeparator;
    const int nIndex = InsertButton(pSeparator, nPos);
    if (nIndex < 0)
        delete pSeparator;
    return nIndex;
}

// Unlinks the button before cancelling it, so a search of the list made during OnCancelMode no
// longer finds it. Index fields and the key map are left alone here; RemoveButton corrects them
// itself.
void CZUVIToolBar::DeleteButtonAt(POSITION pos)
{
    CZUVIToolbarButton* pButton = ToolBarButtonAt(m_Buttons, pos);
    m_Buttons.RemoveAt(pos);
    // A resize of the button goes on without it until the release.
    if (m_pDragButton == pButton)
        m_pDragButton = nullptr;
    pButton->OnCancelMode();
    delete pButton;
}

BOOL CZUVIToolBar::RemoveButton(int nIndex)
{
    POSITION pos = nIndex >= 0 ? m_Buttons.FindIndex(nIndex) : nullptr;
    // The chevron cannot be removed this way, as m_pCustomizeBtn points to it.
    if (pos == nullptr || (m_pCustomizeBtn != nullptr && nIndex == GetButtonCount() - 1))
        return FALSE;
    DeleteButtonAt(pos);

    // Keeps the stored indexes on their buttons. After removing index 2, a hot index of 4 becomes
    // 3, a selected index of 2 becomes -1 and a capture index of 1 stays.
    auto shift = [nIndex](int& index)
    {
        if (index == nIndex)
            index = -1;
        else if (index > nIndex)
            --index;
    };
    shift(m_iSelected);
    shift(m_iButtonCapture);
    shift(m_iHot);

    // No separator is left at the end (before the chevron), but the first button stays.
    const int nLastReal = GetButtonCount() - (m_pCustomizeBtn != nullptr ? 2 : 1);
    for (int i = nLastReal; i > 0; --i)
    {
        CZUVIToolbarButton* pLast = GetButton(i);
        if (!pLast->IsSeparator())
            break;
        m_Buttons.RemoveAt(m_Buttons.FindIndex(i));
        delete pLast;
    }
    // Two separators that the removal brought together become one.
    CZUVIToolbarButton* pBefore = GetButton(nIndex - 1);
    CZUVIToolbarButton* pAt = GetButton(nIndex);
    // Removing B from A, separator, B, separator, C leaves two separators at indexes 1 and 2. The
    // nested call takes out index 2 and checks the new neighbours in the same way.
    if (pBefore != nullptr && pAt != nullptr && pBefore->IsSeparator() && pAt->IsSeparator() && pAt != m_pCustomizeBtn)
        RemoveButton(nIndex);
    // The map holds plain button pointers, so it has to be rebuilt once buttons have been deleted.
    RebuildCommandMap();
    return TRUE;
}

void CZUVIToolBar::RemoveAllButtons()
{
    // Indexes and the drag pointer are cleared before the first deletion, so whatever OnCancelMode
    // sets off does not meet a stale one.
    m_iButtonCapture = -1;
    m_iHot = -1;
    m_iSelected = -1;
    m_pDragButton = nullptr;
    while (!m_Buttons.IsEmpty())
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.RemoveHead());
        pButton->OnCancelMode();
        delete pButton;
    }
    // The chevron was in the list and has been deleted with it, so only the pointer is left to
    // clear.
    m_pCustomizeBtn = nullptr;
    m_AcellKeys.clear();
}

// Replaces the whole content of the bar from an array of command ids, where 0 stands for a
// separator. A null array gives nIDCount separators as placeholders, without a chevron, and
// returns before the window is updated.
BOOL CZUVIToolBar::SetButtons(const UINT* lpIDArray, int nIDCount, BOOL bRemapImages)
{
    // The chevron is cloned first because RemoveAllButtons deletes the original. Until the clone
    // is put back, m_pCustomizeBtn is null and insertions go to the very end.
    CZUVIToolbarButton* pChevronCopy = m_pCustomizeBtn != nullptr ? ToolBarCloneButton(*m_pCustomizeBtn) : nullptr;
    RemoveAllButtons();
    DeleteButtonList(m_OrigButtons);

    if (lpIDArray == nullptr)
    {
        for (int i = 0; i < nIDCount; ++i)
        {
            auto* pSeparator = new CZUVIToolbarButton;
            // InsertButton is called directly, since InsertSeparator would refuse the first one on
            // the empty bar.
            pSeparator->m_nStyle = CZUVIToolbarButton::StyleSeparator;
            if (InsertButton(pSeparator) < 0)
                delete pSeparator;
        }
        delete pChevronCopy;
        return TRUE;
    }

    // A locked bar numbers the images of its own sets from the first.
    int iImage = m_bLocked ? 0 : m_iImagesOffset;
    for (int i = 0; i < nIDCount; ++i)
    {
        const UINT nID = lpIDArray[i];
        auto* pDefault = new CZUVIToolbarButton(nID, -1, nullptr, FALSE, TRUE);
        if (nID == 0)
            pDefault->m_nStyle = CZUVIToolbarButton::StyleSeparator;
        // The default list takes an entry for every id, including those the bar itself leaves out.
        // For the ids 0, 10 it holds two entries, while the bar gets only button 10 because a
        // leading separator is refused.
        m_OrigButtons.AddTail(pDefault);

        if (nID == 0)
        {
            InsertSeparator();
            continue;
        }
        if (bRemapImages)
        {
            const CZUVIToolbarButton button(nID, iImage, nullptr, FALSE, m_bLocked);
            // An unlocked bar records its image as the default for the command, which is where a
            // later call without remapping finds it. A locked bar has its own numbering and must
            // not write it there.
            if (InsertButtonCopy(button) >= 0 && !m_bLocked)
                s_DefaultImages[nID] = iImage;
            // Counts on even if the button was refused, so later ids stay in step with their
            // images. Separators take no image: the ids 10, 0, 11 starting from image 5 get 5 for
            // 10 and 6 for 11.
            ++iImage;
        }
        else if (const int iDefault = GetDefaultImage(nID); iDefault >= 0)
        {
            InsertButtonCopy(CZUVIToolbarButton(nID, iDefault, nullptr, FALSE, m_bLocked));
        }
    }

    if (pChevronCopy != nullptr)
    {
        // Added directly and not through InsertButton, so the list of non-permitted commands
        // cannot keep the chevron out.
        m_Buttons.AddTail(pChevronCopy);
        pChevronCopy->OnChangeParent(this);
        m_pCustomizeBtn = pChevronCopy;
    }

    if (GetSafeHwnd() != nullptr)
    {
        OnAfterRestore();
        CWnd* pTarget = GetTopLevelFrame() != nullptr ? static_cast<CWnd*>(GetTopLevelFrame()) : GetParent();
        // SendMessage returns only after the receiver is done, so the copies made next include
        // whatever it changed on the bar.
        if (pTarget != nullptr)
            pTarget->SendMessage(s_uiResetToolbarMessage, WPARAM(m_uiOriginalResID), 0);
        RebuildResetButtons();
    }
    return TRUE;
}

void CZUVIToolBar::CopyButtonsInto(CObList& target) const
{
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton->IsKindOf(RUNTIME_CLASS(CZUVIToolbarButton)))
        {
            // A button whose class cannot be created at run time is left out of the copy.
            if (CZUVIToolbarButton* pCopy = ToolBarCloneButton(*pButton))
                target.AddTail(pCopy);
        }
    }
}

void CZUVIToolBar::RebuildResetButtons()
{
    DeleteButtonList(m_OrigResetButtons);
    CopyButtonsInto(m_OrigResetButtons);
}

// Takes over the pointers themselves, not copies, so the caller must not delete the buttons
// afterwards. The old list is emptied first, so the argument must not be m_OrigButtons itself.
void CZUVIToolBar::SetOriginalButtons(const CObList& buttons)
{
    DeleteButtonList(m_OrigButtons);
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
        m_OrigButtons.AddTail(buttons.GetNext(pos));
}

void CZUVIToolBar::ResetAllImages()
{
    if (m_bLocked)
        return;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->RestoreDefaultImage();
    if (IsFloating())
        AdjustLayout();
}

int CZUVIToolBar::FindButtonIndex(const CZUVIToolbarButton* pButton) const
{
    int nIndex = 0;
    // The comparison is by address only, so a pointer to a button already deleted can be looked up
    // and gives -1.
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        if (m_Buttons.GetNext(pos) == pButton)
            return nIndex;
    }
    return -1;
}

// To find the next button with the same command, pass the last result plus 1. A start at or past
// the end gives -1.
int CZUVIToolBar::FindCommandIndex(UINT nID, int nStart) const
{
    // Walked by position: asking for each index in turn would walk the list up to it every time.
    int i = std::max(nStart, 0);
    for (POSITION pos = m_Buttons.FindIndex(i); pos != nullptr; ++i)
    {
        if (static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->m_nID == nID)
            return i;
    }
    return -1;
}

UINT CZUVIToolBar::GetButtonCommand(int nIndex) const
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    // The answer 0 means either a bad index or a button whose id is 0; use GetButton to tell them
    // apart.
    return pButton != nullptr ? pButton->m_nID : 0;
}

UINT CZUVIToolBar::GetButtonStyle(int nIndex) const
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    return pButton != nullptr ? pButton->m_nStyle : 0;
}

CString CZUVIToolBar::GetButtonText(int nIndex) const
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    return pButton != nullptr ? pButton->m_strText : CString();
}

BOOL CZUVIToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return FALSE;
    pButton->m_strText = lpszText != nullptr ? lpszText : L"";
    return TRUE;
}

// With text shown and a null string, the command's own name is loaded, and if it has none the old
// text stays. With text hidden, the string passed in is ignored.
BOOL CZUVIToolBar::SetButtonDisplay(int nIndex, LPCTSTR lpszText, BOOL bShowText, BOOL bShowImage)
{
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr)
        return FALSE;
    pButton->m_bText = bShowText;
    pButton->m_bImage = bShowImage;
    if (bShowText)
    {
        if (lpszText != nullptr)
            pButton->m_strText = lpszText;
        else
            SetDefaultButtonText(pButton);
    }
    return TRUE;
}

int CZUVIToolBar::ReplaceButton(UINT nID, const CZUVIToolbarButton& button, BOOL bAll)
{
    int nReplaced = 0;
    // The copy goes in at the index of the button it replaces, so indexes of other buttons stay
    // correct. The search resumes one past it; otherwise a replacement with the same command id
    // would be found again without end.
    for (int nIndex = FindCommandIndex(nID); nIndex >= 0; nIndex = FindCommandIndex(nID, nIndex + 1))
    {
        DeleteButtonAt(m_Buttons.FindIndex(nIndex));
        if (InsertButtonCopy(button, nIndex) < 0)
            return 0;
        ++nReplaced;
        if (!bAll)
            break;
    }
    return nReplaced;
}

void CZUVIToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr || pButton->m_nStyle == nStyle)
        return;
    const UINT nOldStyle = pButton->m_nStyle;
    // Disabled wins over pressed: a style with both bits is set without the pressed one.
    if (nStyle & CZUVIToolbarButton::StateDisabled)
        nStyle &= ~CZUVIToolbarButton::StatePressed;
    pButton->SetStyle(nStyle);
    // The redraw is skipped only if the button was pressed before and stays pressed. Going from
    // pressed to disabled loses the pressed bit and is therefore redrawn.
    if (!((nOldStyle & CZUVIToolbarButton::StatePressed) && (nStyle & CZUVIToolbarButton::StatePressed)))
        RedrawButton(nIndex);
}

void CZUVIToolBar::GetButtonRect(int nIndex, CRect& rect) const
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    rect = pButton != nullptr ? pButton->Rect() : CRect();
}

void CZUVIToolBar::GetButtonInvalidateRect(int nIndex, CRect& rect) const
{
    const CZUVIToolbarButton* pButton = GetButton(nIndex);
    rect = pButton != nullptr ? pButton->GetInvalidateRect() : CRect();
}

// A point on a separator counts as no hit, and a button hidden by the layout is passed over even
// if its rectangle contains the point.
int CZUVIToolBar::HitTestButton(CPoint point)
{
    int nIndex = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        const auto* pButton = static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton->Rect().PtInRect(point) && !pButton->IsHiddenByLayout())
            return pButton->IsSeparator() ? -1 : nIndex;
    }
    return -1;
}

int CZUVIToolBar::CountVisibleButtons() const
{
    int nCount = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        nCount += static_cast<const CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->IsVisibleButton() > 0;
    return nCount;
}

// Ordinals count visible buttons from 1, so 0 finds nothing. With A, a hidden B and C,
// GetVisibleOrdinal turns index 2 into ordinal 2 and this method turns ordinal 2 back into C.
CZUVIToolbarButton* CZUVIToolBar::GetVisibleButton(int nOrdinal) const
{
    int nSeen = 0;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton->IsVisibleButton() && ++nSeen == nOrdinal)
            return pButton;
    }
    return nullptr;
}

int CZUVIToolBar::GetVisibleOrdinal(int nIndex) const
{
    const CZUVIToolbarButton* pTarget = GetButton(nIndex);
    if (pTarget == nullptr || !pTarget->IsVisibleButton())
        return 0;
    int nOrdinal = 0;
    for (int i = 0; i <= nIndex; ++i)
        nOrdinal += GetButton(i)->IsVisibleButton() ? 1 : 0;
    return nOrdinal;
}

// Maps mnemonic keys to buttons that show their text, or to all but separators in menu mode. If
// two buttons share a key, the later one in the list wins. Entries are plain pointers, valid only
// as long as the buttons live.
void CZUVIToolBar::RebuildCommandMap()
{
    m_AcellKeys.clear();
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        if (pButton->IsSeparator() || !(pButton->m_bText || m_bMenuMode || pButton->m_bTextBelow))
            continue;
        if (const UINT nKey = CZUVIToolbarButton::GetMnemonicKey(pButton->m_strText); nKey != 0)
            m_AcellKeys[nKey] = pButton;
    }
}

// --- small operations of the base behaviour ---

void CZUVIToolBar::EnableTextLabels(BOOL bEnable)
{
    if (m_bMenuMode)
        return;
    m_bTextLabels = bEnable;
    AdjustLayout();
}

void CZUVIToolBar::UpdateButtonFonts()
{
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
        static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos))->OnFontChanged();
}

void CZUVIToolBar::Deactivate()
{
    if (GetButton(m_iHighlighted) != nullptr)
    {
        // The index is kept aside because the field has to be cleared before the button is
        // redrawn, so that it is painted without its highlight.
        const int nHighlighted = m_iHighlighted;
        m_iHot = -1;
        m_iHighlighted = -1;
        RedrawButton(nHighlighted);
        UpdateWindow();
        CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
        if (pOwner != nullptr)
            pOwner->SendMessage(kToolBarSetMessageString, kToolBarIdlePromptId);
    }
    // Focus goes back even if no button was highlighted.
    RestoreFocus();
}

void CZUVIToolBar::RestoreFocus()
{
    // Forgotten first: the bar's own kill-focus comes back here while the focus moves.
    const HWND hLastFocus = m_hwndLastFocus;
    m_hwndLastFocus = nullptr;
    // The remembered window may have been destroyed in the meantime, hence the IsWindow test.
    if (hLastFocus != nullptr && ::IsWindow(hLastFocus))
        ::SetFocus(hLastFocus);
}

void CZUVIToolBar::OnCustomizeModeChanged(BOOL bCustomize)
{
    m_iButtonCapture = -1;
    m_iHot = -1;
    m_iSelected = -1;
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pButton = static_cast<CZUVIToolbarButton*>(m_Buttons.GetNext(pos));
        pButton->OnCancelMode();
        // The window of a button goes off during customization and on again afterwards. Buttons in
        // the disabled state are skipped, or leaving the mode would enable them.
        if (!(pButton->m_nStyle & CZUVIToolbarButton::StateDisabled))
            pButton->EnableWindow(!bCustomize);
    }
}

void CZUVIToolBar::RecalcAndRedraw()
{
    AdjustLayout();
}

BOOL CZUVIToolBar::GetCommandMessage(UINT nID, CString& strMessage) const
{
    if (nID == 0 || nID == UINT(-1))
        return FALSE;
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == nullptr)
        return FALSE;
    pFrame->GetMessageString(nID, strMessage);
    return !strMessage.IsEmpty();
}

BOOL CZUVIToolBar::SetDefaultButtonText(CZUVIToolbarButton* pButton)
{
    if (pButton == nullptr || pButton->m_nID == 0 || pButton->m_nID == UINT(-1))
        return FALSE;
    // The name is loaded into a local first, so a command without one leaves the button's text as
    // it was.
    const CString strName = CZUVIToolbarButton::LoadCommandName(pButton->m_nID);
    if (strName.IsEmpty())
        return FALSE;
    pButton->m_strText = strName;
    return TRUE;
}

CWnd* CZUVIToolBar::GetCommandTarget() const
{
    CWnd* pOwner = GetOwner() != nullptr ? GetOwner() : GetParent();
    // An owner that is not a frame is replaced by the top-level frame only if the bar routes
    // commands that way. The result can be null if there is no such frame.
    if (!m_bRouteCommandsViaFrame || pOwner == nullptr)
        return pOwner;
    if (pOwner->IsFrameWnd())
        return pOwner;
    return GetTopLevelFrame();
}

BOOL CZUVIToolBar::LookupButtonShortcut(CZUVIToolbarButton* pButton, CString& strShortcut)
{
    return pButton != nullptr && pButton->LookupShortcut(strShortcut);
}

// Returns the button even if there is no window to redraw; null means the index was bad.
CZUVIToolbarButton* CZUVIToolBar::RedrawButton(int nIndex, BOOL bErase)
{
    CZUVIToolbarButton* pButton = GetButton(nIndex);
    if (pButton == nullptr || GetSafeHwnd() == nullptr)
        return pButton;
    CRect rect = pButton->GetInvalidateRect();
    // The chevron is invalidated 10 units further to the right and downwards: a rectangle ending
    // at 100, 20 is widened to 110, 30.
    if (pButton == m_pCustomizeBtn)
        rect.InflateRect(0, 0, 10, 10);
    InvalidateRect(rect, bErase);
    return pButton;
}

void CZUVIToolBar::RedrawChevron()
{
    if (m_pCustomizeBtn != nullptr)
        RedrawButton(GetButtonCount() - 1);
}

void CZUVIToolBar::UpdateWindowRegion()
{
    if (GetSafeHwnd() == nullptr)
        return;
    // A null region takes away one set earlier, so a bar that is floating or no longer round
    // becomes rectangular again.
    HRGN hRegion = nullptr;
    if (m_bRoundShape && IsDocked() && GetParentMiniFrame() == nullptr)
    {
        CRect rect;
        GetWindowRect(rect);
        // The right and bottom edges of such a region are exclusive, hence the added 1. After
        // SetWindowRgn the system owns the region, so it is not deleted here.
        hRegion = ::CreateRoundRectRgn(0, 0, rect.Width() + 1, rect.Height() + 1, 4, 4);
    }
    ::SetWindowRgn(GetSafeHwnd(), hRegion, FALSE);
}

void CZUVIToolBar::UpdateThemeHelper()
{
    // The shape is asked for again first, as UpdateWindowRegion works from the stored flag.
    m_bRoundShape = CZUVIVisualManager::GetCurrentManager()->IsToolbarShapeRounded(this);
    UpdateWindowRegion();
    if (!m_bLocked && !IsTabbed())
        AdjustLayout();
    RefreshAllImages();
    RecreateMarkerPen();
}

void CZUVIToolBar::RecreateMarkerPen()
{
    // The old pen has to go first, because CreatePen attaches its new handle to the same object.
    m_penDrag.DeleteObject();
    m_clrMarker = GetDefaultTextColor();
    m_penDrag.CreatePen(PS_SOLID, 1, m_clrMarker);
}

COLORREF CZUVIToolBar::GetDefaultTextColor()
{
    return ZUVIGlobalData.buttonTextColor;
}

// Fills the list with pointers the toolbars still own: the caller must not delete them, and they
// are valid only until a bar changes its buttons. Anything already in the list is dropped, without
// being deleted. Bars without a window are skipped.
int CZUVIToolBar::FindCommandButtons(UINT nID, CObList& buttons)
{
    buttons.RemoveAll();
    for (CZUVIToolBar* pToolBar : s_toolbars)
    {
        if (pToolBar->GetSafeHwnd() == nullptr)
            continue;
        for (POSITION pos = pToolBar->m_Buttons.GetHeadPosition(); pos != nullptr;)
        {
            CObject* pButton = pToolBar->m_Buttons.GetNext(pos);
            if (static_cast<CZUVIToolbarButton*>(pButton)->m_nID == nID)
                buttons.AddTail(pButton);
        }
    }
    return int(buttons.GetCount());
}

BOOL CZUVIToolBar::IsBasicCommand(UINT nID)
{
    return std::find(s_basicCommands.begin(), s_basicCommands.end(), nID) != s_basicCommands.end();
}

void CZUVIToolBar::AddBasicCommand(UINT nID)
{
    // The test keeps each command in the list once.
    if (!IsBasicCommand(nID))
        s_basicCommands.push_back(nID);
}

BOOL CZUVIToolBar::IsCreatedByUser() const
{
    // Only the application's main window is asked, as an MDI frame first and then as a plain
    // frame. With a main window of another kind, or none, the answer is FALSE.
    CWnd* pMainWnd = AfxGetMainWnd();
    if (auto* pMDIFrame = DYNAMIC_DOWNCAST(CZUVIMDIFrameWnd, pMainWnd))
        return pMDIFrame->GetFrameImpl().IsUserToolbar(this);
    if (auto* pFrame = DYNAMIC_DOWNCAST(CZUVIFrameWnd, pMainWnd))
        return pFrame->GetFrameImpl().IsUserToolbar(this);
    return FALSE;
}
