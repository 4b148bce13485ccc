#pragma once
// The list of the backstage's recent page: recent documents, or in folders mode the folders they
// lie in, each row with its shell icon, its name in bold and its folder below. Pinned rows come
// first, parted from the others by a separator row; a click opens the row and closes the backstage.

#include "uilib/controls/lists/ZUVIListBox.h"

#include <vector>

class CZUVIRecentFilesListBox : public CZUVIListBox
{
    DECLARE_DYNAMIC(CZUVIRecentFilesListBox)
public:
    CZUVIRecentFilesListBox();
    ~CZUVIRecentFilesListBox() override;

    void SetFoldersMode(BOOL bFolders);
    BOOL IsFoldersMode() const { return m_bFoldersMode; }
    // Rebuilds the list from the application's recent files and the workspace's pins.
    void Fill(LPCTSTR lpszSelect = nullptr);
    void FillList(const CStringArray& recent, const CStringArray& pinned, LPCTSTR lpszSelect = nullptr);
    // The new row, or -1 for an empty path or a row that is listed already.
    int AddItem(LPCTSTR lpszPath, DWORD_PTR dwData, BOOL bPinned);
    CString GetItemPath(int nIndex) const;
    BOOL CloseBackstage();

    BOOL IsRecentFilesList() const override { return TRUE; }
    void OnClickPin(int nIndex) override;
    void OnClickItem(int nIndex) override;
    BOOL OnChooseSelected() override;
    void OnDrawItem(CDC* pDC, CRect rect, int nIndex) override;
    int CalcItemHeight() override;
    virtual void OpenRecentCommand(UINT nID);
    virtual void OpenFolder(LPCTSTR lpszFolder);
    virtual void OpenFile(LPCTSTR lpszPath);

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    static CWnd* TopLevelFrame();
    static HICON FileIconFromFrame(LPCTSTR lpszPath);
    void DestroyIcons();
    void AddRows(const CStringArray& paths, BOOL bPinned, LPCTSTR lpszSelect);
    void Activate(int nIndex);
    void DrawTwoLines(CDC* pDC, const CRect& rectText, const CString& strName, const CString& strFolder);

    std::vector<HICON> m_icons;
    BOOL m_bFoldersMode = FALSE;
};
