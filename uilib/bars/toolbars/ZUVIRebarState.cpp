/*
 * Writes the band layout of rebar controls to the registry and puts it back on the same rebars
 * later. Each direction walks the frame's descendant windows, and a window that is not a
 * CZUVIReBar answers TRUE so that the walk goes on. Saving turns each live band into a fixed
 * 100-byte record plus an entry in a parallel list of child ids. Loading uses the ids to move the
 * live bands into the saved order and then applies the records, so the rebar must already hold its
 * bands by then.
 */
#include "uilib/bars/toolbars/ZUVIRebarState.h"

#include "platform/border/CallBorder.h"
#include "platform/mfc/MfcFrame.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/docking/panes/ZUVIReBar.h"

#include <commctrl.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
constexpr LPCTSTR kRebarBandsValue = L"RBI";
constexpr LPCTSTR kRebarIdsValue = L"IDs";
constexpr LPCTSTR kRebarLockedValue = L"Locked";
// Style, child, child size, size, id, ideal size and header size; the child itself is not kept.
constexpr UINT kRebarSavedMask = 0x0B71 & ~RBBIM_CHILD;

// A band record as the 32-bit program stores it: the platform's band record with its pointer and
// handle fields 32 bits wide, so that a value has the same bytes whichever build wrote it. Those
// fields are stored as 0 and never read.
struct StoredRebarBand
{
    UINT cbSize;
    UINT fMask;
    UINT fStyle;
    COLORREF clrFore;
    COLORREF clrBack;
    UINT lpText;
    UINT cch;
    int iImage;
    UINT hwndChild;
    UINT cxMinChild;
    UINT cyMinChild;
    UINT cx;
    UINT hbmBack;
    UINT wID;
    UINT cyChild;
    UINT cyMaxChild;
    UINT cyIntegral;
    UINT cxIdeal;
    UINT lParam;
    UINT cxHeader;
    RECT rcChevronLocation;
    UINT uChevronState;
};
// Twenty 4-byte fields make 80 bytes, the rectangle adds 16 and the chevron state 4. Loading steps
// through the saved value in strides of this size, so a changed layout could no longer read values
// written before.
static_assert(sizeof(StoredRebarBand) == 100, "the 32-bit platform's full band record");
constexpr UINT kRebarRecordSize = sizeof(StoredRebarBand);

CString RebarKey(LPCTSTR lpszSectionPath, const CZUVIReBar& rebar)
{
    CString key;
    key.Format(L"%sRUZRebar-%ld", lpszSectionPath, long(rebar.GetDlgCtrlID()));
    return key;
}

// Common controls before 6.1 know the band record without its chevron fields.
UINT RebarBandInfoSize()
{
    // This is the size of the live record, which is larger than 100 bytes in a 64-bit build, so it
    // must not be mixed up with the stored size.
    return ZUVIGlobalData.GetRebarBandInfoSize() < 100 ? UINT(REBARBANDINFOW_V6_SIZE) : UINT(sizeof(REBARBANDINFOW));
}

CZUVIReBar* RebarFromWindow(HWND hWnd)
{
    // Only windows attached to a lasting CWnd object are found, without making a temporary
    // wrapper, so a plain child window gives null here.
    return DYNAMIC_DOWNCAST(CZUVIReBar, CWnd::FromHandlePermanent(hWnd));
}

int RebarBandCount(CZUVIReBar& rebar)
{
    return int(rebar.SendMessage(RB_GETBANDCOUNT));
}

UINT RebarBandChildId(CZUVIReBar& rebar, int nBand)
{
    REBARBANDINFOW band{};
    band.cbSize = RebarBandInfoSize();
    band.fMask = RBBIM_CHILD;
    rebar.SendMessage(RB_GETBANDINFOW, WPARAM(nBand), LPARAM(&band));
    // A band without a child answers 0, the same id RebarSave writes for it.
    return band.hwndChild != nullptr ? UINT(::GetDlgCtrlID(band.hwndChild)) : 0;
}

// The fields a saved band keeps, the same in the live record and the fixed-layout saved one.
template <class From, class To>
void CopySavedBandFields(const From& from, To& to)
{
    to.fStyle = from.fStyle;
    to.clrFore = from.clrFore;
    to.clrBack = from.clrBack;
    to.iImage = from.iImage;
    to.cxMinChild = from.cxMinChild;
    to.cyMinChild = from.cyMinChild;
    to.cx = from.cx;
    to.wID = from.wID;
    to.cyChild = from.cyChild;
    to.cyMaxChild = from.cyMaxChild;
    to.cyIntegral = from.cyIntegral;
    to.cxIdeal = from.cxIdeal;
    to.cxHeader = from.cxHeader;
    to.rcChevronLocation = from.rcChevronLocation;
    to.uChevronState = from.uChevronState;
}

StoredRebarBand RebarStoredRecord(const REBARBANDINFOW& band)
{
    StoredRebarBand stored{};
    // A full live record is stored with size 100, a shorter one with 80, the offset of the chevron
    // rectangle. The record takes up 100 bytes either way.
    stored.cbSize =
        band.cbSize == sizeof(REBARBANDINFOW) ? kRebarRecordSize : UINT(offsetof(StoredRebarBand, rcChevronLocation));
    stored.fMask = band.fMask;
    CopySavedBandFields(band, stored);
    return stored;
}

// A saved record comes from the registry: only the saved fields are applied, never its pointers
// or handles, whatever mask it claims.
REBARBANDINFOW RebarSanitizedRecord(const BYTE* pRecord)
{
    StoredRebarBand stored{};
    // Copied out rather than cast, as a byte pointer promises no alignment. That 100 bytes can be
    // read here rests on the size check in RebarLoad.
    std::memcpy(&stored, pRecord, kRebarRecordSize);
    REBARBANDINFOW band{};
    band.cbSize = RebarBandInfoSize();
    // A record claiming the mask 0xFFFF is cut down to 0x0B61 here, which has no text, bitmap,
    // child or lParam bit.
    band.fMask = stored.fMask & kRebarSavedMask;
    CopySavedBandFields(stored, band);
    return band;
}

// Positions below nPosition have been dealt with by earlier calls, so the search starts at
// nPosition and a move leaves them alone. With live children 1, 2, 3 and saved ids 3, 1, 2, the
// first call moves index 2 to 0 and the next two find their band in place. An id that is not found
// changes nothing.
void RebarApplyBand(CZUVIReBar& rebar, int nPosition, const BYTE* pRecord, UINT uiChildId)
{
    const int nCount = RebarBandCount(rebar);
    int nFound = -1;
    for (int i = nPosition; i < nCount && nFound < 0; ++i)
    {
        if (RebarBandChildId(rebar, i) == uiChildId)
            nFound = i;
    }
    if (nFound < 0)
        return;
    const REBARBANDINFOW band = RebarSanitizedRecord(pRecord);
    if (auto* pPane = DYNAMIC_DOWNCAST(CZUVIBaseControlBar, rebar.GetDlgItem(int(uiChildId))))
    {
        if ((band.fStyle & RBBS_HIDDEN) == 0)
            pPane->SetRecentVisibleState(TRUE);
    }
    if (nFound != nPosition)
        rebar.SendMessage(RB_MOVEBAND, WPARAM(nFound), LPARAM(nPosition));
    // After the move the band sits at nPosition, so the record goes to that index and not to
    // nFound.
    rebar.SendMessage(RB_SETBANDINFOW, WPARAM(nPosition), LPARAM(&band));
}

BOOL RebarLoad(HWND hWnd, LPCTSTR lpszSectionPath)
{
    CZUVIReBar* pRebar = RebarFromWindow(hWnd);
    if (pRebar == nullptr)
        return TRUE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    if (!registry.OpenKey(RebarKey(lpszSectionPath, *pRebar)))
        return FALSE;
    BYTE* pBands = nullptr;
    BYTE* pIds = nullptr;
    UINT nBandBytes = 0;
    UINT nIdBytes = 0;
    const BOOL bBands = registry.ReadBinary(kRebarBandsValue, pBands, nBandBytes);
    // Each buffer gets its owner right after its read, so the returns below free both.
    const std::unique_ptr<BYTE[]> bands(pBands);
    const BOOL bIds = registry.ReadBinary(kRebarIdsValue, pIds, nIdBytes);
    const std::unique_ptr<BYTE[]> ids(pIds);
    const UINT nSaved = nIdBytes / sizeof(UINT);
    // All sizes must agree before a band is touched: 12 id bytes mean 3 bands and call for 300
    // record bytes and 3 live bands, while 13 id bytes fail the remainder test. On a mismatch the
    // rebar keeps its layout and locked state, and the walk goes on.
    if (!bBands || !bIds || nSaved == 0 || nIdBytes != nSaved * sizeof(UINT) ||
        nBandBytes != nSaved * kRebarRecordSize || int(nSaved) != RebarBandCount(*pRebar))
        return TRUE;
    for (UINT i = 0; i < nSaved; ++i)
    {
        UINT uiChildId = 0;
        std::memcpy(&uiChildId, ids.get() + i * sizeof(UINT), sizeof uiChildId);
        RebarApplyBand(*pRebar, int(i), bands.get() + i * kRebarRecordSize, uiChildId);
    }
    int nLocked = 0;
    if (registry.ReadInt(kRebarLockedValue, nLocked))
        pRebar->SetLocked(nLocked);
    return TRUE;
}

BOOL RebarSave(HWND hWnd, LPCTSTR lpszSectionPath)
{
    CZUVIReBar* pRebar = RebarFromWindow(hWnd);
    if (pRebar == nullptr)
        return TRUE;
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
    if (!registry.CreateKey(RebarKey(lpszSectionPath, *pRebar)))
        return FALSE;
    const int nCount = RebarBandCount(*pRebar);
    if (nCount <= 0)
        return TRUE;
    std::vector<BYTE> records(size_t(nCount) * kRebarRecordSize, 0);
    std::vector<UINT> ids(size_t(nCount), 0);
    for (int i = 0; i < nCount; ++i)
    {
        REBARBANDINFOW band{};
        band.cbSize = RebarBandInfoSize();
        // The child is asked for here although it is not saved, because its window handle is the
        // way to the child id. Its bit leaves the mask again before the record is stored.
        band.fMask = 0x0B71;
        pRebar->SendMessage(RB_GETBANDINFOW, WPARAM(i), LPARAM(&band));
        ids[size_t(i)] = band.hwndChild != nullptr ? UINT(::GetDlgCtrlID(band.hwndChild)) : 0;
        band.fMask &= ~UINT(RBBIM_CHILD);
        // A fixed band re-applies its width without the control's own border allowance.
        if (band.fStyle & RBBS_FIXEDSIZE)
            band.cxMinChild += 4;
        const StoredRebarBand stored = RebarStoredRecord(band);
        std::memcpy(records.data() + size_t(i) * kRebarRecordSize, &stored, kRebarRecordSize);
    }
    // Three bands give 300 record bytes and 12 id bytes, the relation RebarLoad checks.
    registry.WriteBinary(kRebarBandsValue, records.data(), UINT(records.size()));
    registry.WriteBinary(kRebarIdsValue, reinterpret_cast<const BYTE*>(ids.data()), UINT(ids.size() * sizeof(UINT)));
    registry.WriteInt(kRebarLockedValue, pRebar->IsLocked());
    return TRUE;
}
}  // namespace

BOOL CALLBACK LoadRebarState(HWND hWnd, LPARAM lParam)
{
    // The path travels as a bare pointer. EnumChildWindows returns only after the last callback,
    // so the caller's string has to live no longer than that call.
    return CallBorder(FALSE, [&] { return RebarLoad(hWnd, reinterpret_cast<LPCTSTR>(lParam)); });
}

BOOL CALLBACK SaveRebarState(HWND hWnd, LPARAM lParam)
{
    return CallBorder(FALSE, [&] { return RebarSave(hWnd, reinterpret_cast<LPCTSTR>(lParam)); });
}

void LoadAllRebarStates(LPCTSTR lpszSectionPath, CFrameWnd* pFrame)
{
    // The handle test matters: given a null parent, EnumChildWindows would walk the top-level
    // windows instead.
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
        ::EnumChildWindows(pFrame->GetSafeHwnd(), LoadRebarState, reinterpret_cast<LPARAM>(lpszSectionPath));
}

void SaveAllRebarStates(LPCTSTR lpszSectionPath, CFrameWnd* pFrame)
{
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
        ::EnumChildWindows(pFrame->GetSafeHwnd(), SaveRebarState, reinterpret_cast<LPARAM>(lpszSectionPath));
}
