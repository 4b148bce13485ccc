#pragma once
// Element records of the window-hosting objects: a generic hosted window, an edit and a grid,
// each with its own colour record and colour themes, the hosted window's class name and font.

#include "uilib/grid/look/ZUVIGridColors.h"
#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/parts/ZUVIWndHostVisualObject.h"

#include <vector>

class CZUVIVisualInfoControls
{
public:
    // What the three kinds share: the class name, the font, the colours through the kind's record.
    class XControlElement : public CZUVIVisualInfo::XElement
    {
    public:
        using XElement::XElement;
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strControlName;
        CZUVITextFormat m_TextFormat;
    };

    // A kind whose colours are one record and whose colour themes are more of the same record, all
    // read and written alike.
    template <class TColors>
    class XColoredControl : public XControlElement
    {
    public:
        using XControlElement::XControlElement;
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        int GetColorThemeCount() const override { return int(m_arColorThemes.GetSize()); }
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        TColors m_Colors;
        CArray<TColors, const TColors&> m_arColorThemes;
    };

    class XElementControlHost : public XColoredControl<CZUVIWndHostColors>
    {
    public:
        XElementControlHost() : XColoredControl(L"ControlHost") {}
    };

    class XElementControlEdit : public XColoredControl<CZUVIEditColors>
    {
    public:
        XElementControlEdit() : XColoredControl(L"ControlEdit") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strText;
    };

    // A hosted grid's scroll-bar record: the style it was saved with and the colour block.
    class XWinScrollBars
    {
    public:
        virtual ~XWinScrollBars() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        int m_nStyle = 1;
        CZUVIScrollBar::FlatColors m_Colors;
    };

    class XElementControlGrid : public XControlElement
    {
    public:
        XElementControlGrid() : XControlElement(L"ControlGrid") {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        BOOL ReadColors(const CString& strTag) override;
        void WriteColors(CString& strTag) const override;
        int GetColorThemeCount() const override { return int(m_arColorThemes.size()); }
        BOOL AddColorTheme(const CString& strTag, int index) override;
        void WriteColorTheme(CString& strTag, int index) const override;

        CZUVIGridColors m_Colors;
        std::vector<CZUVIGridColors> m_arColorThemes;
        BOOL m_bHeader = TRUE;
        BOOL m_bSelectAllMarker = TRUE;
        BOOL m_bDragHeaderItems = TRUE;
        UINT m_nHeaderFlags = 0xFFFFFFFF;
    };

    static CZUVIVisualInfo::XElement* CreateElement(const CString& strElementName);
};
