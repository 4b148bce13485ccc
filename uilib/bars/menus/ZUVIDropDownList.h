#pragma once
// A popup list of strings under an edit: the library's drop-down list built on its popup menu. The
// edit keeps the focus while the list is open; the mouse highlights and chooses items, and the edit
// hands the arrow keys, Enter and Escape to the list. The window deletes itself when it closes.

#include "uilib/bars/menus/ZUVIPopupMenu.h"

#include <vector>

class CZUVIDropDownList : public CZUVIPopupMenu
{
    DECLARE_DYNAMIC(CZUVIDropDownList)
public:
    explicit CZUVIDropDownList(CWnd* pEditCtrl);
    ~CZUVIDropDownList() override = default;

    // Item i answers to the command id -200 - i.
    static UINT CommandIdFromIndex(int nIndex) { return UINT(-200 - nIndex); }
    static int IndexFromCommandId(UINT nId) { return -int(nId) - 200; }

    void AddString(LPCTSTR lpszItem) { m_items.emplace_back(lpszItem); }
    int GetCount() const { return int(m_items.size()); }
    int GetCurSel() const { return m_nCurSel; }
    void SetCurSel(int nIndex);
    void GetText(int nIndex, CString& rString) const;
    // Opens under (x, y), screen coordinates; the owner is the window told about the list's life.
    BOOL Track(int x, int y, CWnd* pWndOwner);
    // The keys of an open list: arrows and pages move the highlight, Enter chooses it, Escape closes.
    // A list without an owner control searches the items for the letters typed; FALSE for keys the
    // list leaves to the edit.
    BOOL ProcessKey(UINT nKey);
    // The first item after the start (-1: from the first) that begins with the text, any case; -1
    // when none does.
    int FindEntry(int nStartAfter, LPCTSTR lpszPrefix) const;
    // Incremental search: the text typed at the time (milliseconds) extends the prefix typed less
    // than a second before, or starts a new one.
    void OnTypedText(const CString& strText, DWORD dwNow);
    const CString& GetTypedPrefix() const { return m_strTypedPrefix; }
    BOOL HasScrollBar() const { return m_nVisibleRows < GetCount(); }
    // Lets the user drag the bottom edge, down to this many pixels of items; 0 switches it off.
    void AllowHeightResize(int nMinHeight) { m_nMinResizeHeight = nMinHeight; }
    int GetVisibleRows() const { return m_nVisibleRows; }

    // At most this many pixels high; -1 sets no limit.
    int m_nMaxHeight = -1;

protected:
    virtual void OnChooseItem(UINT nCommandId);
    // The font of the items: none means the library's regular font.
    virtual CFont* GetMenuFont();
    // Lets a subclass draw an item itself (colours already chosen); FALSE draws the item's text.
    virtual BOOL OnDrawItem(CDC* pDC, int nIndex, CRect rect, BOOL bSelected) { return FALSE; }
    // The width an item needs, padding included.
    virtual int GetItemWidth(CDC* pDC, int nIndex);
    // The highlighted item changed (-1: none).
    virtual void OnHighlightItem(int nIndex) {}

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    int ItemFromPoint(CPoint point) const;
    BOOL SearchTypedKey(UINT nKey);
    int FindFromSelection(LPCTSTR lpszPrefix) const;
    void ScrollTo(int nTopIndex);
    void UpdateScrollBar();
    void TrackHeight(CPoint ptScreen);
    void ChooseItem(int nIndex);

    CWnd* m_pEditCtrl;
    std::vector<CString> m_items;
    int m_nCurSel = -1;
    int m_nTopIndex = 0;
    int m_nItemHeight = 0;
    int m_nVisibleRows = 0;
    int m_nMinResizeHeight = 0;
    // Dragging the bottom edge; the list does it itself, since the system's sizing would take the
    // focus from the edit.
    BOOL m_bResizeTracking = FALSE;
    // Where the mouse last was: a list that opens under a resting mouse keeps the keyboard's highlight.
    CPoint m_ptLastMouse{-1, -1};
    CString m_strTypedPrefix;
    DWORD m_dwLastTyped = 0;
};
