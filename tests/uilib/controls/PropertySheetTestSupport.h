#pragma once
// What the property sheet tests share: pages built from templates in memory that record what the
// sheet asks of them, a theme that fills dialogs in a colour no system scheme uses, and a sheet
// shown modeless at a fixed place.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/controls/propsheets/ZUVIPropertyPage.h"
#include "uilib/controls/propsheets/ZUVIPropertySheet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"

#include <memory>
#include <vector>

namespace property_sheet_test
{
constexpr COLORREF kThemeDialogColor = RGB(0, 150, 70);
constexpr WORD kEditId = 200, kGroupId = 201;

// Fills every dialog (sheet and page alike) in one colour and counts the fills per window.
class SheetTheme : public CZUVIVisualManager
{
    DECLARE_DYNCREATE(SheetTheme)
public:
    SheetTheme() { m_brush.CreateSolidBrush(kThemeDialogColor); }
    HBRUSH GetDialogBackgroundBrush(CDialog*) override { return HBRUSH(m_brush.GetSafeHandle()); }
    BOOL OnFillDialog(CDC* pDC, CDialog* pDialog, CRect rect) override
    {
        if (pDialog != nullptr && pDialog->IsKindOf(RUNTIME_CLASS(CZUVIPropertyPage)))
            ++s_pageFills;
        return CZUVIVisualManager::OnFillDialog(pDC, pDialog, rect);
    }
    void OnDrawNumericBadge(CDC* pDC, CRect rect, int nNumber, COLORREF clrValue) override
    {
        s_badges.push_back(nNumber);
        CZUVIVisualManager::OnDrawNumericBadge(pDC, rect, nNumber, clrValue);
    }
    static inline int s_pageFills = 0;
    static inline std::vector<int> s_badges;

private:
    CBrush m_brush;
};

// A page from an in-memory template (an edit and a group box) that records the sheet's calls.
class RecordingPage : public CZUVIPropertyPage
{
public:
    explicit RecordingPage(LPCWSTR title) : m_title(title)
    {
        m_template.Item(L"Edit", L"", kEditId, WS_BORDER | WS_TABSTOP, 10, 10, 80, 12)
            .Item(L"Button", L"Group", kGroupId, BS_GROUPBOX, 10, 30, 120, 40);
        m_psp.dwFlags |= PSP_DLGINDIRECT | PSP_USETITLE;
        m_psp.pResource = m_template.Get();
        m_psp.pszTitle = m_title;
    }

    BOOL OnSetActive() override
    {
        ++m_setActive;
        return CZUVIPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override
    {
        ++m_killActive;
        return m_bValid;
    }
    BOOL OnApply() override
    {
        ++m_apply;
        return CZUVIPropertyPage::OnApply();
    }
    void OnReset() override { ++m_reset; }
    LRESULT OnWizardNext() override { return m_wizardNext; }

    int m_setActive = 0, m_killActive = 0, m_apply = 0, m_reset = 0;
    BOOL m_bValid = TRUE;
    LRESULT m_wizardNext = 0;

private:
    CString m_title;
    DialogTemplateBuilder m_template{WS_CHILD | DS_CONTROL, 180, 100};
};

// A modeless library sheet over four recording pages, themed through SheetTheme.
class SheetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CZUVIVisualManager::SetDefaultManager(RUNTIME_CLASS(SheetTheme));
        SheetTheme::s_pageFills = 0;
        SheetTheme::s_badges.clear();
        for (LPCWSTR title : {L"General", L"Servers", L"Lists", L"Advanced"})
            m_pages.push_back(std::make_unique<RecordingPage>(title));
    }
    void TearDown() override
    {
        m_sheet.DestroyWindow();
        CZUVIVisualManager::SetDefaultManager(nullptr);
    }

    // Adds the pages and shows the sheet.
    BOOL Show()
    {
        for (auto& page : m_pages)
            m_sheet.AddPage(page.get());
        return ShowAsAdded();
    }

    // Shows the sheet with the pages added so far, at a fixed place in front.
    BOOL ShowAsAdded(POINT position = POINT{40, 40})
    {
        if (!m_sheet.Create(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE))
            return FALSE;
        m_sheet.SetWindowPos(&CWnd::wndTop, position.x, position.y, 0, 0, SWP_NOSIZE);
        BringToFront(m_sheet.GetSafeHwnd());
        m_sheet.UpdateWindow();
        return TRUE;
    }

    // The screen point at the centre of a client rectangle of a window.
    static CPoint ScreenCentre(CWnd& wnd, CRect rect)
    {
        CPoint point = rect.CenterPoint();
        wnd.ClientToScreen(&point);
        return point;
    }

    BOOL PageShown(int nPage) const
    {
        return m_sheet.GetActiveIndex() == nPage && m_pages[size_t(nPage)]->IsWindowVisible();
    }

    CZUVIPropertySheet m_sheet{L"Options"};
    std::vector<std::unique_ptr<RecordingPage>> m_pages;
};
}  // namespace property_sheet_test
