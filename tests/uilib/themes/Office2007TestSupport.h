#pragma once
// What the Office 2007 theme tests share: a temporary theme that reads a style document written in
// the test the way the colour refresh reads the scheme's resource, with the process-wide style
// state and the system colours a style rewrites put back afterwards.

#include "tests/uilib/themes/XPThemeTestSupport.h"
#include "uilib/core/xml/ZUVITagManager.h"
#include "uilib/themes/office2007/ZUVIVisualManager2007.h"

#include <gtest/gtest.h>

#include <functional>

namespace office2007test
{
// The opening of a document whose images are the test's own "T7_" strips (four 12 by 12 states).
inline const CString kVersionT7 = L"<VERSION><NUMBER>2007</NUMBER><TYPE>20</TYPE><ID_PREFIX>T7_</ID_PREFIX></VERSION>";

// Reset, the base palette, then the document: the colour refresh's steps with the text in place of
// the resource.
inline BOOL LoadDocument(CZUVIVisualManager2007& theme, const CString& strDocument)
{
    theme.ResetStyleResources();
    theme.CZUVIVisualManager2003::OnUpdateSystemColors();
    theme.m_nPopupMenuBorderSize = 1;
    CZUVITagManager tags(strDocument);
    theme.m_bStyleLoaded = theme.ParseStyleXml(tags);
    return theme.m_bStyleLoaded;
}

// The four shipped scheme documents: Blue, Black, Aqua, Silver.
inline constexpr LPCTSTR kSchemeDocuments[] = {L"BLUE_IDX_RUZ_OFFICE2007_STYLE", L"BLACK_IDX_RUZ_OFFICE2007_STYLE",
                                               L"AQUA_IDX_RUZ_OFFICE2007_STYLE", L"SILVER_IDX_RUZ_OFFICE2007_STYLE"};

// A shipped scheme document read the way the colour refresh reads it.
inline BOOL LoadShippedScheme(CZUVIVisualManager2007& theme, LPCTSTR lpszDocument)
{
    CZUVITagManager resource;
    CString style;
    return resource.LoadFromResource(lpszDocument, L"STYLE_XML") && resource.CutTag(L"STYLE", style) &&
           LoadDocument(theme, style);
}

class Office2007StyleTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CZUVIVisualManager2007::ReleaseStyleModule();
        ZUVIGlobalData.RefreshSystemColors();
    }

    xptest::ScopedScheme scheme{xptest::kClassic};
    CZUVIVisualManager2007 theme{TRUE};
};
}  // namespace office2007test

namespace office2007test
{
inline int RendererRows(CZUVIControlRenderer& renderer)
{
    return renderer.GetImages().GetCount() == 0 ? 0 : renderer.GetImageCount();
}

// A skin the drawing picks rows of, and how many rows it needs.
struct SkinRows
{
    const char* name;
    CZUVIControlRenderer& renderer;
    int rows;
};

// Reads each shipped scheme into the theme and checks that every skin holds its rows, then runs the
// caller's own checks on that scheme.
inline void ExpectEverySchemeHoldsTheRows(CZUVIVisualManager2007& theme, std::initializer_list<SkinRows> skins,
                                          const std::function<void()>& schemeChecks = {})
{
    for (LPCTSTR document : kSchemeDocuments)
    {
        SCOPED_TRACE(CStringA(document).GetString());
        ASSERT_TRUE(LoadShippedScheme(theme, document));
        for (const SkinRows& skin : skins)
            EXPECT_GE(RendererRows(skin.renderer), skin.rows) << skin.name;
        if (schemeChecks)
            schemeChecks();
    }
}
}  // namespace office2007test
