// The owner's window placement in the registry: written when the window goes away, read back on its
// first show. What is read comes from outside the program, so a rectangle is used only when it is
// sane and lies on some monitor.

#include "uilib/controls/dialogs/ZUVIDlgImpl.h"

#include "uilib/controls/dialogs/ZUVIDialog.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/application/ZUVIWorkspace.h"

namespace
{
// Stores a top-level window's rectangle, flags and show command under a section named after its
// dialog template or class, and applies them to a later window. SaveState and LoadState build the
// section in the same way, so they must be given the same profile. m_bPlacementRestored ties them
// together: a successful restore blocks further loads until SaveState clears it. Child windows are
// left out on both sides.
constexpr LPCTSTR kPlacementRectValue = L"WindowRect";
constexpr LPCTSTR kPlacementFlagsValue = L"Flags";
constexpr LPCTSTR kPlacementShowCmdValue = L"ShowCmd";
// No real window is larger than this in either direction (virtual screens included).
constexpr int kMaxPlacementExtent = 32767;

// The work area's offset inside its monitor; the system work area without monitor information.
CPoint DlgStateWorkAreaOffset(HMONITOR hMonitor)
{
    MONITORINFO info{sizeof info};
    // With a 40 pixel taskbar along the top of the monitor the offset is (0,40). With the taskbar
    // at the bottom it is (0,0).
    if (hMonitor != nullptr && ::GetMonitorInfoW(hMonitor, &info))
        return CPoint(std::abs(info.rcWork.left - info.rcMonitor.left), std::abs(info.rcWork.top - info.rcMonitor.top));
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return CPoint(work.left, work.top);
}

// Accepts only a binary value of exactly four LONGs, 16 bytes. A longer value fails the query, a
// shorter one fails the size test, and rect is then unchanged.
BOOL DlgStateReadRect(CZUVIRegistry& registry, CRect& rect)
{
    LONG values[4] = {};
    DWORD type = REG_NONE;
    DWORD size = sizeof values;
    const LONG result = ::RegQueryValueExW(registry.GetCurrentKey(), kPlacementRectValue, nullptr, &type,
                                           reinterpret_cast<BYTE*>(values), &size);
    if (result != ERROR_SUCCESS || type != REG_BINARY || size != sizeof values)
        return FALSE;
    rect.SetRect(values[0], values[1], values[2], values[3]);
    return TRUE;
}
}  // namespace

// Returns FALSE when no distinctive name can be found, and the placement is then neither saved nor
// loaded. A dialog with the numeric template 130 gets a section ending in "ZUVIDialog-130".
BOOL CZUVIDlgImpl::GetRegistrySection(LPCTSTR lpszProfile, CString& section)
{
    CString name;
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, &m_owner))
    {
        if (pDialog->m_lpszTemplateName == nullptr)
            return FALSE;
        // A numeric template id is stored in the pointer itself, so it must not be read as a
        // string.
        if (IS_INTRESOURCE(pDialog->m_lpszTemplateName))
            name.Format(L"%d", int(reinterpret_cast<UINT_PTR>(pDialog->m_lpszTemplateName)));
        else
            name = pDialog->m_lpszTemplateName;
    }
    else
    {
        name = m_owner.GetRuntimeClass()->m_lpszClassName;
        // The library's own class names would make unrelated windows share one section.
        if (name.IsEmpty() || name.CompareNoCase(L"CZUVIDialog") == 0 || name.CompareNoCase(L"CZUVIPropertySheet") == 0)
            return FALSE;
    }
    CString prefix;
    if (CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace())
        prefix = BuildRegistrySectionPath(pWorkspace->GetBaseSection(), lpszProfile);
    section.Format(L"%sZUVIDialog-%s", LPCTSTR(prefix), LPCTSTR(name));
    return TRUE;
}

CRect CZUVIDlgImpl::SavedRectFromPlacement(const WINDOWPLACEMENT& placement) const
{
    // The placement's normal position is in work-area coordinates; the saved one is on the screen.
    CRect rect = placement.rcNormalPosition;
    // With a work area 40 pixels below the monitor's top, (100,100)-(500,400) is saved as
    // (100,140)-(500,440).
    rect.OffsetRect(DlgStateWorkAreaOffset(::MonitorFromWindow(m_owner.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST)));
    return rect;
}

// An explicit profile in m_strProfile is used as the section as it stands, and only without one is
// a section built from lpszProfile.
BOOL CZUVIDlgImpl::SaveState(LPCTSTR lpszProfile)
{
    if (!m_bSaveState || !HasOwnerWindow() || (m_owner.GetStyle() & WS_CHILD) != 0)
        return FALSE;
    CString section = m_strProfile;
    if (section.IsEmpty() && !GetRegistrySection(lpszProfile, section))
        return FALSE;
    WINDOWPLACEMENT placement{sizeof placement};
    if (!m_owner.GetWindowPlacement(&placement))
        return FALSE;
    // Lets the next window made with this object load its placement again.
    m_bPlacementRestored = FALSE;
    const CRect rect = SavedRectFromPlacement(placement);
    const LONG values[4] = {rect.left, rect.top, rect.right, rect.bottom};

    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    // Writing stops at the first failure, so values written before it remain although the result
    // is FALSE.
    return registry.CreateKey(section) &&
           registry.WriteBinary(kPlacementRectValue, reinterpret_cast<const BYTE*>(values), sizeof values) &&
           registry.WriteDWord(kPlacementFlagsValue, placement.flags) &&
           registry.WriteDWord(kPlacementShowCmdValue, placement.showCmd);
}

// Sizes are checked first, then the rectangle must overlap the work area of the monitor nearest
// its top left corner. With a single monitor 1920 wide, (2000,100)-(2400,400) is refused. A
// partial overlap is enough.
BOOL CZUVIDlgImpl::IsAcceptablePlacementRect(const CRect& rect) const
{
    if (rect.Width() <= 0 || rect.Height() <= 0 || rect.Width() > kMaxPlacementExtent ||
        rect.Height() > kMaxPlacementExtent)
        return FALSE;
    MONITORINFO info{sizeof info};
    CRect work;
    if (::GetMonitorInfoW(::MonitorFromPoint(rect.TopLeft(), MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    CRect overlap;
    return overlap.IntersectRect(work, rect);
}

// Returns TRUE once all the values have been read, even if the rectangle was refused. Whether the
// placement was applied is kept in m_bPlacementRestored.
BOOL CZUVIDlgImpl::LoadState(LPCTSTR lpszProfile)
{
    if (!m_bSaveState || m_bPlacementRestored || !HasOwnerWindow() || (m_owner.GetStyle() & WS_CHILD) != 0)
        return FALSE;
    CString section = m_strProfile;
    if (section.IsEmpty() && !GetRegistrySection(lpszProfile, section))
        return FALSE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    CRect rect;
    DWORD flags = 0;
    DWORD showCmd = SW_SHOWNORMAL;
    if (!registry.OpenKey(section) || !DlgStateReadRect(registry, rect) ||
        !registry.ReadDWord(kPlacementFlagsValue, flags) || !registry.ReadDWord(kPlacementShowCmdValue, showCmd))
        return FALSE;

    WINDOWPLACEMENT placement{sizeof placement};
    // The current placement is the starting point, so a refused rectangle leaves the window's own
    // position in force.
    m_owner.GetWindowPlacement(&placement);
    if (IsAcceptablePlacementRect(rect))
        placement.rcNormalPosition = rect;
    // A saved minimised or hidden state would bring the window back out of the user's reach (a
    // modal dialog then blocks its owner unseen); anything but maximised opens normal.
    placement.showCmd = showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    // A dialog applies the placement through its own method, other owners through
    // ApplyWindowPlacement.
    if (auto* pDialog = DYNAMIC_DOWNCAST(CZUVIDialog, &m_owner))
        m_bPlacementRestored = pDialog->RestoreWindowPlacement(placement);
    else
        m_bPlacementRestored = ApplyWindowPlacement(placement);
    return TRUE;
}

BOOL CZUVIDlgImpl::ApplyWindowPlacement(const WINDOWPLACEMENT& placement)
{
    if (m_bPlacementRestored)
        return TRUE;
    if (!HasOwnerWindow())
        return FALSE;
    // Maximising needs the full placement, which also carries the normal rectangle to return to.
    if (placement.showCmd != SW_SHOWNORMAL)
    {
        m_owner.SetWindowPlacement(&placement);
        return TRUE;
    }
    const CRect& rect = placement.rcNormalPosition;
    // A normal window is only moved: a saved (200,150)-(800,600) puts its corner at (200,150) and
    // its current size stays.
    m_owner.SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
