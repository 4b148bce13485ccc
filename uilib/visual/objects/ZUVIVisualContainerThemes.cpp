// The container's colour themes: the master list that its objects follow by index.
#include "uilib/visual/objects/ZUVIVisualContainer.h"

// The bars' colours are read from the horizontal bar alone, which stands for both because
// ApplyColorTheme gives the two bars the same set.
void CZUVIVisualContainer::StoreColorTheme(CZUVIVisualContainerColorTheme& theme) const
{
    theme.m_brOutline = m_brOutline;
    theme.m_brFill = m_brFill;
    theme.m_ScrollBarColors = m_ScrollBarHorz.GetColorTheme();
}

void CZUVIVisualContainer::ApplyColorTheme(const CZUVIVisualContainerColorTheme& theme)
{
    m_brOutline = theme.m_brOutline;
    m_brFill = theme.m_brFill;
    for (CZUVIVisualScrollBar* pBar : {&m_ScrollBarVert, &m_ScrollBarHorz})
    {
        // A copy is changed, as the theme is const. Emptying the hover brush makes
        // DeriveButtonStates work it out from the button colour, so a hover colour stored in the
        // theme is not used here, while a pressed brush that is set stays.
        CZUVIVisualScrollBarColorTheme colors = theme.m_ScrollBarColors;
        colors.m_brButtonHot.Empty();
        colors.DeriveButtonStates();
        pBar->SetColorTheme(colors);
    }
}

BOOL CZUVIVisualContainer::SetColorTheme(int index, BOOL bRedraw)
{
    if (index < 0 || index >= GetColorThemeCount())
        return FALSE;
    if (index != m_nColorTheme)
    {
        // In edit mode the look may differ from the stored theme, so it is saved before the new
        // theme overwrites it. The index is checked because SetColorThemes leaves it at -1.
        if (m_bIsEditMode && m_nColorTheme >= 0 && m_nColorTheme < GetColorThemeCount())
            StoreColorTheme(m_arColorThemes[m_nColorTheme]);
        ApplyColorTheme(m_arColorThemes[index]);
        m_nColorTheme = index;
        // The objects switch without repainting, as the container repaints once below.
        for (int i = 0; i < GetCount(); ++i)
            m_arObjects[i]->SetColorTheme(index, FALSE);
    }
    SetDirtyAll(TRUE);
    if (bRedraw)
    {
        Redraw();
        m_ScrollBarVert.Redraw();
        m_ScrollBarHorz.Redraw();
    }
    return TRUE;
}

BOOL CZUVIVisualContainer::SetColorThemeByName(LPCTSTR name, BOOL bRedraw)
{
    for (int i = 0; i < int(m_arColorThemeNames.GetSize()); ++i)
    {
        if (m_arColorThemeNames[i].CompareNoCase(name != nullptr ? name : L"") == 0)
            return SetColorTheme(i, bRedraw);
    }
    return FALSE;
}

int CZUVIVisualContainer::AddColorTheme(int sourceIndex, LPCTSTR name)
{
    if (m_arColorThemes.IsEmpty())
    {
        CZUVIVisualContainerColorTheme current;
        StoreColorTheme(current);
        m_arColorThemes.Add(current);
        m_arColorThemeNames.Add(L"Default");
    }
    if (sourceIndex < 0 || sourceIndex >= GetColorThemeCount())
        sourceIndex = 0;
    // Taken by value first: Add may move the array's storage, and a reference into it would then
    // dangle.
    const CZUVIVisualContainerColorTheme copy = m_arColorThemes[sourceIndex];
    m_arColorThemes.Add(copy);
    CString themeName = name != nullptr ? name : L"";
    // The number is the count after the add: on an empty list the current look is stored as
    // Default, and its copy becomes Theme 2.
    if (themeName.IsEmpty())
        themeName.Format(L"Theme %d", GetColorThemeCount());
    m_arColorThemeNames.Add(themeName);
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->AddColorTheme(sourceIndex);
    return GetColorThemeCount() - 1;
}

BOOL CZUVIVisualContainer::RemoveColorTheme(int index)
{
    if (index < 0 || index >= GetColorThemeCount() || index == m_nColorTheme)
        return FALSE;
    // The same theme stays current while its index moves down: with theme 3 current, removing
    // theme 1 makes it 2.
    if (index < m_nColorTheme)
        --m_nColorTheme;
    m_arColorThemes.RemoveAt(index);
    if (index < m_arColorThemeNames.GetSize())
        m_arColorThemeNames.RemoveAt(index);
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->RemoveColorTheme(index);
    return TRUE;
}

void CZUVIVisualContainer::UpdateColorTheme()
{
    if (m_nColorTheme >= 0 && m_nColorTheme < GetColorThemeCount())
        StoreColorTheme(m_arColorThemes[m_nColorTheme]);
    for (int i = 0; i < GetCount(); ++i)
        m_arObjects[i]->UpdateColorTheme();
}

CString CZUVIVisualContainer::GetColorThemeName(int index) const
{
    return index >= 0 && index < m_arColorThemeNames.GetSize() ? m_arColorThemeNames[index] : CString();
}

void CZUVIVisualContainer::SetColorThemes(
    const CArray<CZUVIVisualContainerColorTheme, const CZUVIVisualContainerColorTheme&>& themes,
    const CStringArray& names)
{
    m_arColorThemes.RemoveAll();
    m_arColorThemeNames.RemoveAll();
    for (INT_PTR i = 0; i < themes.GetSize(); ++i)
    {
        m_arColorThemes.Add(themes[i]);
        m_arColorThemeNames.Add(i < names.GetSize() ? names[i] : CString());
    }
    // No theme is current until SetColorTheme is called. Otherwise choosing the old index again
    // would skip applying the new colours, and edit mode could store the old look over a new
    // theme.
    m_nColorTheme = -1;
}
