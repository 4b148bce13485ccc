#pragma once
// Element record of the tile view: its layout settings, caption and colours, and its caption
// buttons, group captions and tiles, each a part record with the fields every part shares. The
// view also keeps this record on its own, in compact form, as its saved arrangement.

#include "uilib/visual/model/ZUVIVisualInfo.h"

#include <memory>
#include <vector>

class CZUVIVisualInfoTiles
{
public:
    // What every part has: texts, visibility, text colour, its own class name when derived, the
    // view it opens and its own properties kept verbatim.
    class XWinUIBaseElement
    {
    public:
        XWinUIBaseElement() = default;
        XWinUIBaseElement(const XWinUIBaseElement&) = delete;
        XWinUIBaseElement& operator=(const XWinUIBaseElement&) = delete;
        virtual ~XWinUIBaseElement() = default;
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        CString m_strName;
        CString m_strToolTip;
        CString m_strDescription;
        BOOL m_bIsVisible = TRUE;
        CZUVIColor m_clrText;
        CString m_strRTI;
        CString m_strViewRTI;
        UINT m_nViewID = 0;
        CString m_strViewText;
        CString m_strCustomProps;

    protected:
        // Cuts "VIEW" and reads its class name, id and text.
        void ReadView(CZUVITagManager& tm);
    };

    class XWinUICaptionButton : public XWinUIBaseElement
    {
    public:
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        UINT m_nCommandID = 0;
        CString m_strDescriptionText;
        CZUVIVisualInfo::XImage m_Image;
    };

    class XWinUIGroupCaption : public XWinUIBaseElement
    {
    public:
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nGroup = -1;
        BOOL m_bClickable = FALSE;
        CZUVIBrush m_brFill;
        CZUVIBrush m_brOutline;
    };

    class XWinUITile : public XWinUIBaseElement
    {
    public:
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        CString m_strHeader;
        CString m_strText;
        int m_nBadgeNumber = -1;
        int m_nBadgeGlyph = -1;
        int m_nCustomBadge = -1;
        CZUVIVisualInfo::XImage m_Image;
        BOOL m_bImageStretch = FALSE;
        int m_nGroup = 0;
        int m_nImportance = 0;
        int m_nType = 0;
        CZUVIBrush m_brFill;
        CZUVIColor m_clrBorder;
        double m_dblBorderWidth = 2.;
    };

    class XElementWinUITiles : public CZUVIVisualInfo::XElement
    {
    public:
        XElementWinUITiles();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        // The square size of the library's regular font: 12 and 10 times its height, plus 10.
        static CZUVISize GetDefaultSquareSize();
        // Whether the numbers the view lays out, scrolls and walks by are finite and sane: squares
        // of a pixel or more, margins and borders not negative, none beyond a million pixels, and
        // margins of at most a hundred squares (the view scrolls and its arrow keys walk by parts of
        // a square). Registry and description texts both pass through it.
        BOOL HasSaneValues() const;

        BOOL m_bHorizontal = TRUE;
        BOOL m_bRoundedShapes = FALSE;
        // The navigation button travels from the collector to the constructor only; never written.
        BOOL m_bNavigationButton = FALSE;
        CRuntimeClass* m_pNavigationButtonRTI = nullptr;
        double m_dblMarginHorz = 10.;
        double m_dblMarginVert = 10.;
        CZUVISize m_sizeSquare;
        CString m_strCaption;
        double m_dblCaptionHeight = 0.;
        CZUVIBrush m_brFill;
        CZUVIColor m_clrCaption{1., 1., 1., 1.};
        CZUVIVisualInfo::XImage m_BadgeCustomImage;
        BOOL m_bTilesDragAndDrop = FALSE;
        std::vector<std::unique_ptr<XWinUICaptionButton>> m_arCaptionButtons;
        std::vector<std::unique_ptr<XWinUIGroupCaption>> m_arGroupCaptions;
        std::vector<std::unique_ptr<XWinUITile>> m_arTiles;
    };

    static CZUVIVisualInfo::XElement* CreateElement(const CString& strElementName);
};
