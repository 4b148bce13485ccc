#pragma once
// The colour-theme operations every gauge part shares: the part's present colours, the index of
// its current theme and one colour record per theme, kept in step with the owning gauge.

#include "uilib/visual/gauges/base/ZUVIGaugeColors.h"

template <class TColors>
class CZUVIGaugeThemedPart
{
public:
    virtual ~CZUVIGaugeThemedPart() = default;

    virtual BOOL SetColorTheme(int index)
    {
        return m_themes.Select(index, m_nCurrentTheme, m_colors, IsPartEditMode());
    }
    virtual int AddColorTheme(int index) { return m_themes.Add(index, m_colors); }
    virtual BOOL RemoveColorTheme(int index) { return m_themes.Remove(index, m_nCurrentTheme); }
    virtual void UpdateColorTheme() { m_themes.Update(m_nCurrentTheme, m_colors); }
    virtual void SetColorThemeCount(int count)
    {
        if (!m_themes.Resize(count, m_colors))
            return;
        int ownerTheme = -1;
        if (GetOwnerColorTheme(ownerTheme))
            m_nCurrentTheme = ownerTheme;
    }

    const TColors& GetColors() const { return m_colors; }
    TColors& GetColors() { return m_colors; }
    int GetCurrentTheme() const { return m_nCurrentTheme; }
    const CZUVIGaugeThemeList<TColors>& GetThemes() const { return m_themes; }
    // The themes replaced; none is current until the owner selects one.
    void SetColorThemes(const std::vector<TColors>& themes)
    {
        m_themes.Assign(themes);
        m_nCurrentTheme = -1;
    }

protected:
    // Whether the owning gauge is being designed; FALSE without one.
    virtual BOOL IsPartEditMode() const = 0;
    // The owning gauge's current theme index; FALSE without a gauge.
    virtual BOOL GetOwnerColorTheme(int& index) const = 0;

    void CopyThemesFrom(const CZUVIGaugeThemedPart& src)
    {
        m_colors = src.m_colors;
        m_nCurrentTheme = src.m_nCurrentTheme;
        m_themes = src.m_themes;
    }

    TColors m_colors;
    int m_nCurrentTheme = -1;
    CZUVIGaugeThemeList<TColors> m_themes;
};
