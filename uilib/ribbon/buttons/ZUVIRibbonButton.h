/*
 * Keeps a ribbon element's picture, margins, part rectangles and drop-down items as its own state,
 * and handles sizing, input and drawing in overrides of the element's virtual methods. The picture
 * comes in either as image indexes or as icon handles, and the drop-down is built from single
 * items or from a menu. Other code can store the part rectangles and hot flags; the highlight
 * queries then combine those flags with the element's own highlighted state. A button may also be
 * a copy linked to an original button. Derived classes vary it through small hooks whose inline
 * defaults suit a plain button.
 */
#pragma once
// The ribbon's push button and the base of most concrete elements. It shows an image and a text in
// one of three size modes, may carry a drop-down of sub-items, and may be split into a command part
// and a menu part, each with its own rectangle and hot state.

#include "uilib/ribbon/elements/ZUVIBaseRibbonElement.h"

// A forward declaration is enough because the class appears here only as a pointer, which keeps
// the group's header out of this one.
class CZUVIRibbonButtonsGroup;

class CZUVIRibbonButton : public CZUVIBaseRibbonElement
{
    // Lets MFC create the button from its runtime class, which is why a constructor without
    // arguments must stay. IsCopy also depends on this runtime class for its type test.
    DECLARE_DYNCREATE(CZUVIRibbonButton)
public:
    // Which class a Quick Access Toolbar copy of the button is made of.
    enum QATType
    {
        QATTypeButton = 0,
        QATTypeCheckBox = 1,
        QATTypeRadioButton = 2,
    };

    CZUVIRibbonButton();
    // A literal 0 as the third argument selects this overload, since int is an exact match, and
    // means image index 0. To reach the icon overload without an icon, pass nullptr or a typed
    // HICON.
    CZUVIRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1, int nLargeImageIndex = -1,
                      BOOL bAlwaysShowDescription = FALSE);
    CZUVIRibbonButton(UINT nID, LPCTSTR lpszText, HICON hIconLarge, BOOL bAlwaysShowDescription = FALSE,
                      HICON hIconSmall = nullptr, BOOL bDestroyIcons = FALSE, BOOL bAlphaIcons = FALSE);
    // Only the order of icon and text separates this from the overload above, so a call such as
    // (5, nullptr, nullptr) fits both and does not compile.
    CZUVIRibbonButton(UINT nID, HICON hIcon, LPCTSTR lpszText, BOOL bDestroyIcons = FALSE, BOOL bAlphaIcons = FALSE);
    ~CZUVIRibbonButton() override;

    // --- plain fields ---
    int GetImageIndex(BOOL bLargeImage) const { return bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex; }
    void SetImageIndex(int nIndex, BOOL bLargeImage);
    BOOL IsRightAlignMenu() const { return m_bRightAlignMenu; }
    void SetRightAlignMenu(BOOL bSet) { m_bRightAlignMenu = bSet; }
    BOOL IsDefaultCommand() const { return m_bIsDefaultCommand; }
    void SetDefaultCommand(BOOL bSet = TRUE);
    // The horizontal margin is cx and the vertical one cy; with the initial field values the
    // result is (3, 3).
    CSize GetMargins() const { return CSize(m_nHorzMargin, m_nVertMargin); }
    BOOL IsLargeMode() const { return m_bLargeMode; }
    BOOL IsSplitAcross() const { return m_bSplitAcross; }
    int GetBreakPosition() const { return m_nBreakPosition; }
    BOOL IsWindowList() const { return m_bWindowList; }
    BOOL IsRecentFiles() const { return m_bRecentFiles; }
    BOOL IsFromMenuResource() const { return m_bFromMenuResource; }
    int GetQATType() const { return m_nQATType; }
    void SetQATType(int nType) { m_nQATType = nType; }
    BOOL IsDontCloseParentPopup() const { return m_bDontCloseParentPopup; }
    void SetDontCloseParentPopup(BOOL bSet = TRUE, BOOL bRecursive = FALSE);
    void SetNoDroppedLook(BOOL bSet) { m_bNoDroppedLook = bSet; }
    void SetStyleFlag(int nFlag) { m_nStyleFlag = nFlag; }

    // Both rectangles are returned by value, so changing the result leaves the button as it was;
    // use the setters to move a part.
    CRect GetCommandRect() const { return m_rectCommand; }
    CRect GetMenuRect() const { return m_rectMenu; }
    void SetCommandRect(const CRect& rect) { m_rectCommand = rect; }
    void SetMenuRect(const CRect& rect) { m_rectMenu = rect; }
    // Stores the flag alone: it neither clears the menu part's flag nor highlights the element. A
    // caller moving the hot state from one part to the other has to set both flags.
    void SetCommandPartHighlighted(BOOL bSet) { m_bIsCommandHot = bSet; }
    void SetMenuPartHighlighted(BOOL bSet) { m_bIsMenuHot = bSet; }

    // The drop-down items, owned by the button.
    const std::vector<CZUVIBaseRibbonElement*>& GetSubItems() const { return m_subItems; }
    // Narrowed to int to match the int positions that AddSubItem and RemoveSubItem take.
    int GetSubItemCount() const { return int(m_subItems.size()); }
    void AddSubItem(CZUVIBaseRibbonElement* pSubItem, int nIndex = -1);
    // Neither nIndex nor bOnTop has a default here, so calls with one or two arguments go to the
    // overload above without ambiguity.
    void AddSubItem(CZUVIBaseRibbonElement* pSubItem, int nIndex, BOOL bOnTop);
    BOOL RemoveSubItem(int nIndex);
    void RemoveAllSubItems();
    // A bare 0 converts equally well to UINT and HMENU and will not compile, so pass a typed
    // value. Leaving out bIsDefaultCommand passes FALSE, although the field itself starts as TRUE.
    void SetMenu(UINT uiMenuResID, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE);
    void SetMenu(HMENU hMenu, BOOL bIsDefaultCommand = FALSE, BOOL bRightAlign = FALSE);

    // Defined by exclusion, and m_bLargeMode is not consulted: a button in large mode still counts
    // as regular while it is neither compact nor intermediate.
    BOOL IsRegularMode() const { return !IsCompactMode() && !IsIntermediateMode(); }
    CRect GetHighlightedPartRect() const;

    // --- element operations the button changes ---
    void SetText(LPCTSTR lpszText) override;
    CString GetToolTipText() const override;
    void SetDescription(LPCTSTR lpszText) override;
    BOOL IsDroppedDown() const override;
    BOOL IsAlwaysLarge() const override;
    void SetPreferredSize(CSize size) override;
    CSize GetRegularSize(CDC* pDC) override;
    CSize GetCompactSize(CDC* pDC) override;
    CSize GetIntermediateSize(CDC* pDC) override;
    BOOL HasLargeMode() const override;
    BOOL HasIntermediateMode() const override;
    BOOL HasCompactMode() const override;
    CSize GetImageSize(RibbonImageType type) const override;
    BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage) override;
    HICON GetIcon(BOOL bLarge = TRUE) const override;
    void OnAfterChangeRect(CDC* pDC) override;
    void SetParentRibbonBar(CZUVIRibbonBar* pBar) override;
    BOOL HasMenu() const override;
    // Counts hidden items too: one hidden sub-item already gives TRUE. Whether anything would be
    // visible is a separate question, put to AreAllSubItemsHidden.
    BOOL HasSubItems() const override { return !m_subItems.empty(); }
    void OnShowPopupMenu() override;
    BOOL CanBeAddedToQAT() const override;
    BOOL IsCustomizable() const override;
    void SetApplicationModes(DWORD dwModes, BOOL bRecursive = FALSE) override;
    BOOL IsOnDarkBackground() const override;
    void SetParentCategory(CZUVIRibbonCategory* pCategory) override;
    // CObject blocks copy construction and assignment, so a button's content is copied through
    // here. The source arrives as a base reference, and its button fields can be read only after a
    // cast to this class.
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void MergeFrom(const CZUVIBaseRibbonElement& src) override;
    void SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar) override;
    void SetOriginal(CZUVIBaseRibbonElement* pOriginal) override;
    int AddToListBox(CListBox* pList, BOOL bDeep) override;
    CZUVIGridRow* AddToTree(CZUVIGridCtrl* pGrid, CZUVIGridRow* pParentRow) override;
    void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                      BOOL bHighlighted) override;
    void OnDraw(CDC* pDC) override;
    void OnCalcTextSize(CDC* pDC) override;
    void OnThemeChanged() override;
    void ClosePopupMenu() override;
    CZUVIBaseRibbonElement* FindByID(UINT nID) override;
    CZUVIBaseRibbonElement* FindByIDNonCustom(UINT nID) override;
    CZUVIBaseRibbonElement* FindByData(DWORD_PTR dwData) override;
    CZUVIBaseRibbonElement* CreateQATCopy() override;
    CZUVIBaseRibbonElement* CreateListCopy() override;
    CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) override;
    BOOL OnKey(BOOL bIsMenuKey) override;
    void GetElementsByID(UINT nID, std::vector<CZUVIBaseRibbonElement*>& elements) override;
    void GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements,
                           DWORD dwFlags = 0) override;
    void GetElements(std::vector<CZUVIBaseRibbonElement*>& elements) override;
    BOOL MatchesSearch(CZUVIRibbonSearchRequest& request) override;
    void CollectIDs(std::vector<UINT>& ids) override;
    CZUVIBaseRibbonElement* GetDefaultSubItem() const override;
    void SetMenuStyle(int nStyle) override;
    void OnLButtonDown(CPoint point) override;
    void OnLButtonUp(CPoint point) override;
    void OnMouseMove(CPoint point) override;
    void OnLButtonDblClk(CPoint point) override;
    BOOL ReplaceSubItemByID(UINT nID, CZUVIBaseRibbonElement* pElement, BOOL bCopyContent) override;
    void OnAccDefaultAction() override;
    void OnChangeVisualManager() override;
    void SetCustom(BOOL bSet = TRUE) override;
    BOOL IsHidden() const override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

    // --- the button's own virtual operations ---
    virtual BOOL IsDefaultPanelButton() const { return FALSE; }
    virtual BOOL IsApplicationButton() const { return FALSE; }
    // The stored flag counts only while the whole element is highlighted. After
    // SetCommandPartHighlighted(TRUE) on an element that is not highlighted this still answers
    // FALSE, so a stale flag does not light the part.
    virtual BOOL IsCommandPartHighlighted() const { return m_bIsCommandHot && IsHighlighted(); }
    virtual BOOL IsMenuPartHighlighted() const { return m_bIsMenuHot && IsHighlighted(); }
    virtual int GetStyleFlag() const { return m_nStyleFlag; }
    virtual void OnClick(CPoint point);
    virtual BOOL IsImageVisible() const { return TRUE; }
    // bSmall is a non-const reference, so the caller must pass a BOOL variable rather than a
    // constant.
    virtual CSize GetDisplayImageSize(BOOL& bSmall) const;
    virtual void DrawImageAdjusted(CDC* pDC, RibbonImageType type, CRect rectImage);
    virtual BOOL UseMenuItemLook() const { return TRUE; }
    // Fills the button and answers the text colour (-1: the DC's).
    virtual COLORREF OnFillBackground(CDC* pDC);
    virtual void OnDrawBorder(CDC* pDC);
    virtual BOOL HasImage(RibbonImageType type) const;
    virtual void OnPopupMenuCreated(CZUVIRibbonPanelMenuBar* pMenuBar) {}
    virtual void OnMenuChoice(LPCTSTR lpszText, BOOL bOK);
    // The base keeps no edit text: after SetEditText with "abc" this still returns an empty
    // string. Code can therefore call the pair on a button without testing its class; a derived
    // class that holds text must override both.
    virtual CString GetEditText() const { return CString(); }
    virtual void SetEditText(LPCTSTR lpszText) {}
    virtual void ExecuteAndClose(BOOL bExecute);
    virtual void OnDrawMenuArrow(CDC* pDC, const CRect& rectMenuArrow);
    virtual int GetTextMargin() const;
    virtual void SetMargins(CSize size);
    // A new white-silhouette icon for dark backgrounds; null without a small image.
    virtual HICON GetLightImageIcon() const;
    // Override these three together. A class that only answers TRUE here would still report a 0 by
    // 0 size and draw nothing.
    virtual BOOL HasUserImage() const { return FALSE; }
    virtual CSize GetUserImageSize(CRect rect) const { return CSize(0, 0); }
    virtual void DrawUserImage(CDC* pDC, CRect rect) {}
    // Description loading
    // The button takes the icon for one slot and destroys it with itself (and any icon it owned there).
    void SetOwnedIcon(HICON hIcon, BOOL bLarge);
    // Set for a button whose drop-down holds the framework's window-menu commands.
    void SetWindowList(BOOL bSet) { m_bWindowList = bSet; }

protected:
    BOOL IsCopy() const
    {
        // The null test must come first, because IsKindOf is called through the pointer. An
        // original of some other element class gives FALSE, so after TRUE the original can be cast
        // to a button.
        return GetOriginal() != nullptr && GetOriginal()->IsKindOf(RUNTIME_CLASS(CZUVIRibbonButton));
    }
    const CZUVIRibbonButton* GetSourceButton() const;
    CSize GetIconSize(BOOL bLarge) const;
    CZUVIRibbonButtonsGroup* GetGroupWithImages() const;
    BOOL DrawStripImage(CDC* pDC, BOOL bLarge, CRect rectImage);
    int GetGroupAdjustment() const;
    int GetMenuLookExtra() const;
    int GetMenuItemWidth() const;
    int GetArrowWidth() const;
    void ClearSizeCache();
    void CalcTwoLineSize(CDC* pDC, CSize sizeLargeImage);
    CSize GetTwoLineImageSize() const;
    void ResetMargins();

    // Drawing steps.
    BOOL IsDrawnAsMenuItem() const;
    void DrawAsMenuItem(CDC* pDC);
    // rectText is a copy, so changes to it stay inside the method, while rectArrow is a reference
    // through which the caller can receive an adjusted arrow rectangle.
    void DrawButtonText(CDC* pDC, CRect rectText, COLORREF clrText, CRect& rectArrow);
    void DrawTwoLineText(CDC* pDC, CRect rectText, BOOL bDrawArrow);
    BOOL IsTextDrawn() const;

    // Drop-down steps.
    BOOL AreAllSubItemsHidden() const;
    // Being const, it cannot add the new element to m_subItems; the caller has to store the
    // returned pointer.
    CZUVIBaseRibbonElement* MakeMenuItem(HMENU hMenu, int nPos) const;
    void FillWindowList();
    void AppendGeneratedItem(CZUVIBaseRibbonElement* pItem);
    CWnd* GetPopupOwner() const;

    CSize m_sizeTextRight;
    CSize m_sizeTextBottom;
    // -1 stands for no image, because 0 is a valid index. GetImageIndex returns it unchanged, so
    // test for it before using the result.
    int m_nSmallImageIndex = -1;
    int m_nLargeImageIndex = -1;
    BOOL m_bRightAlignMenu = FALSE;
    BOOL m_bIsDefaultCommand = TRUE;
    int m_nMenuArrowMargin = 2;
    int m_nHorzMargin = 3;
    int m_nVertMargin = 3;
    // Starts as an empty rectangle, in which PtInRect finds no point, so a hit test on the part
    // fails until a real rectangle is stored.
    CRect m_rectMenu;
    CRect m_rectCommand;
    BOOL m_bSplitAcross = FALSE;
    BOOL m_bIsMenuHot = FALSE;
    BOOL m_bIsCommandHot = FALSE;
    // Mutable so that const methods such as GetLightImageIcon can store a handle here.
    mutable HICON m_hIconLight = nullptr;
    HICON m_hIconLarge = nullptr;
    HICON m_hIconSmall = nullptr;
    // One flag covers both icon slots. An HICON has no reference count, so a handle shared between
    // buttons must be destroyed by only one of them.
    BOOL m_bDestroyIcons = FALSE;
    BOOL m_bAlphaIcons = FALSE;
    BOOL m_bSingleIcon = FALSE;
    int m_nStyleFlag = 0;
    BOOL m_bNoDroppedLook = FALSE;
    BOOL m_bLargeMode = FALSE;
    BOOL m_bFromMenuResource = FALSE;
    BOOL m_bWindowList = FALSE;
    // Held separately because GetSubItemCount returns the size of the whole list and cannot tell
    // generated items from the others.
    int m_nGeneratedItems = 0;
    BOOL m_bRecentFiles = FALSE;
    std::vector<int> m_breakCandidates;
    // -1 cannot be a position in the text, so it stays distinct from a break at 0.
    int m_nBreakPosition = -1;
    // The vector holds raw pointers, and clearing it frees none of the elements; owned items must
    // be deleted explicitly.
    std::vector<CZUVIBaseRibbonElement*> m_subItems;
    int m_nQATType = QATTypeButton;
    BOOL m_bDontCloseParentPopup = FALSE;

private:
    // These helpers are closed to derived classes, although the icon fields are protected. A
    // subclass that writes an icon field directly must keep m_bDestroyIcons in step itself.
    void CommonInit();
    void DestroyOwnIcons();
    // The source is const, so only this button's handles can be dropped; the source keeps its own.
    void ForgetBorrowedIcons(const CZUVIRibbonButton& source);
};
