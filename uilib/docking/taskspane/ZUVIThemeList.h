#pragma once
// The theme ids that theme menus offer, chosen by theme group: each bit of the group mask stands for
// one look or one family of colour schemes.

#include "platform/mfc/Mfc.h"

#include <vector>

class CZUVIThemeList
{
public:
    // Group bits, in the order the list is filled.
    static constexpr WORD GroupWindowsNative = 0x1;
    static constexpr WORD GroupOffice2000 = 0x2;
    static constexpr WORD GroupOfficeXP = 0x4;
    static constexpr WORD GroupOffice2003 = 0x8;
    static constexpr WORD GroupVS2005 = 0x10;
    static constexpr WORD GroupOffice2007 = 0x20;
    static constexpr WORD GroupCarbon = 0x40;
    static constexpr WORD GroupVS2008 = 0x80;
    static constexpr WORD GroupVS2010 = 0x100;
    static constexpr WORD GroupScenic = 0x200;
    static constexpr WORD GroupOffice2010 = 0x400;
    static constexpr WORD GroupOffice2013 = 0x800;
    static constexpr WORD GroupVS2013 = 0x1000;
    static constexpr WORD GroupOffice2016 = 0x2000;
    static constexpr WORD GroupVS2019 = 0x4000;
    static constexpr WORD GroupOffice2019 = 0x8000;

    CZUVIThemeList() = default;
    virtual ~CZUVIThemeList() = default;

    void Clear() { m_themes.clear(); }
    // FALSE for a range that holds no theme id.
    virtual BOOL AddRange(int nFirst, int nLast);
    // The themes of every group in the mask; a library application loads its theme names first.
    void Fill();

    const std::vector<int>& GetThemes() const { return m_themes; }

    WORD m_wGroupMask = 0xFFFF;

protected:
    std::vector<int> m_themes;
};
