#pragma once
// The user's customization of a ribbon as the bar keeps and saves it: hidden, renamed and moved
// tabs (categories) and groups (panels), the user's own tabs and groups with their commands, and
// the ribbon version it was made for. Categories are named by their keys, panels by a key that
// joins their own key and their category's, commands by their ids. It is kept as a customization
// description text (root element ZUVI_RIBBON_CUSTOMIZATION).

#include "platform/mfc/MfcArray.h"
#include "platform/mfc/MfcMap.h"
#include "platform/mfc/MfcObject.h"
#include "platform/mfc/MfcString.h"

#include <utility>
#include <vector>

class CZUVIBaseRibbonElement;
class CZUVIRibbonBar;
class CZUVIRibbonCategory;
class CZUVIRibbonPanel;
class CZUVIRibbonCustomizationCollector;
class CZUVIRibbonCustomizationConstructor;

// A command placed in a custom panel, with its own text and image.
class CZUVIRibbonCustomElement : public CObject
{
public:
    CZUVIRibbonCustomElement() = default;
    // The text loses its "&" marks.
    CZUVIRibbonCustomElement(UINT uiID, const CString& strName, int nCustomIcon = -1);
    CZUVIRibbonCustomElement(const CZUVIRibbonCustomElement& other);
    CZUVIRibbonCustomElement& operator=(const CZUVIRibbonCustomElement&) = delete;

    // A list copy of the bar's standard element with the command, with the record's text and
    // image; null when the bar has no such command any more.
    CZUVIBaseRibbonElement* CreateElement(CZUVIRibbonBar* pBar) const;

    UINT m_uiID = 0;
    CString m_strName;
    int m_nCustomIcon = -1;
};

// A panel the user made or copied; a copy of a standard panel (source key 1 or more) is rebuilt
// from that panel and keeps no elements of its own.
class CZUVIRibbonCustomPanel : public CObject
{
public:
    CZUVIRibbonCustomPanel() = default;
    CZUVIRibbonCustomPanel(const CZUVIRibbonCustomPanel& other);
    // The record of a live panel at a position; a copy of a standard panel records only its source.
    CZUVIRibbonCustomPanel(const CZUVIRibbonPanel& panel, int nPosition);
    CZUVIRibbonCustomPanel& operator=(const CZUVIRibbonCustomPanel&) = delete;
    ~CZUVIRibbonCustomPanel() override;

    BOOL IsCopyOfStandardPanel() const { return m_nOriginal >= 1; }
    // The live panel for a category: a copy of the standard panel it stands for (null when the bar
    // has it no more), or a new panel of the recorded commands that still exist.
    CZUVIRibbonPanel* CreatePanel(CZUVIRibbonBar* pBar, CZUVIRibbonCategory* pCategory) const;

    UINT m_uiID = 0;
    int m_nKey = 0;
    int m_nOriginal = -1;
    CString m_strName;
    int m_nIndex = -1;
    CArray<CZUVIRibbonCustomElement*, CZUVIRibbonCustomElement*> m_arElements;
};

class CZUVIRibbonCustomCategory : public CObject
{
public:
    CZUVIRibbonCustomCategory() = default;
    CZUVIRibbonCustomCategory(const CZUVIRibbonCustomCategory& other);
    // The record of a live category with one record per panel, the panel's index as its position.
    explicit CZUVIRibbonCustomCategory(const CZUVIRibbonCategory& category);
    CZUVIRibbonCustomCategory& operator=(const CZUVIRibbonCustomCategory&) = delete;
    ~CZUVIRibbonCustomCategory() override;

    // A new custom category of the bar with the recorded panels; the caller owns it.
    CZUVIRibbonCategory* CreateCategory(CZUVIRibbonBar* pBar) const;

    int m_nKey = 0;
    CString m_strName;
    UINT m_uiContextID = 0;
    CArray<CZUVIRibbonCustomPanel*, CZUVIRibbonCustomPanel*> m_arPanels;
};

class CZUVIRibbonCustomizationData : public CObject
{
    friend class CZUVIRibbonCustomizationCollector;
    friend class CZUVIRibbonCustomizationConstructor;

public:
    static constexpr LPCTSTR RootElement = L"ZUVI_RIBBON_CUSTOMIZATION";
    // The position of a hidden panel.
    static constexpr int HiddenPanelPosition = 9999;
    // The largest category or panel key the data takes: a panel key joins two of them in one
    // positive int, so that keys of different categories never meet.
    static constexpr int MaxKey = 0x7FFF;

    CZUVIRibbonCustomizationData() = default;
    CZUVIRibbonCustomizationData(const CZUVIRibbonCustomizationData&) = delete;
    CZUVIRibbonCustomizationData& operator=(const CZUVIRibbonCustomizationData&) = delete;
    ~CZUVIRibbonCustomizationData() override;

    // Empties the data, then takes a description that parses and that the bar (when given)
    // accepts; FALSE leaves the data empty.
    BOOL Read(const CString& text, CZUVIRibbonBar* pBar);
    // The whole data as compact description text; TRUE when there is text.
    BOOL Write(CString& text) const;
    BOOL LoadFromText(const CString& text, CZUVIRibbonBar* pBar) { return Read(text, pBar); }
    // The data as description text; FALSE (and an empty text) when there is nothing to save.
    BOOL SaveToText(CString& text) const;
    void CopyFrom(const CZUVIRibbonCustomizationData& other);
    // The hiding, names and order of standard items; custom items stay.
    void ResetStandard();
    void RemoveAll();
    BOOL IsEmpty() const;
    // Hands the data to the bar and records the bar's ribbon version.
    void Apply(CZUVIRibbonBar* pBar);

    int GetVersionStamp() const { return m_nVersionStamp; }
    void SetVersionStamp(int nStamp) { m_nVersionStamp = nStamp; }
    const CArray<int, int>& GetHiddenCategories() const { return m_arHiddenCategories; }
    const CArray<int, int>& GetHiddenPanels() const { return m_arHiddenPanels; }
    int GetCategoryPositionByKey(int nKey) const;
    int GetPanelPositionByKey(int nPanelKey) const;
    BOOL GetCategoryNameByKey(int nKey, CString& strName) const;
    BOOL GetPanelNameByKey(int nPanelKey, CString& strName) const;
    const CArray<CZUVIRibbonCustomCategory*, CZUVIRibbonCustomCategory*>& GetCustomCategories() const
    {
        return m_arCustomCategories;
    }
    CZUVIRibbonCustomPanel* GetCustomPanelByKey(int nPanelKey) const;
    // The custom panels of standard categories with their panel keys, in increasing key order.
    std::vector<std::pair<int, CZUVIRibbonCustomPanel*>> GetCustomPanelRecords() const;

    // --- Categories (tabs), found by their keys; a key below 1 is never customized ---
    BOOL IsCategoryHidden(const CZUVIRibbonCategory* pCategory) const;
    // -1 when it has no position.
    int GetCategoryPosition(const CZUVIRibbonCategory* pCategory) const;
    BOOL GetCategoryName(const CZUVIRibbonCategory* pCategory, CString& strName) const;
    UINT GetCategoryContext(const CZUVIRibbonCategory* pCategory) const;
    CZUVIRibbonCustomCategory* FindCustomCategory(int nKey) const;
    void ShowCategory(const CZUVIRibbonCategory* pCategory, BOOL bShow);
    void SetCategoryName(const CZUVIRibbonCategory* pCategory, const CString& strName);
    void SetCategoryContext(const CZUVIRibbonCategory* pCategory, UINT uiContextID);
    // Moves a positioned category; the others of its bar close up behind it and make room before it.
    void SetCategoryPosition(const CZUVIRibbonCategory* pCategory, int nPosition);
    // The categories in the order the bar shows them: by position, then ordinary tabs before each
    // context's tabs. Categories without positions are numbered in their current order first.
    void SortCategories(const CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*>& categories,
                        CArray<CZUVIRibbonCategory*, CZUVIRibbonCategory*>& sorted);

    // --- Panels (groups), found by their panel keys; -1 is never customized ---
    BOOL IsPanelHiddenByKey(int nPanelKey) const;
    // Hiding closes the gap among the panels of its category and parks it at the hidden
    // position; showing drops its position, to be numbered afresh by the next sort.
    void ShowPanelByKey(int nPanelKey, BOOL bShow);
    void SetPanelNameByKey(int nPanelKey, const CString& strName);
    // Moves a positioned, shown panel among the shown panels of its category.
    void SetPanelPositionByKey(int nPanelKey, int nPosition);
    // The panels of one category (by key, in their current order) sorted by position; when one
    // has no position, all are numbered afresh in that order, hidden ones at the hidden position.
    void SortPanelsByKey(const CArray<int, int>& panelKeys, CArray<int, int>& sorted);
    // The record of a custom panel: in its custom category, else among the custom panels of
    // standard categories, else in any custom category by its own key.
    CZUVIRibbonCustomPanel* FindCustomPanelRecord(int nPanelKey) const;
    // The record of the panel with an own key in a category: in that category's record when the
    // category is custom, else among the custom panels of standard categories.
    CZUVIRibbonCustomPanel* FindCustomPanel(int nCategoryKey, int nOwnKey) const;
    // The first record with an own key: among the custom panels of standard categories, then in
    // the custom categories.
    CZUVIRibbonCustomPanel* FindCustomPanelByKey(int nOwnKey) const;
    // Gives a command of a custom panel its own text; FALSE when the panel's record has no such command.
    BOOL SetElementText(int nPanelKey, UINT uiID, const CString& strText);
    // Gives a command of a custom panel its own image (-1: the command's own); FALSE as above.
    BOOL SetElementImage(int nPanelKey, UINT uiID, int nImage);
    // The text and image the user gave an element of a custom panel; FALSE and -1 when its panel
    // has no record for it.
    BOOL GetElementText(const CZUVIBaseRibbonElement* pElement, CString& strText) const;
    int GetElementImage(const CZUVIBaseRibbonElement* pElement) const;
    // The panel's elements in the order of its custom record; commands the panel lacks are skipped.
    void GetCustomPanelElements(CZUVIRibbonPanel* pPanel, std::vector<CZUVIBaseRibbonElement*>& elements) const;
    // Moves a command of a custom panel by delta places, kept within the panel; FALSE when the
    // panel has no record or the record no such command.
    BOOL MoveElementByKey(int nPanelKey, UINT uiID, int nDelta);

    // --- The same for live panels and elements, named by their panels' keys ---
    BOOL IsPanelHidden(CZUVIRibbonPanel* pPanel) const { return IsPanelHiddenByKey(GetPanelKey(pPanel)); }
    int GetPanelPosition(CZUVIRibbonPanel* pPanel) const { return GetPanelPositionByKey(GetPanelKey(pPanel)); }
    // For a custom panel its record's name, else the name the user gave it.
    BOOL GetPanelName(CZUVIRibbonPanel* pPanel, CString& strName) const
    {
        return GetPanelNameByKey(GetPanelKey(pPanel), strName);
    }
    void ShowPanel(CZUVIRibbonPanel* pPanel, BOOL bShow) { ShowPanelByKey(GetPanelKey(pPanel), bShow); }
    void SetPanelName(CZUVIRibbonPanel* pPanel, const CString& strName)
    {
        SetPanelNameByKey(GetPanelKey(pPanel), strName);
    }
    void SetPanelPosition(CZUVIRibbonPanel* pPanel, int nPosition)
    {
        SetPanelPositionByKey(GetPanelKey(pPanel), nPosition);
    }
    void SortPanels(const CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*>& panels,
                    CArray<CZUVIRibbonPanel*, CZUVIRibbonPanel*>& sorted);
    // The record of a panel the bar flags as custom; null for any other.
    CZUVIRibbonCustomPanel* GetCustomPanel(CZUVIRibbonPanel* pPanel) const;
    BOOL SetElementText(const CZUVIBaseRibbonElement* pElement, const CString& strText);
    BOOL SetElementImage(const CZUVIBaseRibbonElement* pElement, int nImage);
    BOOL MoveElement(const CZUVIBaseRibbonElement* pElement, int nDelta);

    // A panel's key in the data: its own key in the high word, its category's in the low word;
    // -1 when either key cannot be customized (below 1 or 0, or above MaxKey).
    static int MakePanelKey(int nPanelKey, int nCategoryKey);
    // The key of a live panel; panels of a bar get their own keys from the bar first.
    static int GetPanelKey(CZUVIRibbonPanel* pPanel);

    // --- The user's own tabs and groups ---
    // Records a new category (its key must be positive) with its panels at a position; positioned
    // categories at or after it move up by one.
    void AddCustomCategory(const CZUVIRibbonCategory* pCategory, int nPosition, UINT uiContextID);
    // Records a new panel at a position (in its category's record when the category is custom); the
    // shown positioned panels of that category at or after it move up by one.
    void AddCustomPanel(CZUVIRibbonPanel* pPanel, int nPosition);
    // Appends the element's command to the panel's record unless it holds the command already.
    void AddElementToCustomPanel(CZUVIRibbonPanel* pPanel, const CZUVIBaseRibbonElement* pElement);
    void RemoveElementFromCustomPanel(CZUVIRibbonPanel* pPanel, const CZUVIBaseRibbonElement* pElement);
    void RemoveCustomCategory(const CZUVIRibbonCategory* pCategory);
    void RemoveCustomPanel(CZUVIRibbonPanel* pPanel);
    // Everything goes; with a bar, the live custom panels of standard categories are marked for
    // removal and the bar gives the keys of the deleted custom categories out again.
    void RemoveAll(CZUVIRibbonBar* pBar);

private:
    CZUVIRibbonCustomElement* FindElementRecord(int nPanelKey, UINT uiID) const;

    int m_nVersionStamp = 0;
    CArray<int, int> m_arHiddenCategories;
    CMap<int, int, int, int> m_mapCategoryIndexes;
    CMap<int, int, CString, const CString&> m_mapCategoryNames;
    CArray<CZUVIRibbonCustomCategory*, CZUVIRibbonCustomCategory*> m_arCustomCategories;
    CArray<int, int> m_arHiddenPanels;
    CMap<int, int, int, int> m_mapPanelIndexes;
    CMap<int, int, CString, const CString&> m_mapPanelNames;
    CMap<int, int, CZUVIRibbonCustomPanel*, CZUVIRibbonCustomPanel*> m_mapCustomPanels;
};
