#pragma once
// The elements of a tile surface: tiles, group captions, caption buttons and the back button.
// Each has a name, visibility, a rectangle placed by the surface's layout, a text colour, tooltip
// texts and, optionally, the class of a view window that a click opens.

#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/types/ZUVIRect.h"

#include <memory>

class CZUVIGraphicsManager;
class CZUVITextFormat;
class CZUVIWinUITiles;

class CZUVIWinUIBaseObject : public CObject
{
    DECLARE_DYNAMIC(CZUVIWinUIBaseObject)

public:
    CZUVIWinUIBaseObject() = default;
    CZUVIWinUIBaseObject(const CZUVIWinUIBaseObject&) = delete;
    CZUVIWinUIBaseObject& operator=(const CZUVIWinUIBaseObject&) = delete;

    virtual void Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed, BOOL bHot) {}
    virtual void OnRectChanged(const CZUVIRect& oldRect) {}
    // The view window of the element's view class, created over the surface's tile area; null
    // without a class, for a class that is not a window, or when the window cannot be made.
    virtual CWnd* CreateView();
    virtual BOOL IsWide() const { return FALSE; }
    virtual BOOL IsLarge() const { return FALSE; }
    virtual CString GetAccName() const { return m_strName.IsEmpty() ? m_strToolTip : m_strName; }
    virtual CString GetAccValue() const { return CString(); }
    virtual CString GetAccDescription() const { return CString(); }
    virtual long GetAccRole() const { return 43; }
    virtual CString GetAccDefaultAction() const { return L"Open"; }
    virtual long GetAccState() const;
    // The element's own properties, kept verbatim in its description; none in the library.
    virtual void SetCustomProps(const CString& text) {}
    virtual CString GetCustomProps() const { return CString(); }
    virtual void OnAfterCreate() {}

    CZUVIWinUITiles* GetOwner() const { return m_pOwner; }
    void SetOwner(CZUVIWinUITiles* pOwner) { m_pOwner = pOwner; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    BOOL IsVisible() const { return m_bIsVisible; }
    // Empties the rectangle and marks the owner's layout dirty.
    void SetVisible(BOOL bVisible);
    const CZUVIRect& GetRect() const { return m_rect; }
    void SetRect(const CZUVIRect& rect) { m_rect = rect; }
    const CZUVIColor& GetTextColor() const { return m_clrText; }
    void SetTextColor(const CZUVIColor& color) { m_clrText = color; }
    const CString& GetToolTip() const { return m_strToolTip; }
    void SetToolTip(const CString& text) { m_strToolTip = text; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& text) { m_strDescription = text; }
    CRuntimeClass* GetViewClass() const { return m_pViewClass; }
    UINT GetViewID() const { return m_nViewID; }
    const CString& GetViewText() const { return m_strViewText; }
    void SetView(CRuntimeClass* pClass, UINT viewID = 0, LPCTSTR lpszViewText = nullptr);

protected:
    CZUVIWinUITiles* m_pOwner = nullptr;
    CString m_strName;
    BOOL m_bIsVisible = TRUE;
    CZUVIRect m_rect;
    CZUVIColor m_clrText;
    CString m_strToolTip;
    CString m_strDescription;
    CRuntimeClass* m_pViewClass = nullptr;
    UINT m_nViewID = 0;
    CString m_strViewText;
};

class CZUVIWinUITile : public CZUVIWinUIBaseObject, public CZUVIAnimationManager
{
    DECLARE_DYNCREATE(CZUVIWinUITile)

public:
    // 0 a square, 1 two squares side by side, 2 two by two (one row high in a vertical surface).
    enum Kind
    {
        Square = 0,
        Wide = 1,
        Large = 2,
    };

    CZUVIWinUITile() = default;
    CZUVIWinUITile(const CString& name, int kind, const CZUVIColor& clrText = CZUVIColor(),
                   const CZUVIBrush& brFill = CZUVIBrush(), const CZUVIColor& clrBorder = CZUVIColor());

    void Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bFocused, BOOL bHot) override;
    BOOL IsWide() const override { return m_nKind == Wide || m_nKind == Large; }
    BOOL IsLarge() const override { return m_nKind == Large; }
    CString GetAccName() const override;
    CString GetAccDescription() const override { return m_strText; }

    virtual void DrawName(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                          const CZUVIColor& color);
    virtual CZUVISize GetNameSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, double width);
    virtual void DrawBadge(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                           const CZUVIColor& color);
    virtual CZUVISize GetBadgeSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format);
    virtual void DrawHeader(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                            const CZUVIColor& color);
    virtual CZUVISize GetHeaderSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, double width);
    virtual void DrawText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect, CZUVITextFormat& format,
                          const CZUVIColor& color);
    virtual CZUVISize GetTextSize(CZUVIGraphicsManager* pGM, CZUVITextFormat& format, double width);
    virtual void DrawImage(CZUVIGraphicsManager* pGM, const CZUVIRect& box);
    virtual CZUVISize GetImageSize(CZUVIGraphicsManager* pGM);

    // The cell the layout gives the tile, the gaps after it included.
    CZUVISize GetCellSize() const;

    // A number of 0 or more drops the glyph and the custom badge; -1 shows none.
    void SetBadgeNumber(int number);
    int GetBadgeNumber() const { return m_nBadgeNumber; }
    // A glyph other than -1 drops the number and the custom badge.
    void SetBadgeGlyph(int glyph);
    int GetBadgeGlyph() const { return m_nBadgeGlyph; }
    // A custom badge of 0 or more drops the number and the glyph.
    void SetCustomBadge(int index);
    int GetCustomBadge() const { return m_nCustomBadge; }
    const CString& GetHeader() const { return m_strHeader; }
    void SetHeader(const CString& text) { m_strHeader = text; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& text) { m_strText = text; }
    // Fading in starts from opacity 0 over at least 50 ms.
    void SetImage(const CZUVIImage& image, BOOL bFadeIn = FALSE, UINT durationMs = 300, BOOL bStretch = FALSE);
    // The empty image until one is set.
    const CZUVIImage& GetImage() const;
    int GetImageAlignment() const { return m_nImageAlignment; }
    void SetImageAlignment(int alignment) { m_nImageAlignment = alignment; }
    BOOL IsImageStretched() const { return m_bImageStretch; }
    double GetImageOpacity() const { return m_dblImageOpacity; }
    int GetGroup() const { return m_nGroup; }
    void SetGroup(int group, BOOL bRedraw = FALSE);
    int GetImportance() const { return m_nImportance; }
    void SetImportance(int importance);
    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    // The empty brush while the tile has none of its own: it is then filled with the surface's.
    const CZUVIBrush& GetFillBrush() const { return m_pFill != nullptr ? *m_pFill : CZUVIBrush::None(); }
    void SetFillBrush(const CZUVIBrush& brush);
    const CZUVIColor& GetBorderColor() const { return m_clrBorder; }
    void SetBorderColor(const CZUVIColor& color) { m_clrBorder = color; }
    // Follows the border colour: a light colour darkened by half, a dark one made pale.
    CZUVIColor GetFocusBorderColor() const;
    double GetBorderWidth() const { return m_dblBorderWidth; }
    void SetBorderWidth(double width) { m_dblBorderWidth = width; }

protected:
    void OnAnimationValueChanged(double oldValue, double newValue) override;
    // What a hot or focused tile is filled with: its own fill darkened, or the surface's highlighted
    // tile brush when it has none.
    CZUVIBrush& GetHighlightedFill(CZUVIWinUITiles& surface);

    double m_dblPaddingX = 15.;
    double m_dblPaddingY = 5.;
    int m_nBadgeNumber = -1;
    int m_nBadgeGlyph = -1;
    int m_nCustomBadge = -1;
    CString m_strHeader;
    CString m_strText;
    // The image, fill and highlighted fill are made when first needed: most tiles of a large
    // surface have no image and no fill of their own and are never hot, and a tile of their full
    // size is twice the memory.
    std::unique_ptr<CZUVIImage> m_pImage;
    int m_nImageAlignment = 2;
    BOOL m_bImageStretch = FALSE;
    double m_dblImageOpacity = 1.;
    int m_nGroup = 0;
    int m_nImportance = 0;
    int m_nKind = Square;
    std::unique_ptr<CZUVIBrush> m_pFill;
    std::unique_ptr<CZUVIBrush> m_pHighlighted;
    CZUVIColor m_clrBorder;
    double m_dblBorderWidth = 2.;
};

class CZUVIWinUITilesGroupCaption : public CZUVIWinUIBaseObject
{
    DECLARE_DYNCREATE(CZUVIWinUITilesGroupCaption)

public:
    explicit CZUVIWinUITilesGroupCaption(int group = -1) : m_nGroup(group) {}

    void Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed, BOOL bHot) override;
    long GetAccRole() const override { return 20; }

    int GetGroup() const { return m_nGroup; }
    BOOL IsClickable() const { return m_bClickable; }
    void SetClickable(BOOL bClickable) { m_bClickable = bClickable; }
    const CZUVIRect& GetGroupArea() const { return m_rectGroup; }
    void SetGroupArea(const CZUVIRect& rect) { m_rectGroup = rect; }
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    void SetFillBrush(const CZUVIBrush& brush) { m_brFill = brush; }
    const CZUVIBrush& GetOutlineBrush() const { return m_brOutline; }
    void SetOutlineBrush(const CZUVIBrush& brush) { m_brOutline = brush; }

protected:
    int m_nGroup;
    BOOL m_bClickable = FALSE;
    CZUVIRect m_rectGroup;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brOutline;
};

class CZUVIWinUITilesCaptionButton : public CZUVIWinUIBaseObject
{
    DECLARE_DYNCREATE(CZUVIWinUITilesCaptionButton)

public:
    CZUVIWinUITilesCaptionButton() = default;
    CZUVIWinUITilesCaptionButton(const CString& name, const CZUVIImage& image, UINT commandID = 0);

    void Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed, BOOL bHot) override;
    virtual CZUVISize GetSize(CZUVIGraphicsManager* pGM);
    virtual BOOL IsRightAligned() const { return TRUE; }

    UINT GetCommandID() const { return m_nCommandID; }
    void SetCommandID(UINT id) { m_nCommandID = id; }
    const CZUVIImage& GetImage() const { return m_Image; }
    void SetImage(const CZUVIImage& image) { m_Image = image; }
    const CString& GetDescriptionText() const { return m_strDescriptionText; }
    void SetDescriptionText(const CString& text) { m_strDescriptionText = text; }

protected:
    UINT m_nCommandID = 0;
    CZUVIImage m_Image;
    CString m_strDescriptionText;
    double m_dblNameHeight = 0.;
    double m_dblTextHeight = 0.;
};

// The back button: left in the caption bar, the second glyph of the back-arrow strip.
class CZUVIWinUITilesNavigationButton : public CZUVIWinUITilesCaptionButton
{
    DECLARE_DYNCREATE(CZUVIWinUITilesNavigationButton)

public:
    void Draw(CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, BOOL bPressed, BOOL bHot) override;
    CZUVISize GetSize(CZUVIGraphicsManager*) override { return CZUVISize(34., 34.); }
    BOOL IsRightAligned() const override { return FALSE; }
};
