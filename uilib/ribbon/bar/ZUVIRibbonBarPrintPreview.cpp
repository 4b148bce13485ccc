// The print-preview category: while the frame shows a print preview it replaces every other
// category and carries the preview commands with fixed key tips.

#include "uilib/ribbon/bar/ZUVIRibbonBar.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVILocalResource.h"
#include "uilib/ribbon/buttons/ZUVIRibbonButton.h"
#include "uilib/ribbon/categories/ZUVIRibbonCategory.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanel.h"
#include "uilib/ribbon/elements/ZUVIRibbonSeparator.h"

namespace ribbon_bar_print_preview
{
// These command numbers serve three times: as the button's command, as the ID of the prompt string
// its text comes from, and as the key in SetPrintPreviewKeyTips.
constexpr UINT kClose = 0xE300;
constexpr UINT kOneTwoPages = 0xE301;
constexpr UINT kNextPage = 0xE302;
constexpr UINT kPreviousPage = 0xE303;
constexpr UINT kPrint = 0xE304;
constexpr UINT kZoomIn = 0xE305;
constexpr UINT kZoomOut = 0xE306;
// The framework's one-page and two-page texts.
constexpr UINT kOnePageText = 61505;
constexpr UINT kTwoPagesText = 61506;

CString LoadText(UINT nID)
{
    // A failed load leaves the string empty, so a missing resource gives an empty text and no
    // error.
    CString text;
    text.LoadString(nID);
    return text;
}

// The button text of a command: the second piece of its prompt, without "&".
CString ButtonText(UINT nID)
{
    const CString prompt = LoadText(nID);
    const int nAt = prompt.Find(L'\n');
    // A prompt without a line break has no button text, so the button gets an empty one.
    if (nAt < 0)
        return CString();
    CString text = prompt.Mid(nAt + 1);
    // Cuts off whatever follows a second line break. "Enlarge the page\nZoom &In\nmore" gives
    // "Zoom In".
    if (const int nEnd = text.Find(L'\n'); nEnd >= 0)
        text = text.Left(nEnd);
    text.Remove(L'&');
    return text;
}

CString OneTwoPagesText()
{
    const CString one = LoadText(kOnePageText);
    const CString two = LoadText(kTwoPagesText);
    // One button stands for both commands and gets the longer text; on equal length the two-page
    // text wins.
    return one.GetLength() > two.GetLength() ? one : two;
}

void AddButton(CZUVIRibbonPanel* pPanel, UINT nID, const CString& text, int nSmall, int nLarge)
{
    // The panel takes over the new button; nothing here keeps or deletes it. The last two numbers
    // are its small and large image indexes, and the two paging buttons pass -1 for the large one.
    pPanel->Add(new CZUVIRibbonButton(nID, text, nSmall, nLarge));
}
}  // namespace ribbon_bar_print_preview

CZUVIRibbonCategory* CZUVIRibbonBar::AddPrintPreviewCategory()
{
    using namespace ribbon_bar_print_preview;
    // Returns null when print preview is disabled. An existing category isn't checked for, so the
    // caller must do that, as SetPrintPreviewMode does.
    if (!m_bPrintPreviewEnabled)
        return nullptr;
    // Must stand before the first resource load and live to the end of the function, because the
    // texts and bitmaps below are looked up under it.
    CZUVILocalResource localResource;
    auto* pCategory = new CZUVIRibbonCategory(this, LoadText(IDS_ZUVI_RIBBON_PRINT_PREVIEW),
                                              IDB_ZUVI_RIBBON_PRINT_PREVIEW_SMALL, IDB_ZUVI_RIBBON_PRINT_PREVIEW_LARGE);
    m_pPrintPreviewCategory = pCategory;
    // Hidden from the start; EnterPrintPreview shows it.
    pCategory->SetVisible(FALSE);
    pCategory->SetPrintPreview(TRUE);
    CZUVIToolBarImages* pSmall = &pCategory->GetSmallImages();

    // The panels' order is fixed: EnterPrintPreview fetches print, zoom and preview by the indexes
    // 0, 1 and 2 to give them their key tips.
    CZUVIRibbonPanel* pPrint = pCategory->AddPanel(LoadText(IDS_ZUVI_RIBBON_PREVIEW_PRINT), pSmall, 4);
    AddButton(pPrint, kPrint, ButtonText(kPrint), 4, 0);

    CZUVIRibbonPanel* pZoom = pCategory->AddPanel(LoadText(IDS_ZUVI_RIBBON_PREVIEW_ZOOM), pSmall, 6);
    AddButton(pZoom, kZoomIn, ButtonText(kZoomIn), 6, 1);
    AddButton(pZoom, kZoomOut, ButtonText(kZoomOut), 7, 2);
    AddButton(pZoom, kOneTwoPages, OneTwoPagesText(), 1, 4);

    CZUVIRibbonPanel* pPreview = pCategory->AddPanel(LoadText(IDS_ZUVI_RIBBON_PREVIEW_PREVIEW), pSmall, 5);
    AddButton(pPreview, kNextPage, ButtonText(kNextPage), 2, -1);
    AddButton(pPreview, kPreviousPage, ButtonText(kPreviousPage), 3, -1);
    pPreview->Add(new CZUVIRibbonSeparator());
    AddButton(pPreview, kClose, ButtonText(kClose), 5, 3);

    // From here the list owns the category, and m_pPrintPreviewCategory is only a plain pointer to
    // it. EnablePrintPreview clears that pointer when it removes the category.
    m_categories.emplace_back(pCategory);
    return pCategory;
}

void CZUVIRibbonBar::SetPrintPreviewKeyTips(CZUVIRibbonPanel* pPrint, CZUVIRibbonPanel* pZoom,
                                            CZUVIRibbonPanel* pPreview)
{
    using namespace ribbon_bar_print_preview;
    const std::pair<CZUVIRibbonPanel*, LPCTSTR> panels[] = {{pPrint, L"zp"}, {pZoom, L"zz"}, {pPreview, L"zv"}};
    for (const auto& [pPanel, lpszKeys] : panels)
    {
        // GetPanel may give null for a panel that isn't there, which is skipped.
        if (pPanel != nullptr)
            pPanel->SetKeys(lpszKeys);
    }
    const std::pair<UINT, LPCTSTR> elements[] = {{kNextPage, L"x"},   {kPreviousPage, L"v"}, {kClose, L"c"},
                                                 {kZoomIn, L"qi"},    {kZoomOut, L"qo"},     {kPrint, L"p"},
                                                 {kOneTwoPages, L"1"}};
    // Goes by command number rather than position, so each element with that command gets the key
    // tip, however many the category holds. m_pPrintPreviewCategory must be set by now.
    for (const auto& [nID, lpszKeys] : elements)
    {
        std::vector<CZUVIBaseRibbonElement*> found;
        m_pPrintPreviewCategory->GetElementsByID(nID, found);
        for (CZUVIBaseRibbonElement* pElement : found)
            pElement->SetKeys(lpszKeys);
    }
}

void CZUVIRibbonBar::SetPrintPreviewMode(BOOL bOn)
{
    if (!m_bPrintPreviewEnabled)
        return;
    // The category is built on first use and kept for later previews, so leaving only hides it.
    if (bOn && m_pPrintPreviewCategory == nullptr)
        AddPrintPreviewCategory();
    if (m_pPrintPreviewCategory == nullptr)
        return;
    m_bPrintPreviewMode = bOn;
    if (bOn)
        EnterPrintPreview();
    else
        LeavePrintPreview();
    // Both directions change which tabs and body are shown, so the layout comes first and the
    // repaint uses the new rectangles.
    RecalcLayout();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CZUVIRibbonBar::EnterPrintPreview()
{
    CZUVIRibbonCategory* pPreview = m_pPrintPreviewCategory;
    SetPrintPreviewKeyTips(pPreview->GetPanel(0), pPreview->GetPanel(1), pPreview->GetPanel(2));
    // Remembers positions in the category list, not pointers. The list must keep its order until
    // LeavePrintPreview reads them back.
    m_hiddenForPrintPreview.clear();
    for (int i = 0; i < GetCategoryCount(); ++i)
    {
        CZUVIRibbonCategory* pCategory = GetCategory(i);
        // Categories that were already invisible aren't recorded, so leaving the preview doesn't
        // reveal them.
        if (pCategory == pPreview || !pCategory->IsVisible() || pCategory->IsHidden())
            continue;
        m_hiddenForPrintPreview.push_back(i);
        pCategory->SetVisible(FALSE);
    }
    pPreview->SetVisible(TRUE);
    // The saved category is restored on leaving. It may be null, which records that no category
    // was active.
    m_pSavedActiveCategory = m_pActiveCategory;
    if (m_pActiveCategory != nullptr)
        m_pActiveCategory->SetActive(FALSE);
    // Cleared before SetActiveCategory, so the switch starts from no active category and the old
    // one isn't handled twice.
    m_pActiveCategory = nullptr;
    m_bNoCategoryVisible = FALSE;
    SetActiveCategory(pPreview);
}

void CZUVIRibbonBar::LeavePrintPreview()
{
    if (m_pActiveCategory != nullptr)
    {
        m_pActiveCategory->SetActive(FALSE);
        // An empty rectangle keeps the category from being drawn or hit before the next layout.
        m_pActiveCategory->SetRect(CRect());
    }
    m_pActiveCategory = nullptr;
    for (const int nIndex : m_hiddenForPrintPreview)
    {
        // An index that no longer leads to a category is skipped.
        if (CZUVIRibbonCategory* pCategory = GetCategory(nIndex))
            pCategory->SetVisible(TRUE);
    }
    m_hiddenForPrintPreview.clear();
    m_pPrintPreviewCategory->SetVisible(FALSE);
    m_pPrintPreviewCategory->SetRect(CRect());
    // Copied and cleared before the switch, so no stale pointer stays behind once the preview is
    // over.
    CZUVIRibbonCategory* pSaved = m_pSavedActiveCategory;
    m_pSavedActiveCategory = nullptr;
    if (pSaved != nullptr)
        SetActiveCategory(pSaved);
    else
        m_bNoCategoryVisible = TRUE;
}
