#pragma once
// The command search box on the ribbon's tab row. After every change of its text it asks the bar for
// the ribbon commands that match the typed words, adds the application's own items, and keeps list
// copies of them for the commands menu it drops; choosing an entry runs the command the copy stands
// for. The box itself sends no command.

#include "uilib/ribbon/edits/ZUVIRibbonEdit.h"

#include <vector>

// What the box asks the application for after every search: the receiver fills the elements (the box
// owns them afterwards).
struct CZUVIRibbonCommandsMenuCustomItems
{
    CString strSearch;
    CArray<CZUVIBaseRibbonElement*, CZUVIBaseRibbonElement*> elements;
};

class CZUVIRibbonCommandsComboBox : public CZUVIRibbonEdit
{
    DECLARE_DYNCREATE(CZUVIRibbonCommandsComboBox)
public:
    CZUVIRibbonCommandsComboBox();
    CZUVIRibbonCommandsComboBox(UINT nID, LPCTSTR lpszPrompt, int nWidth);
    ~CZUVIRibbonCommandsComboBox() override;

    // The entries of the last search, in menu order (owned).
    const std::vector<CZUVIBaseRibbonElement*>& GetShownItems() const { return m_shownItems; }
    // Deletes the entries, forgets the last result and closes the menu.
    void CloseMenuAndClear();
    // TRUE when no menu was open or the open one was told to close.
    BOOL CloseMenu();
    // Splits the text at spaces into lower-case words.
    static std::vector<CString> SplitWords(const CString& strText);

    // Enter with an entry highlighted in the open commands menu runs that entry.
    BOOL OnKeyDown(UINT nChar) override;
    BOOL NotifyCommand(BOOL bWithDelay) override { return FALSE; }
    BOOL OnEditChange() override;
    BOOL IsCommandSearchBox() const override { return TRUE; }

private:
    BOOL SameResultAsBefore(const std::vector<CZUVIBaseRibbonElement*>& found) const;
    void AddShownCopy(CZUVIBaseRibbonElement& found);
    void AddApplicationItems(CZUVIRibbonBar& bar);
    void ShowMenu(CZUVIRibbonBar& bar);

    std::vector<CZUVIBaseRibbonElement*> m_shownItems;
    std::vector<CZUVIBaseRibbonElement*> m_foundElements;  // not owned
    HWND m_hwndMenu = nullptr;
};
