/*
 * Keeps a list of ribbon elements, works out the widths that list can be laid out in, and stores
 * which of those widths is in use. Measuring comes before choosing: the list of level widths has
 * to be filled before a level index means anything, and positions follow from the level chosen.
 * The popup roles share this same state and are told apart by flags and by the palette button
 * pointer rather than by separate classes. Setters with a body here just store their value, so a
 * change made after a layout shows once the panel is laid out and drawn again.
 */
#pragma once
// A titled group of elements inside a category, with an optional launch button in its caption. It
// measures in advance the widths it can take (widest first) and, when there is no room, collapses
// into one button that drops the panel as a popup. The same class serves as the body of popups:
// a dropped panel, a menu of elements, a toolbar-like popup and a gallery popup.

#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonDefaultPanelButton.h"
#include "uilib/ribbon/panels/ZUVIRibbonLaunchButton.h"

#include <map>
#include <vector>

// Names are enough for these types because the header uses them through pointers. The base class
// and the two button members need complete types, which is why their headers are included instead.
class CZUVIRibbonBar;
class CZUVIRibbonCategory;
class CZUVIRibbonCmdUI;
class CZUVIRibbonPanelMenu;
class CZUVIRibbonPanelMenuBar;
class CZUVIRibbonPaletteButton;
class CZUVIScrollBar;
class CZUVIToolBarImages;

// The data members are private, so a derived panel such as an application menu works through the
// public and protected accessors, and overrides the virtual steps to change measuring, placing or
// drawing.
class CZUVIRibbonPanel : public CZUVIBaseAccessibleObject
{
    // Run-time creation goes through the default constructor and cannot pass arguments, so a panel
    // made that way starts with no name or icon. The class also needs its matching
    // IMPLEMENT_DYNCREATE in one source file.
    DECLARE_DYNCREATE(CZUVIRibbonPanel)
public:
    // With every argument defaulted this is also the default constructor that run-time creation
    // needs. It is explicit so that a plain string never turns into a panel by itself.
    explicit CZUVIRibbonPanel(LPCTSTR lpszName = nullptr, HICON hIcon = nullptr, BOOL bAutoDestroyIcon = TRUE);
    CZUVIRibbonPanel(LPCTSTR lpszName, CZUVIToolBarImages* pImages, int nImageIndex);
    // Makes the gallery popup form of the panel. A bare nullptr argument matches this overload and
    // the name overload equally well and does not compile, so cast it to the type meant.
    explicit CZUVIRibbonPanel(CZUVIRibbonPaletteButton* pPaletteButton);
    // The element list holds raw pointers, so destroying the vector by itself frees no element.
    ~CZUVIRibbonPanel() override;

    // A member-by-member copy would leave two panels holding the same owned element pointers.
    // CopyFrom and CreateCopyForCategory are the ways to duplicate a panel.
    CZUVIRibbonPanel(const CZUVIRibbonPanel&) = delete;
    CZUVIRibbonPanel& operator=(const CZUVIRibbonPanel&) = delete;

    // The counter that numbers the collapsed-panel buttons of the process; a ribbon built anew starts it again.
    static void ResetCollapsedButtonIds();

    // Accessibility: the panel is a toolbar whose children are its visible elements.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    // In MSAA child ids start at 1 and 0 (CHILDID_SELF) means the object itself, so a count of
    // three stands for ids 1 to 3, not 0 to 2.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    CWnd* GetAccHostWnd() override;
    BOOL PrepareAccChildData(int nChildId) override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

    virtual void CopyFrom(const CZUVIRibbonPanel& src);
    virtual BOOL IsMainPanel() const { return FALSE; }
    // Default arguments of a virtual method are taken from the static type of the caller's
    // pointer. An override has to repeat FALSE here, or the same call would mean different things
    // through a base and a derived pointer.
    virtual CZUVIBaseRibbonElement* HitTest(CPoint point, BOOL bCheckCaption = FALSE);
    virtual int HitTestIndex(CPoint point) const;
    virtual int GetIndex(CZUVIBaseRibbonElement* pElem) const;
    // This version returns FALSE without writing to the rectangle, so callers must test the result
    // before they read it.
    virtual BOOL GetSideRect(CRect&) const { return FALSE; }
    virtual void RecalcWidths(CDC* pDC, int nHeight);
    virtual BOOL Add(CZUVIBaseRibbonElement* pElem);
    virtual BOOL AddSeparator(BOOL bArg = TRUE);
    virtual BOOL Insert(CZUVIBaseRibbonElement* pElem, int nIndex);
    virtual BOOL InsertSeparator(int nIndex, BOOL bArg = TRUE);
    virtual void RemoveAll();
    // Does nothing here, so callers may call it on a panel of any kind without first testing its
    // type.
    virtual void SelectView(CZUVIBaseRibbonElement*) {}
    virtual BOOL OnKey(UINT nChar);
    // Virtual although a plain flag backs it: a derived panel may answer without the flag ever
    // being set, so ask this method rather than relying on SetBackstage having been called.
    virtual BOOL IsBackstage() const { return m_bBackstage; }
    virtual int GetPanelHeight(CDC* pDC);
    virtual BOOL HasFixedWidth() const { return FALSE; }
    virtual void OnDraw(CDC* pDC);
    virtual void Reposition(CDC* pDC, const CRect& rect);
    virtual void RepositionMenu(CDC* pDC, const CRect& rect);
    virtual void RepositionGalleryPopup(CDC* pDC, const CRect& rect);
    virtual void OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    virtual BOOL QueryElements(WPARAM wParam, LPARAM lParam);
    virtual void NotifyElementsLaidOut(CDC* pDC);
    virtual void ShowElements(BOOL bShow = TRUE);
    virtual void RedrawElement(CZUVIBaseRibbonElement* pElem);
    virtual void OnDrawMenuBorder(CDC*, CZUVIRibbonPanelMenuBar*) {}
    virtual void ResetImages();
    virtual void OnFontChanged();
    virtual void UpdateChildCtrls();
    virtual CSize GetCaptionSize(CDC* pDC) const;
    virtual BOOL CanBeCollapsedAll();
    virtual void Highlight(BOOL bHighlight, CPoint point);
    virtual CZUVIBaseRibbonElement* MouseButtonDown(CPoint point);
    virtual void MouseButtonUp(CPoint point);
    virtual BOOL IsHidden() const;

    // Elements (the panel owns what it is given).
    BOOL Remove(int nIndex, BOOL bDelete = TRUE);
    // This is the raw size of the list, so hidden elements count too. The cast gives a signed
    // value that suits int loop indexes; an empty panel gives 0.
    int GetCount() const { return int(m_arElements.size()); }
    CZUVIBaseRibbonElement* GetElement(int nIndex) const;
    BOOL HasElement(const CZUVIBaseRibbonElement* pElem) const;
    CZUVIBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bNonCustom = FALSE);
    // The vector receives borrowed pointers. The panel still owns the elements, so do not delete
    // them, and do not keep the pointers past a call that removes or replaces elements.
    void GetElements(std::vector<CZUVIBaseRibbonElement*>& arElements);
    void GetElementsByID(UINT uiCmdID, std::vector<CZUVIBaseRibbonElement*>& arElements);
    void GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& arElements, DWORD dwFlags = 0);
    void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& arElements);
    CZUVIBaseRibbonElement* GetHighlighted() const { return m_pHighlighted; }
    // Unlike the highlighted element, the pressed, dropped-down and focused ones have no field of
    // their own in this class, so there is no stored pointer to keep in step when one of these
    // states changes.
    CZUVIBaseRibbonElement* GetPressed() const;
    CZUVIBaseRibbonElement* GetDroppedDown() const;
    CZUVIBaseRibbonElement* GetFocused() const;
    CZUVIBaseRibbonElement* GetFirstTabStop() const;
    CZUVIBaseRibbonElement* GetLastTabStop() const;
    void SetFocusedElement(CZUVIBaseRibbonElement* pElem);
    void CollectIDs(std::vector<UINT>& ids);

    // Properties and modes.
    const CString& GetName() const { return m_strName; }
    // The stored level widths are left alone, so widths measured with the old name stay in place
    // until they are measured again.
    void SetName(const CString& name) { m_strName = name; }
    void GetDisplayName(CString& strName) const;
    CString GetDisplayName() const;
    void SetKeys(LPCTSTR lpszKeys);
    CRect GetRect() const { return m_rect; }
    // Moves no element and leaves the caption rectangle as it was; Reposition is the call that
    // takes a rectangle and a device context to lay the panel out.
    void SetRect(const CRect& rect) { m_rect = rect; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    CZUVIRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
    void SetParentCategory(CZUVIRibbonCategory* pCategory) { m_pParentCategory = pCategory; }
    CZUVIRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    void SetParentMenuBar(CZUVIRibbonPanelMenuBar* pBar);
    CZUVIBaseRibbonElement* GetParentMenuButton() const;
    CZUVIRibbonPanel* GetOriginal() const { return m_pOriginal; }
    int GetTag() const { return m_nTag; }
    void SetTag(int nTag) { m_nTag = nTag; }
    DWORD GetApplicationModes() const { return m_dwApplicationModes; }
    void SetApplicationModes(DWORD dwModes) { m_dwApplicationModes = dwModes; }

    BOOL IsCustom() const { return m_bCustom; }
    void MarkCustom();
    BOOL IsTemporary() const { return m_bTemporary; }
    // Called with no argument this turns the mark on. The same holds for SetRemoved, so pass FALSE
    // explicitly to clear either one.
    void SetTemporary(BOOL bSet = TRUE) { m_bTemporary = bSet; }
    BOOL IsRemoved() const { return m_bRemoved; }
    // Marks the panel and nothing more: its elements stay in the list and keep their owner, so
    // clearing the mark later finds them still there.
    void SetRemoved(BOOL bSet = TRUE) { m_bRemoved = bSet; }

    void SetAlwaysAlignByColumn(BOOL bSet = TRUE);
    BOOL IsAlwaysAlignByColumn() const { return m_bAlwaysAlignByColumn; }
    void SetNeverCollapse(BOOL bSet = TRUE);
    BOOL IsNeverCollapse() const { return m_bNeverCollapse; }
    void SetAlwaysCollapse(BOOL bSet = TRUE);
    BOOL IsAlwaysCollapse() const { return m_bAlwaysCollapse; }
    // Elements already placed keep their positions; the flag can matter only to a later layout.
    void SetCenterColumnVert(BOOL bSet = TRUE) { m_bCenterColumnVert = bSet; }
    BOOL IsCenterColumnVert() const { return m_bCenterColumnVert; }
    void SetJustifyColumns(BOOL bSet = TRUE) { m_bJustifyColumns = bSet; }
    BOOL IsJustifyColumns() const { return m_bJustifyColumns; }
    BOOL IsColumnLayout() const { return m_bColumnLayout; }
    void SetPreferredElementSize(const CSize& size);
    void SetElementsHostedInPopup(BOOL bSet);
    void NotifyHostChanged();

    // Popup roles.
    BOOL IsMenuMode() const { return m_bMenuMode; }
    // The role flags are independent. Setting one does not clear another, so code that reuses a
    // panel in a different role must reset the flags of the old role itself.
    void SetMenuMode(BOOL bSet) { m_bMenuMode = bSet; }
    BOOL IsMenuLook() const { return m_bMenuLook; }
    void SetMenuLook(BOOL bSet) { m_bMenuLook = bSet; }
    BOOL IsToolbarPopup() const { return m_bToolbarPopup; }
    void SetToolbarPopup(BOOL bSet) { m_bToolbarPopup = bSet; }
    BOOL IsSingleWidth() const { return m_bSingleWidth; }
    void SetSingleWidth(BOOL bSet) { m_bSingleWidth = bSet; }
    BOOL IsMoreBelow() const { return m_bMoreBelow; }
    int GetScrollPos() const { return m_nScrollPos; }
    // Stores the position with no range check and no redraw, and leaves the scroll bar as it is.
    // The caller must pass a position that fits the content.
    void SetScrollPos(int nPos) { m_nScrollPos = nPos; }
    void SetScrollPosH(int nPos) { m_nScrollPosH = nPos; }
    int GetScrollPosH() const { return m_nScrollPosH; }
    void SetScrollBars(CZUVIScrollBar* pScrollBarV, CZUVIScrollBar* pScrollBarH);
    void SetNavigateListItemsOnly(BOOL bSet) { m_bNavigateListItemsOnly = bSet; }

    // Layout state.
    BOOL IsCollapsed() const;
    BOOL IsShowsElements() const { return m_bShowsElements; }
    BOOL IsMeasuring() const { return m_bMeasuring; }
    int GetRows() const { return m_nRows; }
    int GetFullWidth() const { return m_nFullWidth; }
    int GetXMargin() const { return m_nXMargin; }
    int GetYMargin() const { return m_nYMargin; }
    int GetMaxRows() const { return m_nMaxRows; }
    int GetLevelCount() const { return int(m_arLevelWidths.size()); }
    int GetLevelWidth(int nLevel) const;
    // Returns a reference to the live list, not a snapshot. Measuring again can change it under
    // the caller, so take a copy if the widths must survive a new measurement.
    const std::vector<int>& GetLevelWidths() const { return m_arLevelWidths; }
    int GetCurrentLevel() const { return m_nCurrentLevel; }
    // No range check is made. Valid levels run from 0 to GetLevelCount() - 1, and a higher level
    // is narrower: with widths 300, 220 and 60, level 1 means 220 and level 3 does not exist.
    // While the list is empty no level is valid.
    void SetCurrentLevel(int nLevel) { m_nCurrentLevel = nLevel; }
    int GetMinWidth(CDC* pDC);
    void RequestCollapse();
    void Collapse(CDC* pDC);
    // Level widths are kept between layouts, and they depend on fonts and image sizes, so they
    // cannot be carried over to a theme that changes those.
    void ResetLevelsOnThemeChange();
    BOOL IsScenicLook() const;
    // A panel of a category that stacks its panels from top to bottom is parted from the next one
    // by a line along its bottom rather than its right edge.
    BOOL HasHorizontalSeparator() const;
    // Static because the answer depends on the command id alone, so it can be asked without a
    // panel at hand.
    static BOOL IsCommandVisible(UINT uiCmdID);

    // Hot state and popups.
    BOOL IsHighlighted() const { return m_bHot; }
    // This is the hot state of the panel as a whole. It is separate from the highlighted element,
    // and changing one here leaves the other as it was.
    void SetHighlighted(BOOL bSet) { m_bHot = bSet; }
    void ResetHotState();
    CZUVIRibbonPanelMenu* ShowPopup(CZUVIRibbonDefaultPanelButton* pButton = nullptr);

    // The two buttons every panel embeds.
    CZUVIRibbonDefaultPanelButton& GetDefaultButton() { return m_btnCollapsed; }
    // Both buttons are returned by reference to members of the panel. They live exactly as long as
    // it does, so never delete them or keep their addresses after the panel is gone.
    const CZUVIRibbonDefaultPanelButton& GetDefaultButton() const { return m_btnCollapsed; }
    CZUVIRibbonLaunchButton& GetLaunchButton() { return m_btnLaunch; }
    const CZUVIRibbonLaunchButton& GetLaunchButton() const { return m_btnLaunch; }

    // Copies and customization.
    CZUVIRibbonPanel* CreateCopyForCategory(CZUVIRibbonCategory* pCategory) const;
    void RemoveTemporaryElements(BOOL bKeep);
    void RedrawChildControls(const CRect& rect);
    BOOL MatchesSearch(CZUVIRibbonSearchRequest& request);

    // The application menu drawn with the scenic look, or shown as a backstage view.
    void SetScenicLook(BOOL bSet) { m_bScenicLook = bSet; }
    void SetBackstage(BOOL bSet) { m_bBackstage = bSet; }

    // Gallery popup (the body of a dropped gallery).
    CZUVIRibbonPaletteButton* GetPaletteButton() const { return m_pPaletteButton; }
    // The role is derived from the pointer instead of a flag of its own, so the two cannot
    // disagree, and code inside a TRUE branch may rely on GetPaletteButton() not being null.
    BOOL IsGalleryPopup() const { return m_pPaletteButton != nullptr; }
    CRect GetGalleryTopRect() const { return m_rectGalleryTop; }
    CRect GetGalleryBottomRect() const { return m_rectGalleryBottom; }
    void SetGalleryBodyFixed(BOOL bSet) { m_bGalleryBodyFixed = bSet; }
    void OnDrawGalleryPopup(CDC* pDC);
    CSize GetGalleryPopupMinSize() const;
    CRect GetGalleryVisibleRect() const;
    // One parameter carries two meanings: nValue is a distance from the current position when
    // bIsDelta is TRUE, and a position otherwise.
    void ScrollGallery(int nValue, BOOL bIsDelta);
    void EnsureVisible(CZUVIBaseRibbonElement* pElem, BOOL bUpdateScrollBar);
    // Application menu
    // The application button sets the menu's horizontal margin before it opens.
    void SetXMargin(int nMargin) { m_nXMargin = nMargin; }

    // Panel menu
    // A popup filled from a list sets the space around the elements.
    void SetMargins(int nXMargin, int nYMargin)
    {
        // These replace the defaults of 4 and 2. Set them before the popup is measured, since
        // sizes already worked out are not corrected here.
        m_nXMargin = nXMargin;
        m_nYMargin = nYMargin;
    }
    // Application-menu search
    // Makes the element the hot one without touching the previous one (null: none).
    void SetHighlightedElement(CZUVIBaseRibbonElement* pElement) { m_pHighlighted = pElement; }

    // Customization keys
    // The panel's own customization key, given by its bar; below 1 while it has none.
    int GetKey() const { return m_nKey; }
    // Zero, the initial value, counts as having no key, so passing 0 takes the key away again.
    void SetKey(int nKey) { m_nKey = nKey; }

protected:
    // Layout steps.
    void PrepareElementsForLayout(CDC* pDC);
    BOOL LayoutColumns(CDC* pDC, const CRect& rect, int nAvailWidth, int nAvailHeight);
    // Hands back the total width, the width of the last column and the per-column counts through
    // its reference parameters. They describe one placement and go stale once any element changes
    // size.
    BOOL PlaceColumns(CDC* pDC, const CRect& rect, int nAvailHeight, int& nWidth, int& nLastColumnWidth,
                      std::map<int, int>& columnCounts);
    // Reads the counts of the latest placement and cannot update them. After a step that changed
    // something, the columns must be placed again before the counts are used for the next step.
    BOOL ShrinkOneStep(const std::map<int, int>& columnCounts);
    BOOL ReduceGallery();
    BOOL ShrinkLargeGroup();
    BOOL ShrinkColumnToCompact();
    BOOL ShrinkLargeToFillColumn(const std::map<int, int>& columnCounts);
    BOOL ShrinkAllToCompact();
    BOOL MeasureColumnLevels(CDC* pDC, int nHeight, int nCollapsedWidth);
    void MeasureRowLevels(CDC* pDC, int nHeight, int nCollapsedWidth, int nWorkWidth);
    BOOL LayoutRows(CDC* pDC, const CRect& rect, int nAvailWidth, int nAvailHeight, int nCaptionHeight);
    // Works in place on the caller's row widths, so code that runs after it sees the balanced
    // values and not the measured ones.
    void BalanceRows(std::vector<int>& rowWidths);
    void SpreadRowsVertically(int nAvailHeight, int nRowHeight);
    void FinishLayout(CDC* pDC, int nCaptionWidth, int nCaptionHeight, int nCollapsedWidth);
    void AlignColumns(int nCaptionHeight);
    void CenterColumnVert(int nFirst, int nLast, int nExtra);
    void JustifyColumn(int nFirst, int nLast);
    void PlaceLaunchButton(int nCaptionHeight);
    int MeasureCollapsedButton(CDC* pDC);
    void ReplaceUserTools();
    CZUVIBaseRibbonElement* GalleryFirstTabStop() const;
    CZUVIBaseRibbonElement* GalleryLastTabStop() const;
    CZUVIRibbonBar* GetRibbonBar() const;
    void FillMenuBackground(CDC* pDC);
    void DrawElements(CDC* pDC, const CRect& rectClip, COLORREF clrText);
    void DrawElement(CDC* pDC, CZUVIBaseRibbonElement* pElem);
    void RedrawPanel();
    void HideToolTips();
    void MeasureForPopup(CWnd* pHost);
    BOOL ActivateHighlighted();
    BOOL SelectTarget(CZUVIBaseRibbonElement* pTarget);
    BOOL OpenSubMenuOfHighlighted();
    BOOL CloseSubMenu();
    BOOL Navigate(UINT nChar);
    BOOL OnMenuMnemonic(UINT nKey);
    // Builds a new list for each call and returns it by value, while the elements in it still
    // belong to the panel. An index into it is not an index into m_arElements, because hidden
    // elements are not accessible children.
    std::vector<CZUVIBaseRibbonElement*> GetAccChildren();
    HRESULT NavigateToSiblingPanel(int nStep, VARIANT* pvarEndUpAt);
    BOOL IsGalleryItem(const CZUVIBaseRibbonElement* pElem) const;
    // Must run before UpdateGalleryScrollBar, which needs the bottom items' height that this step
    // hands back through its last parameter.
    int PlaceFixedSubItems(CDC* pDC, int nBottomLimit, int& nBottomItemsHeight);
    // Must run before PlaceBottomSubItems: the sub-item height and text offset handed back here
    // are inputs there, which lets both groups share one row height and text position.
    int PlaceTopSubItems(CDC* pDC, BOOL bUndo, int& nSubItemHeight, int& nTextOffset);
    int PlaceGalleryItems(CDC* pDC, BOOL bListMode, int nCaptionExtra, int y, int nContentRight);
    void PlaceBottomSubItems(CDC* pDC, int nSubItemHeight, int nTextOffset);
    void UpdateGalleryScrollBar(int nBottomLimit, int nBottomItemsHeight, int nScrollWidth);
    void FillGalleryArea(CDC* pDC, const CRect& rect);
    void ScrollGalleryForKey(UINT nChar);
    BOOL IsGallerySubItem(const CZUVIBaseRibbonElement* pElem) const;
    // Application menu
    void SetMeasuring(BOOL bSet) { m_bMeasuring = bSet; }
    // Together with SetMeasuring and SetLevelWidths this lets a derived panel that does its own
    // measuring store the results, since the fields are private.
    void SetFullWidth(int nWidth) { m_nFullWidth = nWidth; }
    // Replaces the whole list but leaves the current level alone. If level 2 was in use and the
    // new list holds a single width, the caller must also set the level back to 0.
    void SetLevelWidths(const std::vector<int>& widths) { m_arLevelWidths = widths; }
    // The host's scroll bars handed over by SetScrollBars; null when the host has none.
    CZUVIScrollBar* GetScrollBarV() const { return m_pScrollBarV; }
    CZUVIScrollBar* GetScrollBarH() const { return m_pScrollBarH; }

private:
    // Categories: a category made from a run-time class initialises its new panels.
    friend class CZUVIRibbonCategory;

    // Takes both an icon and an image list with an index, so one routine covers either source of
    // the picture. A category calls it on a panel it made at run time, which is how such a panel
    // gets the name its default constructor could not take.
    void InitPanel(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon, CZUVIToolBarImages* pImages, int nImageIndex);
    void MoveElementsRight(int nOffset);

    int m_nTag = -1;
    CZUVIRibbonPanel* m_pOriginal = nullptr;
    BOOL m_bCustom = FALSE;
    BOOL m_bTemporary = FALSE;
    BOOL m_bRemoved = FALSE;
    CString m_strName;
    CRect m_rect;
    int m_nSpare = 0;
    CZUVIRibbonCategory* m_pParentCategory = nullptr;
    // All 32 bits are set, so a test against any nonzero mask succeeds until the modes are
    // narrowed. With 0x2 stored instead, masking with 0x4 gives 0.
    DWORD m_dwApplicationModes = 0xFFFFFFFF;
    CZUVIRibbonPanelMenuBar* m_pParentMenuBar = nullptr;
    std::vector<int> m_arLevelWidths;
    std::map<int, int> m_mapRowWidthSource;
    // Index into m_arLevelWidths; 0 is the widest layout, so a new panel starts unshrunk.
    int m_nCurrentLevel = 0;
    int m_nFullWidth = 0;
    int m_nRows = 0;
    int m_nXMargin = 4;
    int m_nYMargin = 2;
    // Held by value, so the panel's own lifetime frees it. Never pass it or the launch button to
    // Add, because the panel would then own a member as if it were a separate heap object.
    CZUVIRibbonDefaultPanelButton m_btnCollapsed;
    CZUVIRibbonLaunchButton m_btnLaunch;
    BOOL m_bShowsElements = FALSE;
    BOOL m_bCollapseRequest = FALSE;
    BOOL m_bNeverCollapse = FALSE;
    BOOL m_bAllowShrink = TRUE;
    BOOL m_bAlwaysCollapse = FALSE;
    BOOL m_bHot = FALSE;
    // Whoever sets this must clear it on every way out of the measuring code, or readers of
    // IsMeasuring() go on treating a real layout as a trial one.
    BOOL m_bMeasuring = FALSE;
    // A borrowed pointer, stored without a check that the element belongs to this panel. It must
    // be cleared or changed before the element it names is deleted.
    CZUVIBaseRibbonElement* m_pHighlighted = nullptr;
    BOOL m_bColumnLayout = TRUE;
    BOOL m_bAlwaysAlignByColumn = FALSE;
    BOOL m_bCenterColumnVert = FALSE;
    BOOL m_bMenuMode = FALSE;
    BOOL m_bMenuLook = FALSE;
    BOOL m_bToolbarPopup = FALSE;
    BOOL m_bSingleWidth = FALSE;
    CRect m_rectCaption;
    BOOL m_bJustifyColumns = FALSE;
    int m_nMaxRows = 3;
    // Null for every panel that is not a gallery popup. The button has to outlive the panel's use
    // of it.
    CZUVIRibbonPaletteButton* m_pPaletteButton = nullptr;
    CRect m_rectGalleryTop;
    CRect m_rectGalleryBottom;
    // The host's scroll bars, either of which may be null, so test each one before use.
    CZUVIScrollBar* m_pScrollBarV = nullptr;
    CZUVIScrollBar* m_pScrollBarH = nullptr;
    int m_nScrollPos = 0;
    int m_nScrollPosH = 0;
    BOOL m_bGalleryBodyFixed = FALSE;
    BOOL m_bMoreBelow = FALSE;
    BOOL m_bNavigateListItemsOnly = FALSE;
    BOOL m_bMouseDown = FALSE;
    CSize m_sizePreferred;
    BOOL m_bSpaceActivates = TRUE;
    // The position in this list is the index that GetElement, Insert and Remove work with.
    // Removing index 1 of five moves the elements at 2 to 4 down to 1 to 3, so saved indexes do
    // not survive a change.
    std::vector<CZUVIBaseRibbonElement*> m_arElements;
    BOOL m_bScenicLook = FALSE;
    BOOL m_bBackstage = FALSE;
    // Customization keys
    int m_nKey = 0;
};
