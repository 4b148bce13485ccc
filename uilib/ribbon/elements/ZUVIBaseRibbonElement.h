/*
 * Fixes the contract between ribbon hosts and the items they show. Hosts push state in through
 * small setters that store a value, and pull behaviour out through virtuals. The inline defaults
 * describe a leaf that has no menu, no child window and no size of its own, so a derived class
 * overrides just what differs. Searches, hit tests and the lookups for pressed or focused items
 * return element pointers, which lets a container answer with one of its children. Two links
 * between objects need care: a copy and its original know each other, and an element and its open
 * popup are tied by a bare pointer.
 */
#pragma once
// The windowless base of every item a ribbon shows: a rectangle inside a host window (the ribbon bar,
// a popup panel-menu bar, a status bar or a floaty) plus the state, texts, key tips and command of one
// item. The host lays it out, forwards input to it, asks it to draw itself and routes its command.

#include "uilib/core/accessibility/ZUVIBaseAccessibleObject.h"

#include <vector>

// Pointers and references are all this header needs of these classes, so declaring them is enough
// and keeps their headers out. Code that calls through such a pointer, or deletes it, must include
// the full definition.
class CZUVIRibbonBar;
class CZUVIRibbonCategory;
class CZUVIRibbonPanel;
class CZUVIRibbonPanelMenuBar;
class CZUVIRibbonKeyTip;
class CZUVIRibbonCmdUI;
class CZUVIPopupMenu;
class CZUVIGridCtrl;
class CZUVIGridRow;
class CZUVIRibbonButton;

// What a command search asks of every element (the words are lower case).
struct CZUVIRibbonSearchRequest
{
    std::vector<CString> words;
    // The inline "class" also introduces the element type, which is defined further down and has
    // no forward declaration above. The pointer starts null: the caller provides the vector, and
    // the request neither creates nor destroys it.
    std::vector<class CZUVIBaseRibbonElement*>* pResults = nullptr;
    int nMaxResults = 0;
    BOOL bDescriptions = FALSE;
    BOOL bAllWords = FALSE;
};

// The part of a customization record an element takes over.
struct CZUVIRibbonCustomElementData
{
    CString name;
    int nFlags = -1;
};

class CZUVIBaseRibbonElement : public CZUVIBaseAccessibleObject
{
    // Adds the run-time class information behind IsKindOf and DYNAMIC_DOWNCAST, and needs a
    // matching IMPLEMENT_DYNAMIC in one source file. It does not add creation by run-time class.
    DECLARE_DYNAMIC(CZUVIBaseRibbonElement)
public:
    // Which of an element's images is meant.
    enum RibbonImageType
    {
        RibbonImageLarge = 0,
        RibbonImageSmall = 1,
    };

    // Where an element sits inside a buttons group.
    enum GroupLocation
    {
        // By these names a group of three would use First, Middle, Last, and a group of one
        // Single. The numbers don't follow the position, as Last is 3 and Middle is 4, so compare
        // for equality and not with less-than.
        GroupLocationNone = 0,
        GroupLocationSingle = 1,
        GroupLocationFirst = 2,
        GroupLocationLast = 3,
        GroupLocationMiddle = 4,
    };

    // Command ids with a meaning of their own.
    static constexpr UINT NoCommand = 0;
    // UINT(-1) is 0xFFFFFFFF, a second way of saying "no command" besides 0. HasNoCommand accepts
    // both, so testing an id against NoCommand alone misses this one.
    static constexpr UINT NoCommandAlt = UINT(-1);
    static constexpr UINT WindowListCommand = 0xFF00;
    static constexpr UINT RecentFileFirst = 0xE110;
    // With both ends counted the range holds 0xE11F - 0xE110 + 1 = 16 ids, the same values MFC
    // uses for its recent file commands.
    static constexpr UINT RecentFileLast = 0xE11F;

    CZUVIBaseRibbonElement();
    // Must stay virtual: CreateQATCopy hands its caller a base pointer to own, and deleting a
    // derived element through that pointer relies on it.
    ~CZUVIBaseRibbonElement() override;

    // --- plain fields ---
    CRect GetRect() const { return m_rect; }
    // Stores the rectangle and nothing more. Adjusting content to the new place is the job of
    // OnAfterChangeRect, which needs a DC, and repainting is a further call to Redraw.
    void SetRect(const CRect& rect) { m_rect = rect; }
    const CString& GetText() const { return m_strText; }
    const CString& GetKeys() const { return m_strKeys; }
    const CString& GetMenuKeys() const { return m_strMenuKeys; }
    DWORD_PTR GetData() const { return m_dwData; }
    void SetData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD GetApplicationModes() const { return m_dwApplicationModes; }
    int GetLocationInGroup() const { return m_nLocationInGroup; }
    // Takes a plain int and checks no range, so passing one of the GroupLocation values is up to
    // the caller.
    void SetLocationInGroup(int nLocation) { m_nLocationInGroup = nLocation; }
    // The layout option: a large image with its text at the right instead of below.
    BOOL IsTextRightOfImage() const { return m_bLayoutOption; }
    BOOL IsCompactMode() const { return m_bCompact; }
    BOOL IsIntermediateMode() const { return m_bIntermediate; }
    // Plain and not virtual, unlike SetCompactMode, so a derived class gets no chance to react
    // when the intermediate mode changes.
    void SetIntermediateMode(BOOL bSet) { m_bIntermediate = bSet; }
    BOOL IsToolbarMode() const { return m_bToolbarMode; }
    void SetToolbarMode(BOOL bSet) { m_bToolbarMode = bSet; }
    BOOL IsQATCopy() const { return m_bQATCopy; }
    void SetQATCopy(BOOL bSet) { m_bQATCopy = bSet; }
    // Reads m_bHostedInPopup, the flag SetOnQAT writes, whatever the field's name suggests. It is
    // independent of m_bQATCopy: setting one of the two leaves the other as it was.
    BOOL IsOnQAT() const { return m_bHostedInPopup; }
    BOOL IsOnStatusBar() const { return m_bOnStatusBar; }
    BOOL IsCaptionElement() const { return m_bCaptionElement; }
    void SetCaptionElement(BOOL bSet) { m_bCaptionElement = bSet; }
    BOOL IsCommandListItem() const { return m_bCommandListItem; }
    void SetCommandListItem(BOOL bSet) { m_bCommandListItem = bSet; }
    int GetMenuStyle() const { return m_nMenuStyle; }
    BOOL IsRadio() const { return m_bIsRadio; }
    void SetRadio(BOOL bSet) { m_bIsRadio = bSet; }
    // Null for an element that is not linked as a copy, so test it before following it.
    CZUVIBaseRibbonElement* GetOriginal() const { return m_pOriginal; }
    int GetLayoutRow() const { return m_nRow; }
    void SetLayoutRow(int nRow) { m_nRow = nRow; }
    BOOL IsSynchronising() const { return m_bSynchronising; }
    void SetSynchronising(BOOL bSet) { m_bSynchronising = bSet; }
    CZUVIPopupMenu* GetPopupMenu() const { return m_pPopupMenu; }
    int GetTextOffset() const { return m_nTextOffset; }
    void SetTextOffset(int nOffset) { m_nTextOffset = nOffset; }
    BOOL IsShownInGroup() const { return m_bShownInGroup; }
    void SetShownInGroup(BOOL bSet) { m_bShownInGroup = bSet; }
    // Reports the stored flag alone. IsHidden is a separate virtual question that a derived class
    // can answer in its own way, so the two aren't simply opposites.
    BOOL IsVisible() const { return m_bIsVisible; }
    void SetVisible(BOOL bSet) { m_bIsVisible = bSet; }
    BOOL IsMenuItemLook() const { return m_bMenuItemLook; }
    void SetMenuItemLook(BOOL bSet) { m_bMenuItemLook = bSet; }
    void SetAlwaysLarge(BOOL bSet) { m_bAlwaysLarge = bSet; }
    BOOL IsDefaultImageOnList() const { return m_bDefaultImageOnList; }
    void SetDefaultImageOnList(BOOL bSet) { m_bDefaultImageOnList = bSet; }
    BOOL IsOnTop() const { return m_bOnTop; }
    void SetOnTop(BOOL bSet) { m_bOnTop = bSet; }
    BOOL IsTabRowElement() const { return m_bTabRowElement; }
    void SetTabRowElement(BOOL bSet) { m_bTabRowElement = bSet; }
    void SetLoadCommandTexts(BOOL bSet) { m_bLoadCommandTexts = bSet; }
    void SetShortcutInToolTip(BOOL bSet) { m_bShortcutInToolTip = bSet; }
    void SetStretchedToPanel(BOOL bSet) { m_bStretchedToPanel = bSet; }
    int GetGlowSize() const { return m_nGlowSize; }
    void SetGlowSize(int nSize) { m_nGlowSize = nSize; }
    BOOL IsImageInApplicationMenu() const { return m_bImageInApplicationMenu; }
    void SetImageInApplicationMenu(BOOL bSet) { m_bImageInApplicationMenu = bSet; }
    int GetApplicationMenuExtraMargin() const { return m_nApplicationMenuExtraMargin; }
    void SetApplicationMenuExtraMargin(int nMargin) { m_nApplicationMenuExtraMargin = nMargin; }
    // Keeps the bare pointer without taking ownership, so the window has to outlive its use here
    // or be replaced by another call.
    void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    BOOL IsCustom() const { return m_bCustom; }
    // The user's symbol for the command (an index into the bar's customization images), -1 for none.
    int GetCustomFlags() const { return m_nCustomFlags; }
    void SetCustomFlags(int nFlags) { m_nCustomFlags = nFlags; }
    // The value lives in m_sizeExtra, which SetPreferredSize fills. It is separate from GetSize,
    // which takes a DC.
    CSize GetPreferredSize() const { return m_sizeExtra; }
    BOOL IsDynamicItem() const { return m_bDynamicItem; }
    void SetDynamicItem(BOOL bSet) { m_bDynamicItem = bSet; }
    BOOL IsPlainImage() const { return m_bPlainImage; }
    void SetPlainImage(BOOL bSet) { m_bPlainImage = bSet; }
    BOOL IsAlwaysShowDescription() const { return m_bAlwaysShowDescription; }
    void SetAlwaysShowDescription(BOOL bSet) { m_bAlwaysShowDescription = bSet; }
    BOOL IsJustified() const { return m_bJustified; }
    void SetJustified(BOOL bSet) { m_bJustified = bSet; }
    BOOL IsExcludedFromCustomization() const { return m_bExcludedFromCustomization; }
    void SetExcludedFromCustomization(BOOL bSet) { m_bExcludedFromCustomization = bSet; }
    BOOL IsShowPrefix() const { return m_bShowPrefix; }
    void SetShowPrefix(BOOL bSet) { m_bShowPrefix = bSet; }
    // Gives the stored string by reference, so it changes with the next change of the tooltip.
    // GetToolTipText is the virtual that a derived class can compute differently, and it returns a
    // separate string.
    const CString& GetToolTip() const { return m_strToolTip; }

    // --- state setters the hosts use ---
    void SetHighlighted(BOOL bSet) { m_bIsHighlighted = bSet; }
    // Like its neighbours, this writes one flag. It doesn't call OnSetFocus, OnHighlight, OnEnable
    // or OnCheck and repaints nothing, so a host that wants those effects makes the calls itself.
    void SetFocused(BOOL bSet) { m_bIsFocused = bSet; }
    void SetPressed(BOOL bSet) { m_bIsPressed = bSet; }
    void SetDisabled(BOOL bSet) { m_bIsDisabled = bSet; }
    void SetChecked(BOOL bSet) { m_bIsChecked = bSet; }
    // Changes the flag and leaves m_pPopupMenu alone. Beware of the overload that takes a popup:
    // SetDroppedDown(0) picks this BOOL version, since 0 is an int, while SetDroppedDown(nullptr)
    // picks the pointer version.
    void SetDroppedDown(BOOL bSet) { m_bIsDroppedDown = bSet; }
    // Follows the element's popup: links it, or, without one, clears the drop-down state.
    void SetDroppedDown(CZUVIPopupMenu* pPopup);
    // Forgets the popup without closing it (the popup reports its own destruction).
    void OnPopupMenuDestroyed(CZUVIPopupMenu* pPopup);
    // Ends the popup that shows this element.
    void CloseOwnPopup();

    // Where the element is shown: forced on by a host that shows it as a menu line.
    void SetInMenuModePanel(BOOL bSet) { m_bForcedMenuModePanel = bSet; }
    void SetPaletteIcon(BOOL bSet) { m_bPaletteIcon = bSet; }
    void SetDefaultSubItem(CZUVIBaseRibbonElement* pItem) { m_pDefaultSubItem = pItem; }
    // The element shows its text in the window-text colour under high contrast.
    BOOL HasOwnTextColor() const { return m_bOwnTextColor; }
    void SetOwnTextColor(BOOL bSet) { m_bOwnTextColor = bSet; }

    // --- parents ---
    CZUVIRibbonCategory* GetParentCategory() const { return m_pParentCategory; }
    CZUVIRibbonBar* GetParentRibbonBar() const { return m_pRibbonBar; }
    CZUVIBaseRibbonElement* GetParentGroup() const { return m_pParentGroup; }
    void SetParentGroup(CZUVIBaseRibbonElement* pGroup) { m_pParentGroup = pGroup; }
    CZUVIRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    // The window that hosts the element; null when none.
    CWnd* GetParentWnd() const;
    BOOL IsInMenuModePanel() const;
    BOOL IsInMenu(BOOL bExcludeBarPopup) const;
    BOOL IsFrameActive() const;
    BOOL IsFrameMaximized() const;
    UINT GetListTextFormat() const;
    int GetPanelThemeState() const;
    // The keys a key tip shows: the keys, or the mnemonic of the text inside a popup.
    CString GetEffectiveKeys() const;

    // --- the element's virtual operations ---
    virtual void SetID(UINT nID) { m_nID = nID; }
    virtual void SetText(LPCTSTR lpszText);
    virtual void SetKeys(LPCTSTR lpszKeys, LPCTSTR lpszMenuKeys = nullptr);
    // The field behind this setter is private, as are those behind SetParentCategory,
    // SetParentMenu, SetOnQAT and SetApplicationModes. An override has to call the base version,
    // or the matching getter keeps returning the old value.
    virtual void SetLayoutOption(BOOL bSet) { m_bLayoutOption = bSet; }
    virtual CString GetToolTipText() const;
    virtual CString GetDescription() const { return m_strDescription; }
    virtual void SetToolTipText(LPCTSTR lpszText);
    virtual void SetDescription(LPCTSTR lpszText);
    // The state queries are virtual but the setters above are not. An override can therefore
    // report something other than the stored flag, and callers should ask here instead of assuming
    // that the last value set still holds.
    virtual BOOL IsHighlighted() const { return m_bIsHighlighted; }
    virtual BOOL IsFocused() const { return m_bIsFocused; }
    virtual BOOL IsPressed() const { return m_bIsPressed; }
    virtual BOOL IsDisabled() const { return m_bIsDisabled; }
    virtual BOOL IsChecked() const { return m_bIsChecked; }
    virtual BOOL IsDroppedDown() const { return m_bIsDroppedDown; }
    virtual BOOL IsAlwaysLarge() const { return m_bAlwaysLarge; }
    virtual void SetCompactMode(BOOL bCompact = TRUE);
    virtual BOOL CanShrink() const;
    virtual void SetPreferredSize(CSize size) { m_sizeExtra = size; }
    virtual CSize GetSize(CDC* pDC);
    // Every concrete element answers its own size and paints itself; the base has neither.
    virtual CSize GetRegularSize(CDC* pDC) { return CSize(0, 0); }
    // Compact and intermediate sizes fall back to the regular one through a virtual call. An
    // element that overrides just GetRegularSize and returns 40 x 22 thus gives 40 x 22 for all
    // three; with no override at all the answer is 0 x 0.
    virtual CSize GetCompactSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual CSize GetIntermediateSize(CDC* pDC) { return GetRegularSize(pDC); }
    virtual BOOL HasLargeMode() const { return FALSE; }
    // The defaults are uneven: an element has to opt in to large and compact mode but opt out of
    // intermediate mode.
    virtual BOOL HasIntermediateMode() const { return TRUE; }
    virtual BOOL HasCompactMode() const { return FALSE; }
    virtual void ResetMode(BOOL bInMenu = FALSE);
    virtual CSize GetImageSize(RibbonImageType type) const;
    virtual BOOL IsSeparator() const { return FALSE; }
    virtual BOOL IsTabStop() const { return TRUE; }
    virtual BOOL DrawImage(CDC* pDC, RibbonImageType type, CRect rectImage);
    // A new icon the caller destroys; null when none.
    virtual HICON GetIcon(BOOL bLarge = TRUE) const;
    virtual void OnAfterChangeRect(CDC* pDC);
    virtual void OnShow(BOOL bShow) {}
    // Returns this for any point, without looking at m_rect. The caller must already know that the
    // point lies inside the element; a container overrides this to pick the child under the point.
    virtual CZUVIBaseRibbonElement* HitTest(CPoint point) { return this; }
    virtual CZUVIRibbonPanel* GetParentPanel() const;
    virtual void SetParentRibbonBar(CZUVIRibbonBar* pBar);
    virtual BOOL HasMenu() const { return FALSE; }
    virtual BOOL HasRightPopup() const { return FALSE; }
    virtual BOOL HasSubItems() const { return FALSE; }
    virtual void OnShowPopupMenu();
    virtual BOOL CanBeAddedToQAT() const;
    // Whether the customization may take the element off the Quick Access Toolbar.
    virtual BOOL CanBeRemovedFromQAT() const { return TRUE; }
    virtual BOOL IsCustomizable() const;
    virtual BOOL IsVisibleInMenu() const { return TRUE; }
    virtual BOOL IsScrollable() const { return FALSE; }
    virtual UINT GetID() const { return m_nID; }
    // Leaves nDelay untouched when it answers FALSE, so a caller may use the delay only after a
    // TRUE, or must initialise it first.
    virtual BOOL IsAutoRepeatMode(int& nDelay) const { return FALSE; }
    virtual BOOL OnAutoRepeat() { return FALSE; }
    virtual BOOL StretchToHeight(CDC* pDC, int nHeight);
    virtual BOOL OnDrawMenuImage(CDC* pDC, CRect rect);
    // bRecursive is ignored here because the base has no children to pass the modes to. An element
    // with sub-items overrides this if they are to follow.
    virtual void SetApplicationModes(DWORD dwModes, BOOL bRecursive = FALSE) { m_dwApplicationModes = dwModes; }
    virtual BOOL IsOnDarkBackground() const { return FALSE; }
    virtual BOOL IsBackstageClose() const { return FALSE; }
    virtual void SetParentCategory(CZUVIRibbonCategory* pCategory) { m_pParentCategory = pCategory; }
    // The source arrives as a base reference and may be of another derived type. An override has
    // to check its run-time class before reading fields that the base doesn't have.
    virtual void CopyFrom(const CZUVIBaseRibbonElement& src);
    virtual void MergeFrom(const CZUVIBaseRibbonElement& src);
    virtual void SetParentMenu(CZUVIRibbonPanelMenuBar* pMenuBar) { m_pParentMenuBar = pMenuBar; }
    // The link fields are private to this class, so an override must call this version; otherwise
    // neither m_pOriginal nor the original's list of copies can be updated.
    virtual void SetOriginal(CZUVIBaseRibbonElement* pOriginal);
    virtual int AddToListBox(CListBox* pList, BOOL bDeep);
    virtual CZUVIGridRow* AddToTree(CZUVIGridCtrl* pGrid, CZUVIGridRow* pParentRow);
    virtual void OnDrawOnList(CDC* pDC, CString strText, int nTextOffset, CRect rect, BOOL bIsSelected,
                              BOOL bHighlighted);
    virtual void OnDraw(CDC* pDC) {}
    virtual void OnCalcTextSize(CDC* pDC) {}
    virtual void OnThemeChanged() {}
    virtual void OnFontChanged() {}
    virtual CWnd* GetChildWnd() const { return nullptr; }
    virtual HCURSOR GetHoverCursor() const { return nullptr; }
    virtual BOOL CanStretchVertically() const { return TRUE; }
    virtual BOOL IsStretchedToPanel() const { return m_bStretchedToPanel; }
    // Works as a pair with ReduceSize, which returns nothing. Override both together: if this kept
    // answering TRUE while ReduceSize did nothing, a loop that shrinks elements while they can
    // shrink would not end.
    virtual BOOL CanReduceSize() const { return FALSE; }
    virtual void ReduceSize() {}
    virtual BOOL IsStandalone() const { return TRUE; }
    virtual void ClosePopupMenu();
    virtual CZUVIBaseRibbonElement* Find(const CZUVIBaseRibbonElement* pElement);
    virtual CZUVIBaseRibbonElement* FindByID(UINT nID);
    virtual CZUVIBaseRibbonElement* FindByIDNonCustom(UINT nID);
    virtual CZUVIBaseRibbonElement* FindByData(DWORD_PTR dwData);
    virtual CZUVIBaseRibbonElement* FindByOriginal(const CZUVIBaseRibbonElement* pOriginal);
    virtual void LoadCommandTexts();
    virtual BOOL AddToQAT(CZUVIBaseRibbonElement* pQAT);
    // Goes through the virtual GetID, so an overridden id is followed here too. Override this one
    // only when the toolbar has to use a different id from the element itself.
    virtual UINT GetQATCommandID() const { return GetID(); }
    // A new copy the caller owns.
    virtual CZUVIBaseRibbonElement* CreateQATCopy();
    virtual CZUVIBaseRibbonElement* CreateListCopy();
    virtual void Redraw();
    virtual void RedrawRect(CRect rect);
    virtual void RedrawIn(CWnd* pWnd);
    virtual void OnAddToQAT() {}
    virtual void SetOnQAT(BOOL bSet = TRUE) { m_bHostedInPopup = bSet; }
    // Answers this element or null, by way of the virtual query and not the field. GetDroppedDown,
    // GetHighlighted and GetFocused follow the same pattern, and a container can override them to
    // return the child that is in that state.
    virtual CZUVIBaseRibbonElement* GetPressed() { return IsPressed() ? this : nullptr; }
    virtual CZUVIBaseRibbonElement* GetDroppedDown() { return IsDroppedDown() ? this : nullptr; }
    virtual CZUVIBaseRibbonElement* GetHighlighted() { return IsHighlighted() ? this : nullptr; }
    virtual CZUVIBaseRibbonElement* GetFocused() { return IsFocused() ? this : nullptr; }
    virtual void OnDrawKeyTip(CDC* pDC, CRect rect, BOOL bIsMenu);
    virtual CSize GetKeyTipSize(CDC* pDC);
    virtual CRect GetKeyTipRect(CDC* pDC, BOOL bIsMenu) { return CRect(); }
    virtual BOOL OnKey(BOOL bIsMenuKey);
    virtual void AddKeyTips(std::vector<CZUVIRibbonKeyTip*>& keyTips);
    virtual BOOL OnMenuKey(UINT nUpperChar) { return FALSE; }
    virtual void GetElementsByID(UINT nID, std::vector<CZUVIBaseRibbonElement*>& elements);
    virtual void GetVisibleElements(std::vector<CZUVIBaseRibbonElement*>& elements);
    virtual void GetElementsByName(LPCTSTR lpszName, std::vector<CZUVIBaseRibbonElement*>& elements, DWORD dwFlags = 0);
    virtual void GetElements(std::vector<CZUVIBaseRibbonElement*>& elements);
    // TRUE when the results reached the request's maximum.
    virtual BOOL MatchesSearch(CZUVIRibbonSearchRequest& request);
    virtual void UpdateChildCtrl() {}
    virtual void ResetImages() {}
    virtual void OnAddToParentButton(CZUVIRibbonButton* pButton) {}
    // Derived from the bar pointer alone: an element without a ribbon bar counts as being in a
    // panel. That includes a new element that has not been attached to anything yet, and the
    // answer turns FALSE once m_pRibbonBar is set.
    virtual BOOL IsInPanel() const { return m_pRibbonBar == nullptr; }
    virtual void OnMenuFocusChanged(CZUVIBaseRibbonElement* pElement) {}
    virtual LRESULT NotifyHighlightListItem(int nIndex);
    virtual BOOL IsPaletteIcon() const { return m_bPaletteIcon; }
    virtual BOOL IsScrolledOut() const;
    virtual CZUVIBaseRibbonElement* GetFirstTabStop();
    virtual CZUVIBaseRibbonElement* GetLastTabStop();
    virtual void CollectIDs(std::vector<UINT>& ids);
    virtual BOOL IsInMainPanel() const { return m_bInMainPanel; }
    virtual void SetInMainPanel(BOOL bSet = TRUE) { m_bInMainPanel = bSet; }
    virtual CZUVIBaseRibbonElement* GetDefaultSubItem() const { return m_pDefaultSubItem; }
    virtual CWnd* GetNotifyWnd() const;
    virtual BOOL CanBeInQAT() const { return TRUE; }
    virtual void SetMenuStyle(int nStyle) { m_nMenuStyle = nStyle; }
    virtual BOOL CanShowInMenuLook() const { return TRUE; }
    // Draws a text of the element; answers the drawn height. A colour of -1 keeps the DC's colour.
    virtual int DrawMenuItemText(CDC* pDC, const CString& text, CRect rect, UINT nFormat,
                                 COLORREF clrText = COLORREF(-1)) const;
    virtual void OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint point) {}
    virtual void OnMouseMove(CPoint point);
    virtual void OnLButtonDblClk(CPoint point) {}
    virtual void OnHighlight(BOOL bHighlight) {}
    virtual void OnSetFocus(BOOL bSet) {}
    virtual void OnUpdateCmdUI(CZUVIRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHandler);
    virtual LRESULT OnPanelQuery(WPARAM wParam, LPARAM lParam) { return 0; }
    // The base doesn't touch pElement. After its FALSE the new element has not been taken over, so
    // the caller still has to place it or dispose of it. The same holds for ReplaceSubItemByID.
    virtual BOOL ReplaceByID(UINT nID, CZUVIBaseRibbonElement* pElement) { return FALSE; }
    virtual BOOL ReplaceSubItemByID(UINT nID, CZUVIBaseRibbonElement* pElement, BOOL bCopyContent) { return FALSE; }
    virtual void OnEnable(BOOL bEnable) {}
    virtual void OnCheck(BOOL bCheck) {}
    virtual int GetDropDownWidth() const;
    // FALSE means the key was not used. OnMenuKey and OnAutoRepeat answer the same way, so a
    // derived class returns TRUE just for input it has acted on.
    virtual BOOL OnKeyDown(UINT nChar) { return FALSE; }
    virtual BOOL HasEditPart() const { return FALSE; }
    virtual BOOL IsEditFocused() const { return FALSE; }
    // Runs the command through NotifyCommand like other input, but asks for the delayed form,
    // where the parameter's own default is FALSE.
    virtual void OnAccDefaultAction() { NotifyCommand(TRUE); }
    virtual BOOL DrawsGroupBorder() const { return TRUE; }
    virtual BOOL CanBeStretchedInMenu() const { return TRUE; }
    virtual void OnChangeVisualManager() {}
    virtual BOOL IsCaptionButton() const { return FALSE; }
    virtual void OnParentMenuDestroy() {}
    virtual CSize GetTextSize(CDC* pDC);
    // The single path by which an element runs its command.
    virtual BOOL NotifyCommand(BOOL bWithDelay = FALSE);
    virtual void SetCustom(BOOL bSet = TRUE) { m_bCustom = bSet; }
    virtual void SetFromCustomData(const CZUVIRibbonCustomElementData& data);
    virtual BOOL IsHidden() const;

    // --- accessibility ---
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    // IAccessible expects screen coordinates, and a width and height instead of right and bottom,
    // while m_rect is relative to the host window. A rectangle from (10, 5) to (60, 27) in a host
    // whose client area starts at screen point (100, 200) corresponds to left 110, top 205, width
    // 50, height 22.
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    // The point comes in screen coordinates, so it needs the reverse conversion before it can be
    // compared with m_rect.
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    CWnd* GetAccHostWnd() override;
    BOOL FillAccData(CWnd* pHost, CZUVIAccessibilityRecord& data) override;

protected:
    // Sends (or posts) a command id so that the receiver reads back the same 32-bit id.
    static BOOL SendCommandTo(CWnd* pReceiver, UINT nID, BOOL bPost);
    // Posts WM_MDIACTIVATE for a window-list item; FALSE when the item names no live MDI child.
    BOOL ActivateWindowListItem(BOOL bPost);
    // Tests m_nID directly and not the virtual GetID, so an id supplied by an override doesn't
    // count. With SetID(0) or SetID(UINT(-1)) the answer is TRUE; with 0xFF00 it is FALSE, as the
    // window list is a real command.
    BOOL HasNoCommand() const { return m_nID == NoCommand || m_nID == NoCommandAlt; }
    CWnd* GetRedrawWnd();
    // The copies that point to this element.
    const std::vector<CZUVIBaseRibbonElement*>& GetCopies() const { return m_copies; }

    CString m_strText;
    CString m_strKeys;
    CString m_strMenuKeys;
    CString m_strToolTip;
    CString m_strDescription;
    CRect m_rect;
    CSize m_sizeExtra;
    // Starts equal to NoCommand, so an element has no command until SetID gives it one.
    UINT m_nID = 0;

private:
    void LinkOriginal(CZUVIBaseRibbonElement* pOriginal);
    BOOL MatchesWords(const CString& text, const CZUVIRibbonSearchRequest& request) const;

    int m_nLocationInGroup = 0;
    // An opaque value for the caller. It is 0 in each new element, so 0 is a poor key for
    // FindByData: it can't tell apart elements whose data was never set.
    DWORD_PTR m_dwData = 0;
    // All 32 bits are set at first, so a mask test for one mode succeeds: 0xFFFFFFFF & 4 gives 4.
    // SetApplicationModes narrows this.
    DWORD m_dwApplicationModes = 0xFFFFFFFF;
    BOOL m_bLayoutOption = FALSE;
    CZUVIRibbonCategory* m_pParentCategory = nullptr;
    CZUVIBaseRibbonElement* m_pParentGroup = nullptr;
    CZUVIRibbonPanelMenuBar* m_pParentMenuBar = nullptr;
    CZUVIRibbonBar* m_pRibbonBar = nullptr;
    BOOL m_bCompact = FALSE;
    BOOL m_bIntermediate = FALSE;
    BOOL m_bToolbarMode = FALSE;
    BOOL m_bQATCopy = FALSE;
    BOOL m_bHostedInPopup = FALSE;
    BOOL m_bOnStatusBar = FALSE;
    BOOL m_bCaptionElement = FALSE;
    BOOL m_bCommandListItem = FALSE;
    int m_nMenuStyle = 0;
    // The state flags are independent. Disabling an element through its setter doesn't clear
    // pressed, checked or highlighted, so a host that needs a consistent combination has to reset
    // the others too.
    BOOL m_bIsHighlighted = FALSE;
    BOOL m_bIsFocused = FALSE;
    BOOL m_bIsPressed = FALSE;
    BOOL m_bIsDisabled = FALSE;
    BOOL m_bIsChecked = FALSE;
    BOOL m_bIsRadio = FALSE;
    BOOL m_bIsDroppedDown = FALSE;
    // One end of a link whose other end is the original's m_copies. Both ends must change
    // together: a destroyed copy left in the list, or a destroyed original left here, would be a
    // dangling pointer.
    CZUVIBaseRibbonElement* m_pOriginal = nullptr;
    // Holds -1 until SetLayoutRow assigns a row, which leaves 0 free to be a real row number.
    int m_nRow = -1;
    // A flag and not a counter: after two calls of SetSynchronising(TRUE), a single FALSE ends the
    // state. Nested callers must save the old value and restore it.
    BOOL m_bSynchronising = FALSE;
    // A bare pointer to a window that can vanish on its own. That is why the popup reports through
    // OnPopupMenuDestroyed; without that call GetPopupMenu would go on returning a dead object.
    CZUVIPopupMenu* m_pPopupMenu = nullptr;
    int m_nTextOffset = 0;
    BOOL m_bShownInGroup = FALSE;
    BOOL m_bIsVisible = TRUE;
    BOOL m_bMenuItemLook = FALSE;
    BOOL m_bAlwaysLarge = FALSE;
    BOOL m_bDefaultImageOnList = TRUE;
    BOOL m_bOnTop = FALSE;
    BOOL m_bMenuNotified = FALSE;
    BOOL m_bTabRowElement = FALSE;
    // Starts TRUE, so a host has to switch it off. It has a setter but no getter, and being
    // private it can't be read by derived classes; the same goes for m_bShortcutInToolTip.
    BOOL m_bLoadCommandTexts = TRUE;
    BOOL m_bShortcutInToolTip = TRUE;
    BOOL m_bStretchedToPanel = FALSE;
    int m_nGlowSize = 10;
    BOOL m_bInMainPanel = FALSE;
    BOOL m_bImageInApplicationMenu = TRUE;
    int m_nApplicationMenuExtraMargin = 0;
    CWnd* m_pNotifyWnd = nullptr;
    BOOL m_bCustom = FALSE;
    // The empty value is -1 because 0 is a valid image index. CZUVIRibbonCustomElementData::nFlags
    // starts at -1 as well, so a fresh record also names no symbol.
    int m_nCustomFlags = -1;
    BOOL m_bDynamicItem = FALSE;
    BOOL m_bPlainImage = FALSE;
    BOOL m_bAlwaysShowDescription = FALSE;
    BOOL m_bJustified = FALSE;
    CWnd* m_pRedrawWnd = nullptr;
    BOOL m_bExcludedFromCustomization = FALSE;
    BOOL m_bShowPrefix = FALSE;
    BOOL m_bForcedMenuModePanel = FALSE;
    BOOL m_bPaletteIcon = FALSE;
    BOOL m_bOwnTextColor = FALSE;
    CZUVIBaseRibbonElement* m_pDefaultSubItem = nullptr;
    // Copies that point here; they forget this element when it goes.
    std::vector<CZUVIBaseRibbonElement*> m_copies;
};
