#pragma once
// The recent files of the application menu's right pane: a caption, then one numbered entry per
// file, the workspace's pinned files first and then the application's most recently used files.
// An entry opens its file; with pins shown, its pin keeps it at the top from one run to the next.

#include "uilib/ribbon/backstage/ZUVIRecentFileButton.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButtonsGroup.h"
#include "uilib/ribbon/elements/ZUVIRibbonLabel.h"

class CZUVIRibbonRecentFilesList : public CZUVIRibbonButtonsGroup
{
    DECLARE_DYNCREATE(CZUVIRibbonRecentFilesList)
public:
    CZUVIRibbonRecentFilesList() = default;
    explicit CZUVIRibbonRecentFilesList(LPCTSTR lpszLabel, BOOL bShowPins = FALSE);

    BOOL IsShowPins() const { return m_bShowPins; }
    // "&1 name.ext" for the first nine entries, "1&0 name.ext" for the tenth, the bare name after.
    static CString FormatEntryText(int nIndex, LPCTSTR lpszPath);

    CSize GetRegularSize(CDC* pDC) override;
    void OnAfterChangeRect(CDC* pDC) override;
    void CopyFrom(const CZUVIBaseRibbonElement& src) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnMenuKey(UINT nUpperChar) override;
    // Rebuilds the entries from the workspace's pins and the application's recent files.
    virtual void FillList();

private:
    BOOL IsListed(const CString& path) const;

    BOOL m_bShowPins = FALSE;
};

// The caption row of the recent files.
class CZUVIRecentFileLabel : public CZUVIRibbonLabel
{
    DECLARE_DYNCREATE(CZUVIRecentFileLabel)
public:
    CZUVIRecentFileLabel() = default;
    explicit CZUVIRecentFileLabel(LPCTSTR lpszText);

    CSize GetRegularSize(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
};
