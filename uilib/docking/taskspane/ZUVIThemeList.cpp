/*
 * Turns the group mask into a flat list of theme ids. Fill empties the list, then walks the table
 * and hands each selected range to AddRange, which a derived class can override. The table's
 * order, not the order of the bits, decides the order of the ids.
 */
#include "uilib/docking/taskspane/ZUVIThemeList.h"

#include "uilib/core/application/ZUVIWinApp.h"

namespace theme_list
{
struct GroupRange
{
    WORD wGroup;
    // Both ends belong to the range.
    int nFirst;
    int nLast;
};

// The Office 2016 group comes before the VS2013 one. The VS2012 palettes belong to no group.
constexpr GroupRange kGroups[] = {
    {CZUVIThemeList::GroupWindowsNative, 0, 0}, {CZUVIThemeList::GroupOffice2000, 1, 1},
    {CZUVIThemeList::GroupOfficeXP, 2, 2},      {CZUVIThemeList::GroupOffice2003, 3, 3},
    {CZUVIThemeList::GroupVS2005, 4, 4},        {CZUVIThemeList::GroupOffice2007, 5, 8},
    {CZUVIThemeList::GroupCarbon, 9, 9},        {CZUVIThemeList::GroupVS2008, 10, 10},
    {CZUVIThemeList::GroupVS2010, 11, 11},      {CZUVIThemeList::GroupScenic, 12, 12},
    {CZUVIThemeList::GroupOffice2010, 13, 15},  {CZUVIThemeList::GroupOffice2013, 19, 21},
    {CZUVIThemeList::GroupOffice2016, 25, 28},  {CZUVIThemeList::GroupVS2013, 22, 24},
    {CZUVIThemeList::GroupVS2019, 29, 31},      {CZUVIThemeList::GroupOffice2019, 32, 35},
};
}  // namespace theme_list

BOOL CZUVIThemeList::AddRange(int nFirst, int nLast)
{
    if (nFirst < 0 || nFirst > nLast || nLast > CZUVIWinApp::LastVisualTheme)
        return FALSE;
    for (int nTheme = nFirst; nTheme <= nLast; ++nTheme)
        m_themes.push_back(nTheme);
    return TRUE;
}

void CZUVIThemeList::Fill()
{
    Clear();
    if (CZUVIWinApp* pApp = ZUVIGetWinApp())
        pApp->LoadDefaultVisualThemeNames();
    for (const theme_list::GroupRange& group : theme_list::kGroups)
    {
        // A refused range ends the fill and keeps the ids added so far. A mask of 0x2400 selects
        // 13 to 15, then 25 to 28.
        if ((m_wGroupMask & group.wGroup) != 0 && !AddRange(group.nFirst, group.nLast))
            return;
    }
}
