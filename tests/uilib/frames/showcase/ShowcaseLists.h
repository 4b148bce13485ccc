// The address lists the MDI showcases open as documents.
#pragma once

#include "uilib/frames/mdi/ZUVIMDIChildWnd.h"

#include <vector>

namespace showcase_lists
{
// A document child showing an address list; it fills the client area its tabs give it.
class CListChild : public CZUVIMDIChildWnd
{
public:
    BOOL CreateChild(CMDIFrameWnd* pFrame, LPCTSTR lpszTitle, const std::vector<LPCTSTR>& lines)
    {
        if (!Create(nullptr, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, rectDefault, pFrame))
            return FALSE;
        m_list.Create(WS_CHILD | WS_VISIBLE | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 10, 10), this, AFX_IDW_PANE_FIRST);
        m_list.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        for (LPCTSTR lpszLine : lines)
            m_list.AddString(lpszLine);
        RecalcLayout();
        return TRUE;
    }

private:
    CListBox m_list;
};

// Four lists, opened in this order; the children delete themselves with their windows.
inline BOOL OpenLists(CMDIFrameWnd* pFrame, std::vector<CListChild*>& children)
{
    const struct
    {
        LPCTSTR lpszTitle;
        std::vector<LPCTSTR> lines;
    } lists[] = {
        {L"customers.csv", {L"anna.berg@example.com", L"b.kowalski@example.org", L"chen.li@example.net"}},
        {L"newsletter-2026.csv", {L"info@example.com", L"sales@example.org", L"team@example.net"}},
        {L"bounces.txt", {L"old.address@example.com", L"nobody@example.invalid"}},
        {L"leads.csv", {L"d.novak@example.com", L"e.sato@example.org", L"f.silva@example.net"}},
    };
    for (const auto& list : lists)
    {
        children.push_back(new CListChild);
        if (!children.back()->CreateChild(pFrame, list.lpszTitle, list.lines))
            return FALSE;
    }
    return TRUE;
}
}  // namespace showcase_lists
