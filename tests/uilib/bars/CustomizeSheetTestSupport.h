#pragma once
// Opening and closing the customize sheet over a test frame, as the sheet and page tests do.

#include "tests/uilib/controls/DialogTestSupport.h"
#include "uilib/bars/customize/ZUVIToolbarCustomize.h"

namespace barstest
{
// The sheet with its window open and in front, or null when it could not be made; the sheet deletes
// itself when its window goes, or at once when it cannot be made.
inline CZUVIToolbarCustomize* OpenCustomizeSheet(CFrameWnd& frame, UINT uiFlags = CZUVIToolbarCustomize::OptionsDefault)
{
    auto* pSheet = new CZUVIToolbarCustomize(&frame, TRUE, uiFlags);
    if (!pSheet->CreateSheetWindow())
        return nullptr;
    BringToFront(pSheet->GetSafeHwnd());
    return pSheet;
}

// The open sheet's page of the given class, made active, or null when the sheet has none.
template <class TPage>
TPage* OpenCustomizePage(CFrameWnd& frame, UINT uiFlags = CZUVIToolbarCustomize::OptionsDefault)
{
    CZUVIToolbarCustomize* pSheet = OpenCustomizeSheet(frame, uiFlags);
    if (pSheet == nullptr)
        return nullptr;
    for (int i = 0; i < pSheet->GetPageCount(); i++)
    {
        if (auto* pPage = dynamic_cast<TPage*>(pSheet->GetPage(i)))
        {
            pSheet->SetActivePage(pPage);
            PumpFor(100);
            return pPage;
        }
    }
    return nullptr;
}

// Closes the sheet a test left open, then the frame.
inline void CloseCustomizeSheetAndFrame(CFrameWnd& frame)
{
    if (CZUVIToolbarCustomize* pSheet = CZUVIToolbarCustomize::GetOpenSheet())
        pSheet->DestroyWindow();
    if (frame.GetSafeHwnd() != nullptr)
        frame.DestroyWindow();
}
}  // namespace barstest
