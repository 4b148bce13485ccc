// Tasks pane: the settings kept in the registry value "Settings" under "%sZUVITasksPane-%d": the
// docking pane's record, nine layout metrics, the active page, the page names and the caption.

#include "uilib/docking/taskspane/ZUVITasksPane.h"

#include "platform/mfc/MfcArchive.h"
#include "uilib/core/globals/ZUVILibraryNames.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/core/application/ZUVIRegistrySectionPath.h"
#include "uilib/core/application/ZUVIWorkspace.h"

#include <array>

namespace tasks_pane_state
{
constexpr LPCTSTR kKeyPrefix = L"ZUVITasksPane";
constexpr LPCTSTR kSettingsValue = L"Settings";
constexpr int kMetricsVersion = 0x60210;
constexpr int kCaptionVersion = 0x60500;
constexpr int kExcludedVersion = 0x70000;
constexpr UINT kFileGrowth = 1024;

// What one archive holds after the docking pane's record; read whole before anything is applied.
struct Settings
{
    // Slot i belongs to the member at place i of the metrics table in Serialize, so both must keep
    // the same order and length.
    std::array<int, 9> metrics{};
    int nActivePage = 0;
    CStringArray pageNames;
    // Covers nActivePage and pageNames too, as they are read under the same version check.
    BOOL bHasMetrics = FALSE;
    BOOL bHasCaption = FALSE;
    CString strCaption;
};

// Without a workspace the answer is FALSE. Data version 0x70000 is refused although it lies above
// both thresholds; 0x70001 passes again.
BOOL WorkspaceVersionAtLeast(int nVersion)
{
    const CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace == nullptr)
        return FALSE;
    const int nSaved = pWorkspace->GetDataVersion();
    return nSaved >= nVersion && nSaved != kExcludedVersion;
}

// Reads in the order in which Serialize stores. Version 0x60300, for example, yields metrics, page
// and names but no caption, as it lies between 0x60210 and 0x60500; the flags tell the caller
// which parts to apply.
void ReadSettings(CArchive& ar, Settings& settings)
{
    if (WorkspaceVersionAtLeast(kMetricsVersion))
    {
        // A metric is -1 (the theme's) or a distance within a window; anything else is damage.
        for (int& nMetric : settings.metrics)
        {
            ar >> nMetric;
            if (nMetric < -1 || nMetric > CZUVIBaseControlBar::kStoredCoordinateLimit)
                AfxThrowArchiveException(CArchiveException::badIndex);
        }
        // Not range-checked here because the page count is known to the pane; Serialize replaces
        // an index that does not fit.
        ar >> settings.nActivePage;
        settings.pageNames.Serialize(ar);
        settings.bHasMetrics = TRUE;
    }
    if (WorkspaceVersionAtLeast(kCaptionVersion))
    {
        ar >> settings.strCaption;
        settings.bHasCaption = TRUE;
    }
}

// Reads the archive as the pane would, into scratch objects: an exception means a damaged archive.
BOOL IsReadable(CArchive& ar)
{
    CZUVIDockingControlBar probe;
    // The qualified call takes the same base record off the archive as the pane's Serialize does,
    // so ReadSettings starts at the right position.
    probe.CZUVIDockingControlBar::Serialize(ar);
    Settings settings;
    ReadSettings(ar, settings);
    return TRUE;
}
}  // namespace tasks_pane_state

CString CZUVITasksPane::StateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const
{
    const CString section = BuildRegistrySectionPath(ZUVITasksPanesSection, lpszProfileName);
    return BarStateKey(section, tasks_pane_state::kKeyPrefix, nIndex, uiID);
}

void CZUVITasksPane::Serialize(CArchive& ar)
{
    CZUVIDockingControlBar::Serialize(ar);
    // The order of this table is the stored format: moving an entry would load saved values into
    // the wrong members.
    int* metrics[] = {&m_nVertMargin,
                      &m_nHorzMargin,
                      &m_nGroupVertOffset,
                      &m_nGroupCaptionHeight,
                      &m_nGroupCaptionHorzOffset,
                      &m_nGroupCaptionVertOffset,
                      &m_nTasksHorzOffset,
                      &m_nTasksIconHorzOffset,
                      &m_nTaskSpacing};
    if (ar.IsStoring())
    {
        for (const int* pMetric : metrics)
            ar << *pMetric;
        ar << GetActivePageIndex();
        CStringArray names;
        for (const CZUVITasksPanePage* pPage : m_lstPages)
            names.Add(pPage->m_strName);
        names.Serialize(ar);
        ar << m_strCaption;
        return;
    }

    tasks_pane_state::Settings settings;
    tasks_pane_state::ReadSettings(ar, settings);
    if (settings.bHasMetrics)
    {
        for (size_t i = 0; i < settings.metrics.size(); ++i)
            *metrics[i] = settings.metrics[i];
        // An index that no longer fits falls back to the first page: 5 saved with 3 pages now
        // gives 0.
        const int nPage =
            settings.nActivePage >= 0 && settings.nActivePage < GetPagesCount() ? settings.nActivePage : 0;
        // Names are matched by position, so with a different page count they cannot be assigned
        // and the current names stay.
        if (settings.pageNames.GetSize() == GetPagesCount())
            for (int i = 0; i < GetPagesCount(); ++i)
                m_lstPages[size_t(i)]->m_strName = settings.pageNames[i];
        // Activation follows the metrics and names, and the layout comes last, so it is computed
        // from the restored values and a scroll position of zero.
        SetActivePage(nPage);
        m_nScrollPos = 0;
        RecalcPaneLayout(FALSE, FALSE);
    }
    if (settings.bHasCaption)
    {
        m_strCaption = settings.strCaption;
        UpdateCaption();
    }
}

// Reads the value twice: the first pass touches scratch objects only, the second lets Serialize
// change the pane. If the key is missing or the first pass fails, it returns FALSE without calling
// the base class.
BOOL CZUVITasksPane::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
        // The value comes from outside: a damaged archive is refused whole and the pane stays as it is.
        if (!registry.OpenKey(StateKey(lpszProfileName, nIndex, uiID)) ||
            !registry.ReadArchived(tasks_pane_state::kSettingsValue,
                                   [](CArchive& ar, UINT) { return tasks_pane_state::IsReadable(ar); }))
            return FALSE;
        registry.ReadArchived(tasks_pane_state::kSettingsValue,
                              [this](CArchive& ar, UINT)
                              {
                                  Serialize(ar);
                                  return TRUE;
                              });
    }
    return CZUVIControlBar::LoadState(lpszProfileName, nIndex, uiID);
}

// The inner block ends the provider's lifetime before the base class saves its own state. If the
// key cannot be created the settings are skipped; the result is the base class's either way.
BOOL CZUVITasksPane::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID)
{
    {
        CZUVIRegistryProvider provider;
        CZUVIRegistry& registry = provider.GetRegistry(FALSE, FALSE);
        if (registry.CreateKey(StateKey(lpszProfileName, nIndex, uiID)))
            registry.WriteArchived(tasks_pane_state::kSettingsValue, tasks_pane_state::kFileGrowth,
                                   [this](CArchive& ar) { Serialize(ar); });
    }
    return CZUVIControlBar::SaveState(lpszProfileName, nIndex, uiID);
}
