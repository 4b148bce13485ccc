/*
 * Holds the state side of a bar item: its fields, label texts, image indices, archive record and
 * drag data. Construction, copying and loading end up in SetImage, which reads the id, style,
 * locked and user flags, so those are filled in first. Registrations of a command's image pass
 * through ImageRegistrationHold, which writes to the command manager or queues them while a hold
 * lives on the thread. The short virtuals towards the end are the answers of a plain item without
 * a window; the window helpers ask GetHwnd, so a derived kind that returns a handle gets them
 * working.
 */
#include "uilib/bars/buttons/ZUVIToolbarButton.h"

#include "platform/mfc/MfcArchive.h"
#include "platform/mfc/MfcOleData.h"
#include "uilib/bars/managers/ZUVICommandManager.h"
#include "uilib/bars/menus/ZUVIMenuBar.h"
#include "uilib/bars/managers/ZUVIMenuHash.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/bars/menubuttons/ZUVIToolbarMenuButton.h"
#include "uilib/bars/managers/ZUVIUserToolsManager.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIRegisteredMessages.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <memory>

// With VERSIONABLE_SCHEMA, MFC accepts a record of another schema number instead of throwing.
// Serialize does not look at that number; the one optional field depends on IsVisibleFlagArchived.
IMPLEMENT_SERIAL(CZUVIToolbarButton, CObject, VERSIONABLE_SCHEMA | 1)

CLIPFORMAT CZUVIToolbarButton::s_cfButton = 0;
BOOL CZUVIToolbarButton::s_bWrapText = TRUE;

namespace toolbar_button
{
// From this workspace data version on the visible flag follows the record.
constexpr int kVisibleFlagVersion = 0x60410;
constexpr UINT kArchiveBufferSize = 4096;
// A control character that stands in for "&&" while the single markers are removed.
constexpr UINT kPlaceholder = 0x0001;

// Without a workspace the answer is FALSE, which counts as older data.
BOOL WorkspaceVersionAtLeast(int nVersion)
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    return pWorkspace != nullptr && pWorkspace->GetDataVersion() >= nVersion;
}
}  // namespace toolbar_button

CZUVIToolbarButton::CZUVIToolbarButton()
{
    Initialize();
}

CZUVIToolbarButton::CZUVIToolbarButton(UINT uiID, int iImage, LPCTSTR lpszText, BOOL bUserButton, BOOL bLocked)
{
    Initialize();
    m_bLocked = bLocked;
    m_nID = uiID;
    m_bUserButton = bUserButton;
    // SetImage depends on the id and both flags above. Called from a constructor, it is this
    // class's version that runs, even for a derived kind that overrides it.
    SetImage(iImage);
    m_strText = lpszText == nullptr ? L"" : lpszText;
    if (m_nID == 0 || m_bLocked)
        return;
    // The command manager and the button agree on the command's image whatever the switch says.
    if (GetActiveImage() == -1)
        (m_bUserButton ? m_iUserImage : m_iImage) = CommandImage(m_bUserButton);
    else
        RegisterCommandImage(GetActiveImage(), m_bUserButton);
}

// Assigns the fields directly, so nothing is registered and no hook is called. m_bImage starts as
// TRUE although both indices are -1; it is SetImage that turns a button without an image into a
// text button.
void CZUVIToolbarButton::Initialize()
{
    m_bUserButton = FALSE;
    m_nID = 0;
    m_nStyle = 0;
    m_strText.Empty();
    m_bText = FALSE;
    m_bImage = TRUE;
    m_bWrap = FALSE;
    m_bWholeText = TRUE;
    m_bTextBelow = FALSE;
    m_strTextCustom.Empty();
    m_bDragFromCollection = FALSE;
    m_dwdItemData = 0;
    m_rect.SetRectEmpty();
    m_iImage = -1;
    m_iUserImage = -1;
    m_bLocked = FALSE;
    m_bHiddenByLayout = FALSE;
    m_sizeText = CSize(0, 0);
    m_bNoFill = FALSE;
    m_bExtraSize = FALSE;
    m_bHorz = TRUE;
    m_bVisible = TRUE;
    m_pWndParent = nullptr;
    m_bOnGlass = FALSE;
    m_bImageDrawnByFrame = FALSE;
    m_dwDerivedValue = 0;
    m_bTransfer = FALSE;
    m_bTemporary = FALSE;
}

// --- text -----------------------------------------------------------------------------------------

UINT CZUVIToolbarButton::GetMnemonicKey(const CString& strText)
{
    if (strText.IsEmpty())
        return 0;
    CString strSingle = strText;
    // Doubled ampersands are literal text and go first: "Save && E&xit" becomes "Save  E&xit", and
    // the result is 'X'.
    strSingle.Replace(L"&&", L"");
    const int nAmpersand = strSingle.Find(L'&');
    // An ampersand at the very end marks no character.
    if (nAmpersand < 0 || nAmpersand == strSingle.GetLength() - 1)
        return 0;
    // CharUpperW takes a value whose high word is zero as a single character and returns the
    // converted character the same way, so no buffer is needed.
    return UINT(UINT_PTR(::CharUpperW(reinterpret_cast<LPWSTR>(UINT_PTR(strSingle[nAmpersand + 1])))));
}

// The order of the replacements matters: "A && &B" has its pair hidden, then loses the single
// marker, then gets one "&" back, giving "A & B". Removing markers first would lose the literal
// ampersand too.
CString CZUVIToolbarButton::StripMnemonics(const CString& strText)
{
    const CString strPlaceholder(wchar_t(toolbar_button::kPlaceholder), 2);
    CString strStripped = strText;
    strStripped.Replace(L"&&", strPlaceholder);
    strStripped.Remove(L'&');
    strStripped.Replace(strPlaceholder, L"&");
    return strStripped;
}

CString CZUVIToolbarButton::LoadCommandName(UINT uiID)
{
    CString strResource;
    if (uiID == 0 || uiID == UINT(-1) || !strResource.LoadString(uiID))
        return CString();
    // "Opens a file\nOpen" gives "Open". A string without a newline gives an empty name, not the
    // whole string.
    const int nNewLine = strResource.Find(L'\n');
    return nNewLine < 0 ? CString() : strResource.Mid(nNewLine + 1);
}

CString CZUVIToolbarButton::GetDisplayText() const
{
    CString strText = m_strText;
    // Only the returned copy is upper-cased, so the stored label keeps its case. DYNAMIC_DOWNCAST
    // gives null for a null parent, so a button without a bar keeps its text as is.
    if (DYNAMIC_DOWNCAST(CZUVIMenuBar, m_pWndParent) != nullptr &&
        CZUVIVisualManager::GetCurrentManager()->IsRibbonButtonFlat())
        strText.MakeUpper();
    return strText;
}

// --- images ---------------------------------------------------------------------------------------

int CZUVIToolbarButton::CommandImage(BOOL bUser) const
{
    return GetCommandManager()->GetImageIndex(m_nID, bUser);
}

void CZUVIToolbarButton::RegisterCommandImage(int iImage, BOOL bUser) const
{
    ImageRegistrationHold::Register(m_nID, iImage, bUser);
}

// Holds on one thread form a stack linked through m_pOuter. They must end in reverse order of
// creation, as local variables do.
CZUVIToolbarButton::ImageRegistrationHold::ImageRegistrationHold() : m_pOuter(s_pCurrent)
{
    s_pCurrent = this;
}

// Whatever was not committed is dropped together with m_held.
CZUVIToolbarButton::ImageRegistrationHold::~ImageRegistrationHold()
{
    s_pCurrent = m_pOuter;
}

void CZUVIToolbarButton::ImageRegistrationHold::Commit()
{
    for (const Registration& registration : m_held)
    {
        // Under an outer hold the entries only move up one level, so the outer read still decides
        // whether they reach the command manager.
        if (m_pOuter != nullptr)
            m_pOuter->m_held.push_back(registration);
        else
            GetCommandManager()->SetImageIndex(registration.nID, registration.iImage, registration.bUser);
    }
    // Emptied so that a second Commit does not hand on the same entries again.
    m_held.clear();
}

void CZUVIToolbarButton::ImageRegistrationHold::Register(UINT nID, int iImage, BOOL bUser)
{
    if (s_pCurrent != nullptr)
        s_pCurrent->m_held.push_back({nID, iImage, bUser});
    else
        GetCommandManager()->SetImageIndex(nID, iImage, bUser);
}

void CZUVIToolbarButton::SetImage(int iImage)
{
    // The style must be set before this call. For a separator the number is a width, so it is
    // neither registered nor tested as an image index.
    if (IsSeparator())
    {
        m_iImage = iImage;  // a separator's width
        return;
    }
    (m_bUserButton ? m_iUserImage : m_iImage) = iImage;
    if (!m_bLocked && m_nID != 0)
    {
        // -1 asks for the images the command manager already has for this command. A locked button
        // or one with id 0 skips this and keeps -1.
        if (iImage == -1)
            TakeCommandImages();
        else if (CZUVIToolBar::s_bImageRegistration || m_bUserButton)
            RegisterCommandImage(iImage, m_bUserButton);
    }
    // Asked again because TakeCommandImages may have changed both the indices and the user flag.
    if (GetActiveImage() < 0)
    {
        // A button without an image shows its text.
        m_bImage = FALSE;
        // This goes one way: a later valid index does not bring m_bImage back.
        m_bText = TRUE;
    }
}

// Refreshes both indices and may change which one is active. A user button whose command has
// standard image 4 and no user image becomes a standard button showing 4.
void CZUVIToolbarButton::TakeCommandImages()
{
    m_iImage = CommandImage(FALSE);
    m_iUserImage = CommandImage(TRUE);
    // A command without any image keeps the kind it has: flipping it would make every load of a
    // saved button differ from what was saved.
    if (m_iImage == -1 && !m_bUserButton)
        m_bUserButton = TRUE;
    else if (m_iUserImage == -1 && m_bUserButton && m_iImage != -1)
        m_bUserButton = FALSE;
}

void CZUVIToolbarButton::RestoreDefaultImage()
{
    // The signed comparison rules out id 0 and also ids with the top bit set, such as UINT(-1).
    if (m_bUserButton || int(m_nID) < 1)
        return;
    if (g_pUserToolsManager != nullptr && g_pUserToolsManager->FindTool(m_nID) != nullptr)
        return;  // tools keep their icons
    const int iDefault = CZUVIToolBar::GetDefaultImage(m_nID);
    // A valid index leaves m_bImage and m_bText alone, so a button shown as text only stays that
    // way.
    if (iDefault >= 0)
    {
        SetImage(iDefault);
        return;
    }
    if (!m_bImage)
        return;
    // Without a default image the button falls back to its label, which is loaded from the
    // command's resource string if it is empty.
    m_bImage = FALSE;
    m_bText = TRUE;
    if (m_strText.IsEmpty())
        m_strText = LoadCommandName(m_nID);
}

// --- copy and archive -----------------------------------------------------------------------------

void CZUVIToolbarButton::CopyFrom(const CZUVIToolbarButton& src)
{
    // Id, flags and style come before SetImage, which reads them. The rectangle, the parent and
    // the glass flag belong to the place of a button and are not copied.
    m_nID = src.m_nID;
    m_bLocked = src.m_bLocked;
    m_bUserButton = src.m_bUserButton;
    m_nStyle = src.m_nStyle;
    SetImage(src.GetActiveImage());
    m_strText = src.m_strText;
    // Copied after SetImage, because SetImage may have switched the button to text.
    m_bText = src.m_bText;
    m_bImage = src.m_bImage;
    m_bWrap = src.m_bWrap;
    m_strTextCustom = src.m_strTextCustom;
    m_bVisible = src.m_bVisible;
    m_dwdItemData = src.m_dwdItemData;
    m_bTemporary = src.m_bTemporary;
    m_bDragFromCollection = FALSE;
}

// Both directions of Serialize ask this. Writer and reader must get the same answer, or everything
// after the flag is read four bytes off.
BOOL CZUVIToolbarButton::IsVisibleFlagArchived()
{
    return g_menuHash.IsSerializing() || toolbar_button::WorkspaceVersionAtLeast(toolbar_button::kVisibleFlagVersion);
}

void CZUVIToolbarButton::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
    {
        // The order of these values is the record format. Only the active index is stored; the
        // user flag tells on loading which set it belongs to.
        ar << m_nID << m_nStyle << GetActiveImage() << m_strText << m_bUserButton << m_bDragFromCollection << m_bText
           << m_bImage;
        if (IsVisibleFlagArchived())
            ar << m_bVisible;
        return;
    }
    // Kept in a local until the id, style and user flag are read, since the index cannot be placed
    // without them.
    int iImage = -1;
    ar >> m_nID >> m_nStyle >> iImage >> m_strText >> m_bUserButton >> m_bDragFromCollection >> m_bText >> m_bImage;
    // When the record has no flag, m_bVisible keeps the value it had before loading.
    if (IsVisibleFlagArchived())
        ar >> m_bVisible;
    // Comes last, so a button left without an image ends up as text even if the record said
    // otherwise.
    SetImage(iImage);
}

BOOL CZUVIToolbarButton::CanBeStored() const
{
    return !ZUVIIsStandardCommandId(m_nID) && !m_bTemporary;
}

// --- drag data ------------------------------------------------------------------------------------

CLIPFORMAT CZUVIToolbarButton::GetClipboardFormat()
{
    // Registration yields 0 on failure, so a later call tries again. Registered formats lie
    // between 0xC000 and 0xFFFF and fit a CLIPFORMAT.
    if (s_cfButton == 0)
    {
        CString strFormat;
        strFormat.Format(L"RUZToolbarButton%lx", static_cast<unsigned long>(UINT_PTR(AfxGetInstanceHandle())));
        s_cfButton = CLIPFORMAT(::RegisterClipboardFormatW(strFormat));
    }
    return s_cfButton;
}

BOOL CZUVIToolbarButton::PrepareDrag(COleDataSource& srcItem)
{
    // TRUE does not promise data: a button that refuses dragging leaves srcItem untouched. FALSE
    // is returned when writing throws.
    if (!CanBeDragged())
        return TRUE;
    const CZUVIScopedValue transfer(m_bTransfer, TRUE);
    try
    {
        CSharedFile file(GMEM_MOVEABLE, toolbar_button::kArchiveBufferSize);
        CArchive ar(&file, CArchive::store, toolbar_button::kArchiveBufferSize);
        // The class goes in front of the fields because CreateFromOleData has to know what to
        // create before it can read them.
        ar.WriteClass(GetRuntimeClass());
        Serialize(ar);
        // Closing flushes the archive's buffer into the file; detaching the memory earlier would
        // lose the end of the record.
        ar.Close();
        // Detach gives up the memory block, which then belongs to the data source; otherwise the
        // file would free it on leaving this scope.
        srcItem.CacheGlobalData(GetClipboardFormat(), file.Detach());
    }
    catch (CException* pException)
    {
        pException->Delete();
        return FALSE;
    }
    return TRUE;
}

// Drag data comes from any program that registered the format: the class is checked to be a button
// before anything is created, and a record that does not read whole leaves nothing behind.
CZUVIToolbarButton* CZUVIToolbarButton::CreateFromOleData(COleDataObject* pDataObject)
{
    if (pDataObject == nullptr)
        return nullptr;
    HGLOBAL hData = pDataObject->GetGlobalData(GetClipboardFormat());
    if (hData == nullptr)
        return nullptr;
    CSharedFile file;
    // FALSE keeps the block at its size; reading beyond its end throws and ends in the catch
    // below.
    file.SetHandle(hData, FALSE);
    std::unique_ptr<CZUVIToolbarButton> pButton;
    // Lives outside the try block and covers the whole read, so SetImage, called from Serialize,
    // queues here.
    ImageRegistrationHold hold;
    try
    {
        CArchive ar(&file, CArchive::load, toolbar_button::kArchiveBufferSize);
        // Throws for a class not derived from CZUVIToolbarButton, which is what the static_cast
        // below relies on.
        CRuntimeClass* pClass = ar.ReadClass(RUNTIME_CLASS(CZUVIToolbarButton));
        pButton.reset(static_cast<CZUVIToolbarButton*>(pClass->CreateObject()));
        if (pButton == nullptr)
            AfxThrowNotSupportedException();
        pButton->m_bTransfer = TRUE;
        pButton->Serialize(ar);
        pButton->m_bTransfer = FALSE;
        ar.Close();
        // Reached only after the record was read and the archive closed.
        hold.Commit();
    }
    catch (CException* pException)
    {
        pException->Delete();
        return nullptr;
    }
    // The caller owns the returned button.
    return pButton.release();
}

// --- parent, windows and simple answers -----------------------------------------------------------

void CZUVIToolbarButton::OnChangeParent(CWnd* pWndParent)
{
    // Cleared first, so a parent that is not a CZUVIToolBar leaves no extra size behind. The glass
    // flag keeps its former value in that case.
    m_bExtraSize = FALSE;
    m_pWndParent = pWndParent;
    if (const CZUVIToolBar* pBar = DYNAMIC_DOWNCAST(CZUVIToolBar, pWndParent))
    {
        SetOnGlass(pBar->IsOnGlass());
        m_bExtraSize = pBar->AllowsExtraButtonSize();
    }
}

BOOL CZUVIToolbarButton::CopyToMenuButton(CZUVIToolbarMenuButton& menuButton) const
{
    // The menu button's text is touched only if this button has none of its own.
    if (m_strText.IsEmpty() && m_nID != 0)
        menuButton.m_strText = LoadCommandName(m_nID);
    return TRUE;
}

void CZUVIToolbarButton::SetStyle(UINT nStyle)
{
    m_nStyle = nStyle;
}

void CZUVIToolbarButton::SetRect(const CRect& rect)
{
    // OnMove runs only for a real change and after m_rect is stored, so an override sees the new
    // rectangle.
    if (rect == m_rect)
        return;
    m_rect = rect;
    OnMove();
}

// Virtual GetHwnd decides whether there is a hosted control to tell; the message is sent on each
// call, even if the flag did not change.
void CZUVIToolbarButton::SetOnGlass(BOOL bOnGlass)
{
    m_bOnGlass = bOnGlass;
    if (HWND hWnd = GetHwnd())
        ::SendMessageW(hWnd, RUVO_ONSETCONTROLAERO, WPARAM(bOnGlass), 0);
}

void CZUVIToolbarButton::EnableWindow(BOOL bEnable)
{
    if (HWND hWnd = GetHwnd())
        ::EnableWindow(hWnd, bEnable);
}

BOOL CZUVIToolbarButton::IsWindowVisible()
{
    HWND hWnd = GetHwnd();
    // Looks at the window's own style bit. The IsWindowVisible function of Windows would also
    // require all its parents to be visible.
    return hWnd != nullptr && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

BOOL CZUVIToolbarButton::IsOwnerOf(HWND hWnd)
{
    HWND hWndOwn = GetHwnd();
    return hWndOwn != nullptr && hWnd != nullptr && (hWnd == hWndOwn || ::IsChild(hWndOwn, hWnd));
}

BOOL CZUVIToolbarButton::HasFocus() const
{
    // GetHwnd is not const, hence the cast. GetFocus gives null when another thread has the focus,
    // which counts as no focus here.
    HWND hWndOwn = const_cast<CZUVIToolbarButton*>(this)->GetHwnd();
    HWND hWndFocus = ::GetFocus();
    return hWndOwn != nullptr && hWndFocus != nullptr && (hWndFocus == hWndOwn || ::IsChild(hWndOwn, hWndFocus));
}

// Stricter than IsVisible: a button without an area and a separator do not count.
BOOL CZUVIToolbarButton::IsVisibleButton() const
{
    return m_bVisible && !m_rect.IsRectEmpty() && !IsSeparator();
}

// Only the command id is compared, so labels, images and class may differ.
BOOL CZUVIToolbarButton::IsEqualTo(const CZUVIToolbarButton& other) const
{
    return m_nID == other.m_nID;
}

CRect CZUVIToolbarButton::GetInvalidateRect() const
{
    return m_rect;
}

BOOL CZUVIToolbarButton::UsesExtraSize() const
{
    return m_bExtraSize;
}

BOOL CZUVIToolbarButton::CanBeDroppedOn(CWnd*)
{
    return TRUE;
}
BOOL CZUVIToolbarButton::OnClick(CWnd*, BOOL)
{
    return FALSE;
}
BOOL CZUVIToolbarButton::OnClickUp()
{
    return FALSE;
}
void CZUVIToolbarButton::OnPressCancelled() {}
void CZUVIToolbarButton::OnMove() {}
void CZUVIToolbarButton::OnResize(int) {}
HWND CZUVIToolbarButton::GetHwnd()
{
    return nullptr;
}
BOOL CZUVIToolbarButton::IsResizable() const
{
    return FALSE;
}
BOOL CZUVIToolbarButton::OnControlNotify(UINT)
{
    return FALSE;
}
void CZUVIToolbarButton::SyncWithCommandButtons() {}

void CZUVIToolbarButton::CopyFromCommandButton(const CRuntimeClass* pKind)
{
    CObList buttons;
    CZUVIToolBar::FindCommandButtons(m_nID, buttons);
    // Takes the first other button of the kind and stops. CObList does not delete its elements, so
    // the buttons found stay with their owners.
    for (POSITION pos = buttons.GetHeadPosition(); pos != nullptr;)
    {
        auto* pOther = static_cast<CZUVIToolbarButton*>(buttons.GetNext(pos));
        if (pOther != this && pOther->IsKindOf(pKind))
        {
            CopyFrom(*pOther);
            return;
        }
    }
}

BOOL CZUVIToolbarButton::IsDisabledNow() const
{
    // While customizing, the disabled bit is ignored and only storability counts.
    return CZUVIToolBar::IsCustomizeMode() ? !CanBeStored() : (m_nStyle & StateDisabled) != 0;
}
HBRUSH CZUVIToolbarButton::OnCtlColor(CDC*, UINT)
{
    return nullptr;
}
void CZUVIToolbarButton::OnDblClk(CWnd*) {}
BOOL CZUVIToolbarButton::CanBeDragged() const
{
    return TRUE;
}
BOOL CZUVIToolbarButton::DrawsThemeBorder() const
{
    return TRUE;
}
void CZUVIToolbarButton::OnCancelMode() {}
void CZUVIToolbarButton::OnFontChanged() {}
BOOL CZUVIToolbarButton::DropDownNow(CWnd*)
{
    return FALSE;
}
BOOL CZUVIToolbarButton::OnCustomizeMenu(CMenu*)
{
    return FALSE;
}
BOOL CZUVIToolbarButton::IsMenuOpen() const
{
    return FALSE;
}
BOOL CZUVIToolbarButton::OnBeforeDrag() const
{
    return TRUE;
}
BOOL CZUVIToolbarButton::OnBeforeDrop(CWnd*)
{
    return TRUE;
}
void CZUVIToolbarButton::OnInsertedByDrop() {}
void CZUVIToolbarButton::OnShow(BOOL) {}
BOOL CZUVIToolbarButton::DefaultFalseQuery(LPARAM)
{
    return FALSE;
}
BOOL CZUVIToolbarButton::SetupToolTip(CWnd*, int, CZUVIToolTipCtrl*, CString&)
{
    return FALSE;
}
BOOL CZUVIToolbarButton::KeepsTextColor() const
{
    return FALSE;
}
BOOL CZUVIToolbarButton::IsExplorerNavigation() const
{
    return FALSE;
}
BOOL CZUVIToolbarButton::IsExplorerCompact() const
{
    return FALSE;
}
BOOL CZUVIToolbarButton::HasOnlyListedItems() const
{
    return FALSE;
}
void CZUVIToolbarButton::OnSetRadio() {}
