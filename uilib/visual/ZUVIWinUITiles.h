#pragma once
// A tile surface: coloured tiles in groups under an optional caption bar with a title, caption
// buttons and a back button. A click on a tile, a clickable group caption or a caption button is
// sent to the owner's owner (else its parent), or opens the element's view: a child window over the
// tile area until the back button closes it. Groups form columns of two-square-wide stacks that
// scroll sideways, or rows that scroll down.

#include "uilib/graphics/ZUVIStrokeStyle.h"
#include "uilib/graphics/ZUVITextFormat.h"
#include "uilib/visual/ZUVIWinUITile.h"
#include "uilib/visual/objects/ZUVIBaseVisualObject.h"
#include "uilib/visual/parts/ZUVIVisualScrollBar.h"

#include <memory>
#include <vector>

class CZUVIWinUITiles : public CZUVIBaseVisualObject
{
    DECLARE_DYNAMIC(CZUVIWinUITiles)

public:
    CZUVIWinUITiles();
    ~CZUVIWinUITiles() override;

    virtual void CloseView();
    virtual void OnDrawGroupBackground(CZUVIGraphicsManager* pGM, const CZUVIRect& rect,
                                       CZUVIWinUITilesGroupCaption* pCaption);
    virtual void DrawCaptionText(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual void OnDrawGroupCaption(CZUVIGraphicsManager* pGM, CZUVIWinUIBaseObject* pCaption, BOOL bHot,
                                    BOOL bPressed);
    virtual void OnDrawCaptionButton(CZUVIGraphicsManager* pGM, CZUVIWinUIBaseObject* pButton, BOOL bHot,
                                     BOOL bPressed);
    // The surface's frame: the rectangle in whole units filled with the background and outlined
    // with the frame brush.
    virtual void OnDrawFrame(CZUVIGraphicsManager* pGM, const CZUVIRect& rect);
    virtual double GetCaptionHeight(CZUVIGraphicsManager* pGM);
    // TRUE when the element was one of the clickable kinds.
    virtual BOOL OnClickItem(CZUVIWinUIBaseObject* pElement);
    virtual void OnClickTile(CZUVIWinUITile* pTile);
    virtual void OnClickGroupCaption(CZUVIWinUITilesGroupCaption* pCaption);
    virtual void OnClickCaptionButton(CZUVIWinUITilesCaptionButton* pButton);
    virtual CZUVISize GetGroupCaptionSize(CZUVIGraphicsManager* pGM, int group);
    virtual CZUVIWinUITilesGroupCaption* CreateGroupCaption(int group);
    virtual void OpenView(CZUVIWinUIBaseObject* pElement);
    // A window of a view class that is not a visual control; none in the library.
    virtual CWnd* CreateCustomView(CWnd* pWnd, CZUVIWinUIBaseObject* pElement) { return nullptr; }
    virtual void OnFocusedItemChanged(CZUVIWinUIBaseObject* pElement) {}

    void SetRect(const CZUVIRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect& rectClip, DWORD drawFlags) override;
    void OnScroll(CZUVIVisualScrollBar* pBar, double delta) override;
    void OnScaleRatioChanged(const CZUVISize& oldRatio) override;
    void OnVisualManagerChanged() override;

    // The surface owns the tile afterwards.
    void AddTile(CZUVIWinUITile* pTile, int group = 0);
    // A null name removes the group's caption; otherwise the caption, made when missing.
    CZUVIWinUITilesGroupCaption* SetGroupCaption(int group, LPCTSTR lpszName, const CZUVIColor& clrText = CZUVIColor(),
                                                 BOOL bClickable = FALSE, const CZUVIBrush& brFill = CZUVIBrush(),
                                                 const CZUVIBrush& brOutline = CZUVIBrush());
    // The surface owns the button afterwards.
    void AddCaptionButton(CZUVIWinUITilesCaptionButton* pButton);
    // A class that does not derive from the navigation button is not used: the plain one is made.
    void ShowBackButton(BOOL bShow = TRUE, CRuntimeClass* pClass = nullptr);
    void RemoveAll();

    void RecalcLayout(CZUVIGraphicsManager* pGM);
    void UpdateScrollBar(CZUVIGraphicsManager* pGM);
    // The image's size, times the library's DPI factor when the surface scales images.
    static CZUVISize GetScaledImageSize(const CZUVIWinUITiles* pSurface, CZUVIGraphicsManager* pGM, CZUVIImage& image,
                                        BOOL& bScaled);

    void SetFocusedItem(CZUVIWinUIBaseObject* pElement);
    void SelectItem(CZUVIWinUIBaseObject* pElement) { SetFocusedItem(pElement); }
    // Repaints the element's rectangle grown by 1 at once.
    void RedrawItem(const CZUVIWinUIBaseObject* pElement);

    BOOL IsHorizontalLayout() const { return m_bHorizontal; }
    void SetHorizontalLayout(BOOL bHorizontal);
    BOOL IsRoundedShapes() const { return m_bRoundedShapes; }
    void SetRoundedShapes(BOOL bRounded);
    double GetHorzMargin() const { return m_dblMarginHorz; }
    void SetHorzMargin(double margin);
    double GetVertMargin() const { return m_dblMarginVert; }
    void SetVertMargin(double margin);
    double GetCornerRadius() const { return m_dblCornerRadius; }
    CZUVISize GetSquareSize() const { return CZUVISize(m_dblSquareWidth, m_dblSquareHeight); }
    void SetSquareSize(double width, double height);
    const CString& GetCaption() const { return m_strCaption; }
    double GetCaptionExtraHeight() const { return m_dblCaptionExtraHeight; }
    void SetCaption(const CString& caption, double extraHeight = 0.);
    void SetCaptionTextColor(const CZUVIColor& color, BOOL bRedraw = FALSE);
    // The background; the contrast brush of focus frames is derived from it.
    void SetFillBrush(const CZUVIBrush& brush, BOOL bRedraw = FALSE);
    void SetCustomBadgeImages(const CZUVIImage& image) { m_CustomBadgeImages = image; }

    int GetTileCount() const { return int(m_arTiles.size()); }
    // The tiles in display order.
    const std::vector<CZUVIWinUITile*>& GetDisplayOrder() const { return m_arDisplay; }
    const std::vector<CZUVIWinUITilesGroupCaption*>& GetGroupCaptions() const { return m_arGroupCaptions; }
    CZUVIWinUITilesGroupCaption* GetGroupCaption(int group) const;
    const std::vector<CZUVIWinUITilesCaptionButton*>& GetCaptionButtons() const { return m_arCaptionButtons; }
    BOOL IsBackButtonShown() const { return m_bBackButton; }
    const std::vector<CZUVIWinUIBaseObject*>& GetAccessibleElements() const { return m_arAccessible; }
    CZUVIWinUIBaseObject* GetHotItem() const { return m_pHot; }
    CZUVIWinUIBaseObject* GetPressedItem() const { return m_pPressed; }
    CZUVIWinUIBaseObject* GetFocusedItem() const { return m_pFocused; }
    CZUVIWinUIBaseObject* GetViewOwner() const { return m_pViewOwner; }
    CWnd* GetViewWnd() const { return m_pViewWnd.get(); }
    const CZUVIRect& GetTileArea() const { return m_rectTiles; }
    const CZUVIRect& GetCaptionArea() const { return m_rectCaption; }
    double GetContentExtent() const { return m_dblContentExtent; }
    const CZUVIVisualScrollBar& GetScrollBar() const { return m_ScrollBar; }
    const CZUVIBrush& GetFillBrush() const { return m_brFill; }
    const CZUVIBrush& GetFrameBrush() const { return m_brFrame; }
    void SetFrameBrush(const CZUVIBrush& brush) { m_brFrame = brush; }
    const CZUVIBrush& GetContrastBrush() const { return m_brContrast; }
    CZUVIBrush& GetCaptionTextBrush() { return m_brCaptionText; }
    CZUVIBrush& GetTileBrush() { return m_brTile; }
    void SetTileBrush(const CZUVIBrush& brush) { m_brTile = brush; }
    CZUVIBrush& GetHighlightedTileBrush() { return m_brTileHighlighted; }
    const CZUVIColor& GetBorderColor() const { return m_clrBorder; }
    void SetBorderColor(const CZUVIColor& color) { m_clrBorder = color; }
    const CZUVIColor& GetHotBorderColor() const { return m_clrBorderHot; }
    const CZUVIColor& GetFocusedBorderColor() const { return m_clrBorderFocused; }
    void SetFocusedBorderColor(const CZUVIColor& color) { m_clrBorderFocused = color; }
    const CZUVIColor& GetTileTextColor() const { return m_clrTileText; }
    CZUVIStrokeStyle& GetFocusStrokeStyle() { return m_FocusStroke; }
    CZUVITextFormat& GetCaptionFormat() { return m_CaptionFormat; }
    CZUVITextFormat& GetGroupCaptionFormat() { return m_GroupCaptionFormat; }
    CZUVITextFormat& GetCaptionButtonFormat() { return m_CaptionButtonFormat; }
    CZUVITextFormat& GetHeaderFormat() { return m_HeaderFormat; }
    CZUVITextFormat& GetNameFormat() { return m_NameFormat; }
    CZUVITextFormat& GetBadgeFormat() { return m_BadgeFormat; }
    CZUVITextFormat& GetTextFormat() { return m_TextFormat; }
    CZUVIImage& GetBadgeGlyphs() { return m_BadgeGlyphs; }
    CZUVIImage& GetCustomBadgeImages() { return m_CustomBadgeImages; }
    CZUVIImage& GetBackArrow() { return m_BackArrow; }

    BOOL m_bScaleImages = FALSE;
    BOOL m_bThemeColors = FALSE;

protected:
    // Before the first tile of a greater group, or of the same group and a greater importance.
    void InsertTileInOrder(CZUVIWinUITile* pTile);
    // Drops every reference the surface keeps to an element about to be deleted.
    void ForgetElement(const CZUVIWinUIBaseObject* pElement);
    // The owner's owner window, else its parent; null without an owner window.
    CWnd* GetNotifyTarget() const;
    void DestroyView();
    void LayOutCaptionBar(CZUVIGraphicsManager* pGM, double height);
    void LayOutTiles(CZUVIGraphicsManager* pGM);
    void CollectAccessibleElements();

    BOOL m_bHorizontal = TRUE;
    BOOL m_bRoundedShapes = FALSE;
    std::vector<CZUVIWinUITile*> m_arTiles;
    std::vector<CZUVIWinUITile*> m_arDisplay;
    CZUVIWinUIBaseObject* m_pHot = nullptr;
    CZUVIWinUIBaseObject* m_pPressed = nullptr;
    CZUVIWinUIBaseObject* m_pFocused = nullptr;
    CZUVIWinUIBaseObject* m_pViewOwner = nullptr;
    BOOL m_bViewFromFocus = FALSE;
    std::vector<CZUVIWinUITilesGroupCaption*> m_arGroupCaptions;
    std::vector<CZUVIWinUITilesCaptionButton*> m_arCaptionButtons;
    std::vector<CZUVIWinUIBaseObject*> m_arAccessible;
    BOOL m_bBackButton = FALSE;
    double m_dblMarginHorz = 10.;
    double m_dblMarginHorzBase = 10.;
    double m_dblMarginVert = 10.;
    double m_dblMarginVertBase = 10.;
    double m_dblCornerRadius = 20.;
    double m_dblCornerRadiusBase = 20.;
    double m_dblSquareWidth = 0.;
    double m_dblSquareWidthBase = 0.;
    double m_dblSquareHeight = 0.;
    double m_dblSquareHeightBase = 0.;
    CZUVIRect m_rectTiles;
    CZUVIRect m_rectCaption;
    double m_dblCaptionExtraHeight = 0.;
    double m_dblRightButtonsEdge = -2147483648.;
    double m_dblLeftButtonsEdge = 0.;
    CString m_strCaption;
    CZUVIBrush m_brFill;
    CZUVIBrush m_brFrame;
    CZUVIBrush m_brContrast;
    CZUVIStrokeStyle m_FocusStroke;
    CZUVIBrush m_brCaptionText;
    CZUVIBrush m_brTile;
    CZUVIBrush m_brTileHighlighted;
    CZUVIColor m_clrBorder;
    CZUVIColor m_clrBorderHot;
    CZUVIColor m_clrBorderFocused;
    CZUVIColor m_clrTileText;
    CZUVITextFormat m_CaptionFormat;
    CZUVITextFormat m_GroupCaptionFormat;
    CZUVITextFormat m_CaptionButtonFormat;
    CZUVITextFormat m_HeaderFormat;
    CZUVITextFormat m_NameFormat;
    CZUVITextFormat m_BadgeFormat;
    CZUVITextFormat m_TextFormat;
    double m_dblContentExtent = 0.;
    CZUVIVisualScrollBar m_ScrollBar;
    CZUVIImage m_BadgeGlyphs;
    CZUVIImage m_CustomBadgeImages;
    CZUVIImage m_BackArrow;
    std::unique_ptr<CWnd> m_pViewWnd;
    CString m_strSavedCaption;
};
