#pragma once
// The items of the caption's document tabs: a tab per MDI child, the new-tab button and the
// documents button that lists the documents in a menu.

#include "uilib/drawing/painting/ZUVIAnimationManager.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"

#include <vector>

class CZUVIRibbonCaptionMDITab;
class CZUVIRibbonCaptionMDITabs;
struct CZUVIRibbonCaptionMDITabsOptions;

// The common base of the caption row's items.
class CZUVIRibbonCaptionMDITabsButton : public CZUVIRibbonButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionMDITabsButton)
public:
    CZUVIRibbonCaptionMDITabsButton() = default;
    CZUVIRibbonCaptionMDITabsButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex);

    BOOL IsCaptionButton() const override { return TRUE; }
    virtual BOOL IsDocumentsButton() const { return FALSE; }
    virtual BOOL IsTruncated() const { return FALSE; }
    virtual BOOL IsLastVisible() const { return FALSE; }
    virtual BOOL HasCloseButton(BOOL) const { return FALSE; }

    CZUVIRibbonCaptionMDITabs* GetOwnerRow() const;
    // The owning row's options, else the defaults.
    const CZUVIRibbonCaptionMDITabsOptions& GetOptions() const;
    // (0, 0) when asked to check and the item keeps no room for a close button.
    CSize GetCloseButtonSize(BOOL bCheck) const;
    COLORREF GetTextColor() const;
    // Asks the client area to activate the item's child.
    void ActivateTab();
    // With bCheck, only while middle-click closing is on.
    void CloseTab(BOOL bCheck);
    virtual HWND GetChildHwnd() const { return nullptr; }

    // A row button: its face, its glyph and the theme's border.
    void OnDraw(CDC* pDC) override;

protected:
    // Fills the face of the tab (null for a row button) and answers the colour to draw on it.
    COLORREF FillFace(CDC* pDC, CZUVIRibbonCaptionMDITab* pTab);
    virtual void DrawGlyph(CDC*, COLORREF) {}
};

// The tab of one MDI child.
class CZUVIRibbonCaptionMDITab : public CZUVIRibbonCaptionMDITabsButton, public CZUVIAnimationManager
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionMDITab)
public:
    CZUVIRibbonCaptionMDITab() = default;
    CZUVIRibbonCaptionMDITab(CWnd* pChild, LPCTSTR lpszText, int nImage, CZUVIRibbonBar* pBar);

    HWND GetChildHwnd() const override { return m_hChild; }
    CRect GetCloseRect() const { return m_rectClose; }
    BOOL IsCloseHot() const { return m_bCloseHot; }
    BOOL IsClosePressed() const { return m_bClosePressed; }
    BOOL IsLaidOut() const { return m_bLaidOut; }
    void SetLaidOut(BOOL bSet) { m_bLaidOut = bSet; }
    void SetTruncated(BOOL bSet) { m_bTruncated = bSet; }
    void SetLastVisible(BOOL bSet) { m_bLastVisible = bSet; }
    // Added by the layout on both sides of the content.
    int GetExtraWidth() const { return m_nExtraWidth; }
    void SetExtraWidth(int nWidth) { m_nExtraWidth = nWidth; }
    int GetAnimationFrame() const { return m_nAnimationFrame; }
    BOOL StartIconAnimation(int nPeriod);
    void StopIconAnimation();
    BOOL IsInDragWindow() const { return m_bInDragWindow; }
    void SetInDragWindow(BOOL bSet) { m_bInDragWindow = bSet; }

    // Painted as a frame round the whole rectangle rather than as open tab edges.
    BOOL IsWholeRectDrawn() const { return m_bWholeRect; }
    void SetWholeRectDrawn(BOOL bSet) { m_bWholeRect = bSet; }
    // A tab that is not highlighted still wants its border, or its right-edge separator.
    BOOL IsBorderWanted() const { return m_bBorderWanted; }
    void SetBorderWanted(BOOL bSet) { m_bBorderWanted = bSet; }
    BOOL IsSeparatorWanted() const { return m_bSeparatorWanted; }
    void SetSeparatorWanted(BOOL bSet) { m_bSeparatorWanted = bSet; }

    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;
    CString GetToolTipText() const override;
    CString GetDescription() const override;
    CSize GetRegularSize(CDC* pDC) override;
    // The tab stays in the intermediate mode, measured as its regular size.
    CSize GetIntermediateSize(CDC* pDC) override { return GetRegularSize(pDC); }
    void ResetMode(BOOL bInMenu = FALSE) override;
    BOOL IsOnDarkBackground() const override { return FALSE; }
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnHighlight(BOOL bHighlight) override;
    void OnAccDefaultAction() override { ActivateTab(); }
    BOOL IsTruncated() const override { return m_bTruncated; }
    BOOL IsLastVisible() const override { return m_bLastVisible; }
    BOOL HasCloseButton(BOOL bForLayout) const override;
    void OnAnimationValueChanged(double dOldValue, double dNewValue) override;

private:
    // The tooltip the MDI frame gives the tab, when the row takes its tooltips from the frame.
    BOOL GetFrameToolTip(CString& strText, CString& strDescription) const;
    int Pad() const;
    void PlaceCloseButton();
    void DrawImage(CDC* pDC, CRect& rectContent);
    void DrawCloseGlyph(CDC* pDC, COLORREF clrText);
    void RedrawClose();

    HWND m_hChild = nullptr;
    BOOL m_bTruncated = FALSE;
    BOOL m_bLastVisible = FALSE;
    CRect m_rectClose;
    BOOL m_bCloseHot = FALSE;
    BOOL m_bClosePressed = FALSE;
    BOOL m_bLaidOut = FALSE;
    int m_nAnimationFrame = -1;
    BOOL m_bInDragWindow = FALSE;
    int m_nExtraWidth = 0;
    BOOL m_bWholeRect = FALSE;
    BOOL m_bBorderWanted = FALSE;
    BOOL m_bSeparatorWanted = FALSE;
};

// Creates a new document in the MDI frame.
class CZUVIRibbonCaptionMDINewTab : public CZUVIRibbonCaptionMDITabsButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionMDINewTab)
public:
    CZUVIRibbonCaptionMDINewTab() = default;

    void OnLButtonUp(CPoint point) override;
    void OnAccDefaultAction() override { OnLButtonUp(GetRect().CenterPoint()); }

protected:
    void DrawGlyph(CDC* pDC, COLORREF clrText) override;
};

// Lists the documents (all of them, or those whose tabs did not fit) in a menu.
class CZUVIRibbonCaptionMDIDocumentsButton : public CZUVIRibbonCaptionMDITabsButton
{
    DECLARE_DYNAMIC(CZUVIRibbonCaptionMDIDocumentsButton)
public:
    // The menu's command of list entry i is FirstDocumentCommand - i.
    static constexpr int FirstDocumentCommand = -100;

    CZUVIRibbonCaptionMDIDocumentsButton() = default;

    void AddDocument(CZUVIRibbonCaptionMDITab* pTab);
    void RemoveAllDocuments() { m_documents.clear(); }
    int GetDocumentCount() const { return int(m_documents.size()); }

    BOOL IsHighlighted() const override { return CZUVIRibbonCaptionMDITabsButton::IsHighlighted() || m_bMenuOpen; }
    BOOL IsPressed() const override { return CZUVIRibbonCaptionMDITabsButton::IsPressed() || m_bMenuOpen; }
    BOOL IsDocumentsButton() const override { return TRUE; }
    void OnClick(CPoint point) override;
    void OnAccDefaultAction() override { OnClick(GetRect().CenterPoint()); }

protected:
    void DrawGlyph(CDC* pDC, COLORREF clrText) override;

private:
    HMENU BuildMenu() const;

    std::vector<CZUVIRibbonCaptionMDITab*> m_documents;
    BOOL m_bMenuOpen = FALSE;
};
