#pragma once
// One page of an Outlook-style bar: a column of large buttons (image above label) on a plain
// background, scrolled a button at a time when they do not fit, by two small scroll buttons that
// show while there is more above or below. The panes share one image strip unless a pane keeps its own.
// Choosing a button sends its command to the pane's owner.

#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/controls/buttons/ZUVIButton.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"

class CZUVIOutlookButton;

class CZUVIOutlookBarPane : public CZUVIToolBar
{
    DECLARE_SERIAL(CZUVIOutlookBarPane)

public:
    CZUVIOutlookBarPane() = default;

    // A button with the icon (null for none) and the label; -1 appends. FALSE when refused.
    BOOL AddButton(HICON hIcon, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt = -1, BOOL bAlphaBlend = FALSE);
    // One step: the column moves by the height of the first shown button. FALSE when it cannot move.
    BOOL ScrollUp();
    BOOL ScrollDown();
    // A page: as many steps as buttons of the first shown one's height fit in the pane.
    BOOL ScrollPageUp();
    BOOL ScrollPageDown();
    // The scroll buttons move by a page instead of one button.
    void SetPageScrolling(BOOL bPage) { m_bPageScrolling = bPage; }
    void ResetScroll()
    {
        m_nFirstShown = 0;
        m_nScrollOffset = 0;
    }
    int GetFirstShown() const { return m_nFirstShown; }
    int GetScrollOffset() const { return m_nScrollOffset; }
    BOOL IsMoreBelow() const { return m_bMoreBelow; }
    CZUVIButton& GetScrollUpButton() { return m_btnUp; }
    CZUVIButton& GetScrollDownButton() { return m_btnDown; }
    // Moves the column by delta pixels (negative: towards the later buttons) for the wheel and pan
    // gestures; what could not be scrolled goes to nExcess. FALSE when nothing moved.
    virtual BOOL ScrollBy(int nDelta, int& nExcess);
    // Tiles the PNG or bitmap resource behind the buttons; 0 removes it.
    void SetBackImage(UINT uiImageID);
    UINT GetBackImageID() const { return m_uiBackImageId; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void AdjustLayout() override;
    int HitTestButton(CPoint point) override;

    // Drawing of the buttons
    CSize GetButtonImageSize() const { return const_cast<CZUVIOutlookBarPane*>(this)->Images().GetImageSize(); }
    // The images of the buttons: the strip all panes share, or the pane's own. The choice changes
    // only while the pane has no buttons.
    void UseOwnImages(BOOL bUse);
    BOOL IsOwnImages() const { return m_bOwnImages; }
    CZUVIToolBarImages& Images() { return m_bOwnImages ? m_images : SharedImages(); }
    static CZUVIToolBarImages& SharedImages();
    // Appends the bitmap (copied) to the pane's strip; the first image fixes the strip's image size.
    // The new image's index, -1 when it could not be added.
    int AddBitmapImage(HBITMAP hBitmap);

    // Default buttons (ZUVIOutlookBarPaneCustomize.cpp): copies of the defaults come back.
    void RestoreOriginalButtons() override;
    // FALSE for an empty list or one equal to the defaults; else the defaults come back.
    BOOL RestoreButtonsFromList(const CObList& previousDefaults) override;
    void RemoveAllButtons() override;
    // A pan moves the column like the wheel; what could not be scrolled is the over-pan.
    BOOL HandlePanGesture(const CPoint& ptFrom, const CPoint& ptTo, CSize& sizeOverPan) override;
    // A background image is loaded and the screen has more than 256 colours.
    BOOL HasHighColorBackground() const { return m_bHighColorBackground; }
    BOOL HasBackImage() const { return m_imagesBack.GetCount() > 0; }
    // The label colour; -1 is the theme's.
    COLORREF GetTextColor() const { return m_clrText; }
    void SetTextColor(COLORREF clrText) { m_clrText = clrText; }
    // Draws a button's image itself; FALSE leaves it to the button.
    virtual BOOL OnDrawButtonImage(CDC* pDC, CZUVIOutlookButton* pButton, CZUVIToolBarImages* pImages,
                                   const CRect& rectImage)
    {
        return FALSE;
    }
    // After a button is drawn; FALSE lets the button draw its command's extra icon.
    virtual BOOL OnAfterDrawButton(CDC* pDC, const CRect& rect, CZUVIOutlookButton* pButton, BOOL bHighlight)
    {
        return FALSE;
    }

protected:
    BOOL PrepareCustomizeMenu(CZUVIToolbarButton* pButton, CMenu* pMenu) override;
    // A button dragged over a scroll button scrolls the column and cannot be dropped there.
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // Only Outlook buttons may be dropped on the page.
    CZUVIToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
    void FillBackground(CDC* pDC, const CRect& client);

    // The chosen button; the default sends its command to the owner.
    virtual BOOL OnSendCommand(const CZUVIToolbarButton* pButton);
    // Draws a badge on a button; nothing here.
    virtual void OnDrawButtonBadge(CDC* pDC, int nButton, const CRect& rectButton) {}

    int AddIconImage(HICON hIcon, BOOL bAlpha);
    BOOL InsertOutlookButton(int nImage, LPCTSTR lpszLabel, UINT iIdCommand, int iInsertAt);
    void EnablePanGesture();
    void DrawButton(CDC* pDC, CZUVIOutlookButton* pButton, int nButton);
    void PlaceScrollButtons(const CRect& client, int yEnd);
    // Holding a scroll button repeats its step on timer 1 (up) or 2 (down).
    void StartScrollRepeat(BOOL bDown);
    void ScrollStep(BOOL bDown);
    int StepsInPage() const;
    void ScrollBackWhileRoomBelow();
    CZUVIOutlookButton* OutlookButton(int nButton) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    CZUVIToolBarImages m_images;
    BOOL m_bOwnImages = FALSE;
    CZUVIToolBarImages m_imagesBack;
    UINT m_uiBackImageId = 0;
    BOOL m_bHighColorBackground = FALSE;
    COLORREF m_clrText = COLORREF(-1);
    int m_nFirstShown = 0;
    int m_nScrollOffset = 0;
    BOOL m_bPageScrolling = FALSE;
    BOOL m_bMoreBelow = FALSE;
    int m_nPressed = -1;
    CZUVIButton m_btnUp;
    CZUVIButton m_btnDown;
};
