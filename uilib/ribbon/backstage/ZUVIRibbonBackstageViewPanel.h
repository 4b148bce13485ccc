#pragma once
// The backstage's layout: the command column at the left and, right of it, the page of the
// selected command. A command is a button of the panel whose first sub-item is a page element.

#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/frames/tabs/ZUVIPageTransitionManager.h"
#include "uilib/ribbon/backstage/ZUVIRibbonMainPanel.h"

class CZUVIDialog;
class CZUVIRibbonBackstageViewPanel;

// A backstage page: a dialog made from a template, created on the page's first layout and kept.
class CZUVIRibbonBackstageViewItemForm : public CZUVIBaseRibbonElement
{
    DECLARE_DYNCREATE(CZUVIRibbonBackstageViewItemForm)
public:
    CZUVIRibbonBackstageViewItemForm() = default;
    CZUVIRibbonBackstageViewItemForm(UINT nTemplateID, LPCTSTR lpszTitle, CRuntimeClass* pDialogClass = nullptr);
    ~CZUVIRibbonBackstageViewItemForm() override;

    CWnd* GetPageWnd() const { return m_pWnd; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    void SetCaptionTextOverride(const CString& text) { m_strCaptionOverride = text; }

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CSize GetRegularSize(CDC*) override { return m_sizeForm; }
    void OnAfterChangeRect(CDC* pDC) override;
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    // A watermark with a key colour takes the theme's colour option in place of that colour.
    void OnChangeVisualManager() override;
    // The page's window ends while the view still has it: gone with the view, an object of a class
    // that deletes itself could not be told from one left to delete.
    void OnParentMenuDestroy() override;
    // Null when the window could not be made.
    virtual CWnd* CreateFormWnd();
    virtual void NotifyLayout(BOOL) {}
    // The page's watermark rectangle, in the page window's coordinates: the form's dialog paints
    // the watermark there.
    virtual void SetWatermarkRect(CRect rect);
    int GetCaptionHeight() const;
    // A picture at the bottom right of the page (the resource's whole image); FALSE when it cannot
    // be loaded, which leaves the page without one. Where the picture has the key colour, themes
    // with a colour option show their colour.
    BOOL SetWatermark(UINT uiImageResID, COLORREF clrKey = COLORREF(-1));
    // What the page's dialog paints: the theme-coloured copy when there is one.
    CZUVIToolBarImages* GetShownWatermark();
    // Handed to a recent page (its flags) or a print page (its first zoom, in per cent) when the
    // page's window is made.
    void SetRecentPageFlags(UINT nFlags) { m_nRecentPageFlags = nFlags; }
    void SetPrintZoom(int nZoom) { m_nPrintZoom = nZoom; }

protected:
    CZUVIRibbonBackstageViewPanel* GetBackstagePanel() const;
    // Ends the page's window and its object, whichever of them deletes the other.
    void DestroyPageWnd();
    // The window the page windows are children of.
    CWnd* GetHostWnd() const;

    CWnd* m_pWnd = nullptr;
    // The page's natural size, its caption band included.
    CSize m_sizeForm;

private:
    BOOL IsCaptionShown(CDC* pDC) const;
    // Right-to-left hosts show the watermark mirrored.
    void MirrorWatermarkFor(const CWnd& host);
    CRect PlaceWatermark(const CRect& rect, int nBodyTop) const;

    UINT m_nTemplateID = 0;
    CRuntimeClass* m_pDialogClass = nullptr;
    CRect m_rectCaption;
    CString m_strCaptionOverride;
    CSize m_sizeWatermark;
    // Where the last layout placed the watermark, in the page window's coordinates.
    CRect m_rectWatermark;
    CZUVIToolBarImages m_Watermark;
    CZUVIToolBarImages m_WatermarkColored;
    COLORREF m_clrWatermarkKey = COLORREF(-1);
    BOOL m_bWatermarkMirrored = FALSE;
    UINT m_nRecentPageFlags = 0xFFFF;
    int m_nPrintZoom = 100;
};

// A click on a command changes the page with the ribbon's backstage transition, when it has one:
// the new command is pending until the transition ends.
class CZUVIRibbonBackstageViewPanel : public CZUVIRibbonMainPanel, public CZUVIPageTransitionManager
{
    DECLARE_DYNCREATE(CZUVIRibbonBackstageViewPanel)
public:
    CZUVIRibbonBackstageViewPanel();

    CZUVIBaseRibbonElement* GetSelectedCommand() const { return m_pSelected; }
    CZUVIBaseRibbonElement* GetPendingCommand() const { return m_pPending; }
    CRect GetPageRect() const { return m_rectPage; }
    BOOL IsPageCaptions() const { return m_bPageCaptions; }

    void CopyFrom(const CZUVIRibbonPanel& src) override;
    // Commands enter a backstage panel through Insert.
    BOOL Add(CZUVIBaseRibbonElement*) override { return FALSE; }
    void SelectView(CZUVIBaseRibbonElement* pCommand) override;
    BOOL OnKey(UINT nChar) override;
    BOOL IsBackstage() const override { return TRUE; }
    void Reposition(CDC* pDC, const CRect& rect) override;
    void OnDraw(CDC* pDC) override;
    CZUVIBaseRibbonElement* MouseButtonDown(CPoint point) override;
    int GetCommandsCount() const override { return GetCount(); }
    virtual void RepositionPage();
    virtual BOOL HasSelectedView() const { return m_pSelected != nullptr; }
    // A page larger than the area right of the command column gets the host's scroll bars; the
    // scroll positions are kept within what there is to scroll.
    void AdjustScrollBars();
    // The square between two shown scroll bars; empty otherwise.
    CRect GetCornerRect() const { return m_rectCorner; }

    // The page element of a command, or null.
    static CZUVIBaseRibbonElement* PageOf(const CZUVIBaseRibbonElement* pCommand);

protected:
    void OnPageTransitionFinished() override;

private:
    CZUVIRibbonBar* GetRibbonBarOfButton() const;
    // Starts the animated change to the command's page; FALSE when it cannot run.
    BOOL StartPageChange(CZUVIBaseRibbonElement* pCommand);
    // The selected command's page goes out of sight and the command is unchecked.
    void HideSelectedPage();
    // Lays the selected page out, measured first for the scroll bars.
    void LayOutSelectedPage();
    void SelectFirstCommand();
    void CheckOnly(CZUVIBaseRibbonElement* pCommand);
    // Shows the bar when the content is longer than the room, else hides it; TRUE when shown.
    static BOOL PlaceScrollBar(CZUVIScrollBar* pScrollBar, BOOL bNeeded, const CRect& rectBar, int nContent, int nPage);
    // The page's caption text follows the ribbon's page-caption option.
    void ApplyPageCaption(CZUVIBaseRibbonElement* pPage, const CZUVIRibbonBar& bar) const;

    CZUVIBaseRibbonElement* m_pSelected = nullptr;
    CZUVIBaseRibbonElement* m_pPending = nullptr;
    // A command was pressed with the mouse: the next selection may animate.
    BOOL m_bClicked = FALSE;
    CRect m_rectPage;
    CSize m_sizePage;
    CRect m_rectCorner;
    BOOL m_bAdjustingScrollBars = FALSE;
    BOOL m_bPageCaptions = FALSE;
};
