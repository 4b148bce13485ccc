/*
 * Declares the ribbon page object, which holds its panels, is laid out and drawn, takes mouse and
 * key input, and also acts as an accessible object whose numbered children are its visible panels.
 * It depends on two back pointers that may be null: the ribbon bar, whose client area gives the
 * coordinates of the page rectangle, and a menu bar, whose window is named in focus events.
 * Setters such as SetRect and SetVisible just store their value, so they start no layout or
 * redraw. Customization works on a second object: a copy is created with its own panels, and the
 * closing step either drops temporary panels or makes them permanent.
 */
#pragma once
// One page of the ribbon: its tab on the tab row and the panels shown while it is active. The
// category fits its panels into the width it is given by stepping them down through their size
// levels, collapsing them, and scrolling when even that is too wide.

#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "uilib/drawing/images/ZUVIToolBarImages.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategoryScroll.h"
#include "uilib/ribbon/categories/ZUVIRibbonTab.h"

#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonCmdUI;
class CZUVIRibbonMainPanel;
class CZUVIRibbonPanel;
class CZUVIRibbonPanelMenuBar;

// A panel is addressed in two ways that must not be mixed. RemovePanel takes its zero-based index
// in m_arPanels, while the accessibility methods number the visible panels from 1. With one of two
// panels hidden, the other is child 1 whatever its index.
class CZUVIRibbonCategory : public CZUVIBaseAccessibleObject
{
    // CreateCustomizationCopy builds its object through GetRuntimeClass()->CreateObject(), which
    // needs this macro and a constructor without arguments. A derived class needs its own
    // DYNCREATE declaration too, or its copy would not be of the derived class.
    DECLARE_DYNCREATE(CZUVIRibbonCategory)
public:
    // CreateObject() uses this constructor, so a category can exist before it has a bar.
    // CreateCustomizationCopy sets the bar, the tab and the panels afterwards.
    CZUVIRibbonCategory();
    CZUVIRibbonCategory(CZUVIRibbonBar* pParentRibbonBar, LPCTSTR lpszName, UINT uiSmallImagesResID,
                        UINT uiLargeImagesResID, CSize sizeSmallImage = CSize(16, 16),
                        CSize sizeLargeImage = CSize(32, 32));
    // A category made by the user in the customization dialog.
    explicit CZUVIRibbonCategory(CZUVIRibbonBar* pParentRibbonBar);
    ~CZUVIRibbonCategory() override;

    // Names and keys
    const CString& GetName() const { return m_strName; }
    // Removes the "&" marks; the characters after them become the tab's key-tip keys.
    void SetName(LPCTSTR lpszName);
    void SetKeys(LPCTSTR lpszKeys);
    CString GetDisplayName(BOOL bUpper = FALSE) const;
    int GetKey() const { return m_nKey; }
    void SetKey(int nKey) { m_nKey = nKey; }

    // Panels (owned)
    CZUVIRibbonPanel* AddPanel(LPCTSTR lpszPanelName, HICON hIcon = nullptr, CRuntimeClass* pRTI = nullptr,
                               BOOL bAutoDestroyIcon = TRUE, int nInsertAt = -1);
    CZUVIRibbonPanel* AddPanel(LPCTSTR lpszPanelName, CZUVIToolBarImages* pImages, int nImageIndex,
                               CRuntimeClass* pRTI = nullptr, int nInsertAt = -1);
    void AttachPanel(CZUVIRibbonPanel* pPanel, int nIndex = -1);
    void InsertPanel(CZUVIRibbonPanel* pPanel, int nIndex = -1);
    // EndCustomization stays at the same index after a removal, so it counts on the next panel
    // moving down into the freed slot.
    BOOL RemovePanel(int nIndex, BOOL bDelete = TRUE);
    // The cast to int lets signed loop counters be compared with the count without mixing signed
    // and unsigned values.
    int GetPanelCount() const { return int(m_arPanels.size()); }
    CZUVIRibbonPanel* GetPanel(int nIndex) const;
    // HasPanel tests the result for >= 0, so a panel that is not in this category must give a
    // negative index.
    int GetPanelIndex(const CZUVIRibbonPanel* pPanel) const;
    BOOL HasPanel(const CZUVIRibbonPanel* pPanel) const { return GetPanelIndex(pPanel) >= 0; }
    // Fills the vector and returns how many panels there are. The accessibility methods check a
    // child number n against the result and then read entry n - 1, so the count and the vector
    // must agree.
    int GetVisiblePanels(std::vector<CZUVIRibbonPanel*>& panels) const;
    CZUVIRibbonPanel* GetPanelFromPoint(CPoint point) const;
    CZUVIRibbonPanel* FindPanelWithElement(const CZUVIBaseRibbonElement* pElement) const;
    CZUVIRibbonPanel* FindPanelCopy(const CZUVIRibbonPanel* pPanel) const;
    void SetCollapseOrder(const std::vector<int>& order);
    const std::vector<int>& GetCollapseOrder() const { return m_arCollapseOrder; }
    // An element that belongs to the category without sitting on a panel (owned).
    void AddHidden(CZUVIBaseRibbonElement* pElement);
    int GetHiddenCount() const { return int(m_arHiddenElements.size()); }

    // Elements
    CZUVIBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bVisibleOnly = TRUE, BOOL bExcludeCustom = FALSE) const;
    void GetElements(std::vector<CZUVIBaseRibbonElement*>& elements) const;
    void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements) const;
    // These add to the array: the panels' elements first, then the hidden elements.
    void GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& elements) const;
    void GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements, DWORD dwFlags = 0) const;
    // Hidden only: the elements the category keeps hidden, without its panels.
    void CollectIDs(std::vector<UINT>& ids, BOOL bHiddenOnly = FALSE) const;
    BOOL FindSearchMatches(CZUVIRibbonSearchRequest& request) const;
    CZUVIBaseRibbonElement* GetDroppedDown() const;
    CZUVIBaseRibbonElement* GetFocused() const;
    void OnChangeVisualManager();
    void SetElementSpacing(CSize size);

    // State
    CZUVIRibbonBar* GetParentRibbonBar() const { return m_pParentRibbonBar; }
    // Stores the pointer only; the tab and the panels are not told of the new bar here.
    void SetParentRibbonBar(CZUVIRibbonBar* pBar) { m_pParentRibbonBar = pBar; }
    CZUVIRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    // FocusElement names this bar's window in its focus event and sends no event while the pointer
    // is null.
    void SetParentMenuBar(CZUVIRibbonPanelMenuBar* pMenuBar) { m_pParentMenuBar = pMenuBar; }
    // Returns the member itself, so the reference lives no longer than the category and changes
    // made through it act on the category's own tab.
    CZUVIRibbonTab& GetTab() { return m_tab; }
    CRect GetTabRect() const { return m_tab.GetRect(); }
    CRect GetRect() const { return m_rect; }
    // The rectangle is in the ribbon bar's client coordinates. FillAccData and accLocation convert
    // it to screen coordinates on that basis.
    void SetRect(const CRect& rect) { m_rect = rect; }
    BOOL IsActive() const { return m_bIsActive; }
    void SetActive(BOOL bIsActive = TRUE);
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL bIsVisible) { m_bIsVisible = bIsVisible; }
    BOOL IsCustom() const { return m_bIsCustom; }
    void SetCustom(BOOL bSet) { m_bIsCustom = bSet; }
    BOOL IsPrintPreview() const { return m_bIsPrintPreview; }
    void SetPrintPreview(BOOL bSet) { m_bIsPrintPreview = bSet; }
    BOOL IsTemporary() const { return m_bIsTemporary; }
    void SetTemporary(BOOL bSet) { m_bIsTemporary = bSet; }
    BOOL IsMarkedForRemoval() const { return m_bToBeRemoved; }
    // EndCustomization(FALSE) takes the mark back, while EndCustomization(TRUE) leaves it as it
    // is.
    void MarkForRemoval(BOOL bSet) { m_bToBeRemoved = bSet; }
    BOOL IsVertical() const { return m_bVertical; }
    void SetVertical(BOOL bSet);
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD GetApplicationModes() const { return m_dwApplicationModes; }
    void SetApplicationModes(DWORD dwModes) { m_dwApplicationModes = dwModes; }
    UINT GetContextID() const { return m_uiContextID; }
    // CreateCustomizationCopy treats 0 as the plain case: a copy with any other ID starts hidden.
    void SetContextID(UINT uiContextID) { m_uiContextID = uiContextID; }
    // The colour number of the context group's tab (0 for a plain category).
    int GetContextColor() const { return m_tab.GetContextColor(); }
    // The colour is kept in the tab and the context ID in the category, so the two are set by
    // separate calls.
    void SetContextColor(int nColor) { m_tab.SetContextColor(nColor); }
    CRect GetSourceTabRect() const { return m_rectSourceTab; }
    BOOL IsScrollButtonsEnabled() const { return m_bScrollButtonsEnabled; }
    void EnableScrollButtons(BOOL bEnable) { m_bScrollButtonsEnabled = bEnable; }
    CZUVIRibbonCategoryScroll& GetScrollLeft() { return m_ScrollLeft; }
    CZUVIRibbonCategoryScroll& GetScrollRight() { return m_ScrollRight; }
    int GetScrollOffset() const { return m_nScrollOffset; }
    BOOL IsOverflow() const { return m_bOverflow; }
    // clock() ticks when the category last became active; -1 while inactive.
    clock_t GetActivationTime() const { return m_ActiveTime; }
    BOOL IsMouseDownInPanel() const { return m_bMouseIsPressed; }
    // Raised by the bar during its own layout: an empty rectangle still empties the panels.
    void SetLayoutWhenEmpty(BOOL bSet) { m_bLayoutWhenEmpty = bSet; }
    void ShowRibbonBody(BOOL bShow);
    // Shows the category under its tab while the ribbon is minimised.
    void ShowAsPopup(int nLeft, int nTop, int nRight, int nBottom);

    // Layout
    void EnsureVisible(CZUVIBaseRibbonElement* pElement);
    CZUVIBaseRibbonElement* ScrollToFirstElement();
    CZUVIBaseRibbonElement* ScrollToLastElement();
    int GetMaxHeight(CDC* pDC);
    int GetMinWidth(CDC* pDC);
    void ResetPanelWidths();
    void ResetPanelLevels();
    CSize GetImageSize(BOOL bIsLargeImage) const;
    CZUVIToolBarImages& GetSmallImages() { return m_SmallImages; }
    CZUVIToolBarImages& GetLargeImages() { return m_LargeImages; }

    // Mouse
    CZUVIBaseRibbonElement* HitTest(CPoint point, BOOL bCheckPanelCaption = FALSE) const;
    CZUVIRibbonPanel* HighlightPanel(CZUVIRibbonPanel* pHLPanel, CPoint point);

    // Customization
    CZUVIRibbonCategory* CreateCustomizationCopy(CZUVIRibbonBar* pBar);
    // Returns this same category in both cases and does not delete it, even if it is marked for
    // removal.
    CZUVIRibbonCategory* EndCustomization(BOOL bKeep);

    // Accessibility
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    // The visible panels are collected afresh on each call, so a child number kept by a client can
    // mean another panel once one has been shown, hidden or removed.
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // Gives the ribbon bar even when a menu bar is set, and null when there is no ribbon bar.
    CWnd* GetAccHostWnd() override;
    // Leaves its result in the record behind AccData(), which accHitTest also writes. Read the
    // record before making another accessibility call.
    BOOL PrepareAccChildData(int nChildId) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

    virtual BOOL IsHidden() const;
    virtual void RecalcLayout(CDC* pDC);
    virtual void OnDraw(CDC* pDC);
    virtual void ResetPanelState();
    virtual CZUVIBaseRibbonElement* OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint point);
    virtual CZUVIBaseRibbonElement* OnMouseMove(CPoint point);
    virtual void OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL QueryPanels(WPARAM wParam, LPARAM lParam);
    virtual BOOL DrawElementImage(CDC* pDC, CRect rect, CZUVIBaseRibbonElement* pElement, BOOL bIsLargeImage,
                                  int nImageIndex, BOOL bCenter);
    virtual void CopyFrom(CZUVIRibbonCategory& src);
    // Does nothing in this class, so an override has no base work to keep.
    virtual void OnAfterLayout() {}
    virtual void ResetImages();
    virtual BOOL ScrollHorz(BOOL bScrollLeft, int nScrollOffset = 0);
    virtual BOOL ScrollVert(BOOL bScrollUp, int nScrollOffset = 0);
    virtual void ShowElements(BOOL bShow = TRUE);
    virtual void RepositionPanelsHorz(CDC* pDC);
    virtual void RepositionPanelsVert(CDC* pDC);
    virtual void OnFontChanged();
    // Returns FALSE for keys it does not act on, and also for Tab and the arrows when an element
    // already has the focus, so that the caller can go on with its own navigation.
    virtual BOOL OnKey(UINT nChar);
    virtual CZUVIRibbonMainPanel* GetMainPanel() const;
    virtual void UpdateChildCtrls();
    virtual BOOL GetBarOption() const;

private:
    // Each parameter has a default, so this can be called with no arguments at all. The image
    // sizes then are 0 by 0, not the 16 and 32 pixels of the public constructor.
    void CommonInit(CZUVIRibbonBar* pParentRibbonBar = nullptr, LPCTSTR lpszName = nullptr, UINT uiSmallImagesResID = 0,
                    UINT uiLargeImagesResID = 0, CSize sizeSmallImage = CSize(0, 0),
                    CSize sizeLargeImage = CSize(0, 0));
    void LoadImageStrip(CZUVIToolBarImages& images, UINT uiResID, CSize size, CSize sizeScaledFrom);
    void InvalidateLayoutCaches();
    int GetPanelSpacing();
    void MeasurePanels(CDC* pDC);
    BOOL FitsInWidth(int nWidth);
    BOOL ApplyCollapseOrder(int nWidth);
    void ReducePanelsToWidth(int nWidth);
    void CollapseAllPanels();
    void RepositionScrollButtons();
    void RedrawAfterScroll();
    void RunScrollLayout(BOOL bVertical);
    CZUVIToolBarImages& ImageStripFor(BOOL bIsLargeImage, BOOL bGrey);
    // pFocused may be null, but pTarget is used without a test and must point to an element.
    BOOL FocusElement(CZUVIBaseRibbonElement* pTarget, CZUVIBaseRibbonElement* pFocused);

    // Holds the name without "&" marks. CreateCustomizationCopy therefore assigns it directly,
    // since SetName would find no keys left in it.
    CString m_strName;
    int m_nKey = -1;
    // DWORD(-1) has all 32 bits set, so a test for any single mode bit succeeds until
    // SetApplicationModes narrows the mask.
    DWORD m_dwApplicationModes = DWORD(-1);
    BOOL m_bIsPrintPreview = FALSE;
    BOOL m_bIsActive = FALSE;
    BOOL m_bIsVisible = TRUE;
    BOOL m_bIsCustom = FALSE;
    DWORD_PTR m_dwData = 0;
    BOOL m_bVertical = FALSE;
    // Since the category owns these panels, a panel must not be in the lists of two categories. A
    // customization copy holds panels made by CreateCopyForCategory for this reason.
    std::vector<CZUVIRibbonPanel*> m_arPanels;
    // May be null, and a bar may not have a window yet. Code that converts coordinates tests both
    // the pointer and GetSafeHwnd() first.
    CZUVIRibbonBar* m_pParentRibbonBar = nullptr;
    CZUVIRibbonPanelMenuBar* m_pParentMenuBar = nullptr;
    BOOL m_bMouseIsPressed = FALSE;
    CRect m_rect;
    // Held by value but linked back to its category, so after CopyFrom the link must be set to the
    // new owner with SetParentCategory. The two scroll buttons follow the same rule.
    CZUVIRibbonTab m_tab;
    CRect m_rectSourceTab;
    CZUVIRibbonCategoryScroll m_ScrollLeft;
    CZUVIRibbonCategoryScroll m_ScrollRight;
    int m_nScrollOffset = 0;
    UINT m_uiContextID = 0;
    int m_nLastCategoryWidth = -1;
    int m_nLastCategoryOffsetY = 0;
    int m_nMinWidth = -1;
    BOOL m_bOverflow = FALSE;
    int m_nFullHeight = -1;
    std::vector<int> m_arCollapseOrder;
    clock_t m_ActiveTime = clock_t(-1);
    BOOL m_bIsTemporary = FALSE;
    BOOL m_bToBeRemoved = FALSE;
    BOOL m_bLayoutWhenEmpty = FALSE;
    BOOL m_bScrollButtonsEnabled = TRUE;
    CZUVIToolBarImages m_SmallImages;
    CZUVIToolBarImages m_LargeImages;
    CZUVIToolBarImages m_SmallImagesGrey;
    CZUVIToolBarImages m_LargeImagesGrey;
    std::vector<CZUVIBaseRibbonElement*> m_arHiddenElements;
};
