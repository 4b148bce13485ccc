#pragma once
// Toolbar combo buttons for choosing a font and its size. The installed fonts are read once per
// process from the screen and the default printer into a list that every font combo button shares;
// the list goes when its last user does.

#include "uilib/bars/buttons/ZUVIToolbarComboBoxButton.h"

#include <memory>
#include <vector>

class CZUVIFontDesc;

class CZUVIToolbarFontCombo : public CZUVIToolbarComboBoxButton
{
    DECLARE_SERIAL(CZUVIToolbarFontCombo)

public:
    using FontList = std::vector<std::unique_ptr<CZUVIFontDesc>>;

    CZUVIToolbarFontCombo();
    // Lists the fonts whose type (DEVICE_, RASTER_, TRUETYPE_FONTTYPE bits) is in nFontType, of the
    // character set, and, with a filter, whose pitch and family share a bit with it.
    CZUVIToolbarFontCombo(UINT uiID, int iImage, int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                          BYTE nCharSet = DEFAULT_CHARSET, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0,
                          BYTE nPitchAndFamily = 0);
    // Works on the caller's list, which it fills anew, and leaves the shared one alone.
    CZUVIToolbarFontCombo(FontList* pLstFontsExternal, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily);
    ~CZUVIToolbarFontCombo() override;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CZUVIToolbarButton& src) override;
    CZUVIComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;

    const CZUVIFontDesc* GetFontDesc(int iIndex = -1) const
    {
        return reinterpret_cast<const CZUVIFontDesc*>(GetItemData(iIndex));
    }
    // The number of buttons sharing the process-wide list.
    static int GetSharedListUsers() { return s_nCount; }

    // One enumerated font, with its type bits and outline kinds (CZUVIFontDesc), into the list in
    // name and script order: 1 when added, 0 when the font is left out.
    virtual int AddFont(const LOGFONT* pLogFont, int nType, const CString& strScript);

protected:
    // Screen fonts that carry outline kinds count as TrueType; printer fonts keep the reported type.
    static int CALLBACK OnEnumScreenFont(const LOGFONT* pLogFont, const TEXTMETRIC* pMetric, DWORD dwType,
                                         LPARAM lParam);
    static int CALLBACK OnEnumPrinterFont(const LOGFONT* pLogFont, const TEXTMETRIC* pMetric, DWORD dwType,
                                          LPARAM lParam);

    FontList& Fonts() const;
    void RebuildFontList();
    void FillItems();
    int CountFontsNamed(const CString& strName) const;
    void ReleaseFontList();

    int m_nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE;
    BYTE m_nCharSet = DEFAULT_CHARSET;
    BYTE m_nPitchAndFamily = 0;
    FontList* m_pLstFontsExternal = nullptr;

    static FontList s_lstFonts;
    static int s_nCount;
};

// The companion button for font sizes; its list is filled by its user.
class CZUVIToolbarFontSizeCombo : public CZUVIToolbarComboBoxButton
{
    DECLARE_SERIAL(CZUVIToolbarFontSizeCombo)

public:
    CZUVIToolbarFontSizeCombo() = default;
    CZUVIToolbarFontSizeCombo(UINT uiID, int iImage, DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0)
        : CZUVIToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth)
    {
    }
};
