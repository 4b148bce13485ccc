#pragma once
// What the Scenic theme tests share: a temporary theme that loads the shipped style (the Windows 7
// look, whatever the system) through its own colour refresh, on the classic scheme at 32 bits, with
// the requested style and the system colours the document rewrites put back afterwards.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/core/globals/ZUVIScopedValue.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/themes/scenic/ZUVIVisualManagerScenic.h"

#include <gtest/gtest.h>

namespace scenictest
{
// The text of the shipped document, as the resource holds it.
inline CString ShippedDocument()
{
    CZUVITagManager resource;
    CString strStyle;
    if (!resource.LoadFromResource(L"SCENIC_IDX_RUZ_STYLE", L"STYLE_XML") || !resource.CutTag(L"STYLE", strStyle))
        return CString();
    return L"<STYLE>" + strStyle + L"</STYLE>";
}

// Reset, the visual-styles colours, then the document: the colour refresh's steps with the text in
// place of the resource.
inline BOOL LoadDocument(CZUVIVisualManagerScenic& theme, const CString& strDocument)
{
    theme.ResetStyleResources();
    theme.CZUVIWinXPVisualManager::OnUpdateSystemColors();
    CZUVITagManager document(strDocument);
    return theme.LoadStyleDocument(document);
}

class ScenicTest : public ::testing::Test
{
protected:
    void TearDown() override { ZUVIGlobalData.RefreshSystemColors(); }

    xptest::ScopedScheme scheme{xptest::kClassic};
    // set before the theme object is made
    CZUVIScopedValue<int> style{CZUVIVisualManagerScenic::m_nStyle, CZUVIVisualManagerScenic::StyleWindows7};
    CZUVIVisualManagerScenic theme{TRUE};
};

// The theme's drawing on one sheet and what it should look like on another of the same size, both
// clean at the start of each test.
template <int cx, int cy>
class ScenicSheetTest : public ScenicTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(theme.m_bStyleLoaded);
        Clear();
    }
    void Clear()
    {
        dib.Fill(kThemePaper);
        expected.Fill(kThemePaper);
    }

    DibDC dib{cx, cy};
    CDC& dc = dib.Cdc();
    DibDC expected{cx, cy};
    CDC& expectedDC = expected.Cdc();
};
}  // namespace scenictest
