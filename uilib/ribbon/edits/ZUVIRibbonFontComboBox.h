#pragma once
// The font combo boxes of the ribbon: one lists the installed fonts (one description per font as the
// item's data), the other the standard point sizes in numeric order.

#include "uilib/ribbon/edits/ZUVIRibbonComboBox.h"

#include <memory>
#include <vector>

// One installed font.
class CZUVIFontDesc : public CObject
{
public:
    // Outline kinds, from the enumeration's flags.
    static constexpr int PostScriptOpenType = 0x10000;
    static constexpr int TrueTypeOpenType = 0x20000;
    static constexpr int Type1 = 0x40000;

    CZUVIFontDesc(LPCTSTR lpszName, LPCTSTR lpszScript, BYTE nCharSet, BYTE nPitchAndFamily, int nType, int nFlags);

    CString GetFullName() const;
    // The glyph of the font's kind; -1 for a font that is neither a device nor a TrueType font.
    int GetImageIndex() const;
    // The given font turned to this face, four units taller, in the face's own character set unless
    // that is the default one. FALSE for a symbol font, whose glyphs would not spell its name.
    BOOL CreateFaceFont(CFont& font, const LOGFONT& lfBase) const;

    const CString m_strName;
    const CString m_strScript;
    const BYTE m_nCharSet;
    const BYTE m_nPitchAndFamily;
    const int m_nType;
    const int m_nFlags;
};

class CZUVIRibbonFontComboBox : public CZUVIRibbonComboBox
{
    DECLARE_DYNCREATE(CZUVIRibbonFontComboBox)
public:
    CZUVIRibbonFontComboBox();
    CZUVIRibbonFontComboBox(UINT nID, int nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE,
                            BYTE nCharSet = DEFAULT_CHARSET, BYTE nPitchAndFamily = DEFAULT_PITCH, int nWidth = 0);
    ~CZUVIRibbonFontComboBox() override;

    // Reads the fonts again when the filter changed or nothing has been read yet.
    void SetFontFilter(int nFontType, BYTE nCharSet, BYTE nPitchAndFamily);
    const CZUVIFontDesc* GetFontDesc(int nIndex = -1) const
    {
        return reinterpret_cast<const CZUVIFontDesc*>(GetItemData(nIndex));
    }
    // Every screen and printer font of the character set that passes the pitch-and-family filter,
    // one per face, sorted by name and script.
    static std::vector<std::unique_ptr<CZUVIFontDesc>> EnumerateFonts(BYTE nCharSet, BYTE nPitchAndFamily);

    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void DropDownList() override;
    void ClearData() override;
    BOOL OnDrawDropListItem(CDC* pDC, int nIndex, CRect rect, BOOL bHighlighted) override;
    CSize GetDropListItemSize(CDC* pDC, int nIndex, CSize sizeDefault) override;

    // Library-wide: font combo boxes, in the ribbon and in dialogs, draw the names in their own
    // typefaces (off by default).
    static BOOL m_bDrawUsingFont;

protected:
    void BuildFonts();
    void LoadGlyphs();

    CZUVIToolBarImages m_imagesGlyphs;

    int m_nFontType = DEVICE_FONTTYPE | RASTER_FONTTYPE | TRUETYPE_FONTTYPE;
    BYTE m_nCharSet = DEFAULT_CHARSET;
    BYTE m_nPitchAndFamily = DEFAULT_PITCH;
};

class CZUVIRibbonFontSizeComboBox : public CZUVIRibbonComboBox
{
    DECLARE_DYNCREATE(CZUVIRibbonFontSizeComboBox)
public:
    CZUVIRibbonFontSizeComboBox();
    CZUVIRibbonFontSizeComboBox(UINT nID, BOOL bHasEditBox = TRUE, int nWidth = -1);

    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    // Numeric order; an empty text compares equal.
    int CompareItems(const CString& strItem1, const CString& strItem2) const override;

protected:
    void BuildStandardSizes();

    BOOL m_bStandardSizesFilled = FALSE;
};
