// A window for a person to look at a visual container in edit mode: its grid, labelled blocks of
// which two are selected with their handles, a hosted edit and a hosted grid, and content that
// reaches past the window so that both scroll bars show. Run it with scripts/screenshot.sh.
#include "tests/support/ShowcaseApp.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/grid/control/ZUVIGridCtrl.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVITextFormat.h"
#include "uilib/visual/hosts/ZUVIVisualContainerCtrl.h"
#include "uilib/visual/objects/ZUVIVisualContainer.h"
#include "uilib/visual/parts/ZUVIWndHostVisualObject.h"

namespace
{
// A rounded block in one colour with its name in the middle.
class CLabelledBlock : public CZUVIBaseVisualObject
{
    // One value serves both axes: the constructor passes it to the horizontal and to the vertical
    // alignment.
    static constexpr int kCentred = 2;

public:
    // The block reaches its container only through the base constructor. Fill drops the new
    // pointer and later finds the blocks by index with GetAt.
    CLabelledBlock(CZUVIVisualContainer* pContainer, const CZUVIRect& rect, LPCTSTR lpszName, COLORREF color)
        : CZUVIBaseVisualObject(pContainer), m_brFill(CZUVIColor(color), 1.),
          m_brText(CZUVIColor(RGB(255, 255, 255)), 1.), m_format(L"Segoe UI", 13.f)
    {
        m_rect = rect;
        SetName(lpszName);
        m_format.SetTextAlignment(kCentred);
        m_format.SetTextVerticalAlignment(kCentred);
    }

    void OnDraw(CZUVIGraphicsManager* pGM, const CZUVIRect&, DWORD drawFlags) override
    {
        // The block has nothing but static content, so a draw call without that flag leaves at
        // once and paints nothing.
        if ((drawFlags & VISUAL_DRAW_STATIC) == 0)
            return;
        pGM->FillRoundedRectangle(CZUVIRoundedRect(m_rect, 6., 6.), m_brFill);
        pGM->DrawText(GetName(), m_rect, m_format, m_brText);
    }

private:
    CZUVIBrush m_brFill;
    CZUVIBrush m_brText;
    CZUVITextFormat m_format;
};

struct Block
{
    // In the container's coordinates, not the window's, so a block may lie outside the part that
    // is in view.
    CZUVIRect rect;
    LPCTSTR name;
    COLORREF color;
};

// The order matters, since Fill selects the entries at index 0 and 1. The last block is what makes
// the container scroll: its right edge at 800 and bottom at 500 lie beyond a window of 720 x 480.
const Block kBlocks[] = {
    {CZUVIRect(30., 30., 190., 110.), L"Import", RGB(52, 101, 164)},
    {CZUVIRect(230., 30., 390., 110.), L"Verify", RGB(78, 154, 6)},
    {CZUVIRect(430., 30., 590., 110.), L"Report", RGB(204, 0, 0)},
    {CZUVIRect(640., 420., 800., 500.), L"Archive", RGB(117, 80, 123)},
};

class CShowcaseFrame : public CWnd
{
public:
    // Returns FALSE as soon as the frame or the control can't be created. Fill runs only after
    // both exist, because it works on the container that the control provides.
    BOOL CreateFrame()
    {
        const CString strClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIVisualShowcase");
        if (!CreateEx(0, strClass, L"Visual container", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10, 720,
                      480, nullptr, 0))
            return FALSE;
        CRect rect;
        GetClientRect(rect);
        // Leaves a margin of 8 pixels on each side. The control gets its size here once; the class
        // has no handler that resizes it with the frame.
        rect.DeflateRect(8, 8);
        if (!m_ctrl.CreateCustomControl(rect, this, 1))
            return FALSE;
        Fill(*m_ctrl.GetVisualContainer());
        return TRUE;
    }

private:
    // Puts the content in first, then turns on scroll bars and edit mode, then selects. The blocks
    // are created before the edit and the grid, so that index 0 and 1 are Import and Verify.
    static void Fill(CZUVIVisualContainer& container)
    {
        container.SetFillBrush(CZUVIBrush(CZUVIColor(RGB(250, 250, 247)), 1.));
        container.SetOutlineBrush(CZUVIBrush(CZUVIColor(RGB(160, 160, 160)), 1.));
        for (const Block& block : kBlocks)
            new CLabelledBlock(&container, block.rect, block.name, block.color);

        auto* pEdit = new CZUVIEditVisualObject(&container);
        pEdit->SetRect(CZUVIRect(30., 160., 280., 190.));
        pEdit->SetText(L"ana@example.com");

        auto* pGrid = new CZUVIGridVisualObject(&container);
        pGrid->SetRect(CZUVIRect(320., 150., 640., 330.));
        // Without a grid control the host object stays in the picture, only unfilled.
        if (CZUVIGridCtrl* pGridCtrl = pGrid->GetGrid())
            FillGrid(*pGridCtrl);

        // Bars drawn by the current theme, as the window's own would be.
        constexpr int kThemeStyle = 4;
        container.EnableScrollBars(TRUE, nullptr, kThemeStyle);
        container.SetEditFlags(CONTAINER_EDIT_GRID | CONTAINER_EDIT_SNAP | CONTAINER_EDIT_KEYBOARD);
        container.SetGridSize(CZUVISize(10., 10.));
        container.SetEditMode(TRUE);
        container.Select(container.GetAt(0));
        // TRUE adds to the selection; Import, selected just before, keeps its handles.
        container.Select(container.GetAt(1), TRUE);
        // Comes last, when the whole content is known, so that the scroll ranges take in the
        // Archive block.
        container.AdjustScrollBars(TRUE);
    }

    static void FillGrid(CZUVIGridCtrl& grid)
    {
        grid.InsertColumn(0, L"Address", 180);
        grid.InsertColumn(1, L"Status", 100);
        const LPCWSTR rows[][2] = {
            {L"ana@example.com", L"Valid"}, {L"bo@example.net", L"No MX"}, {L"cy@example.org", L"Valid"}};
        for (const auto& row : rows)
        {
            // Two cells, one for each column inserted above; the indexes below must stay under
            // this number.
            CZUVIGridRow* pRow = grid.CreateRow(2);
            pRow->GetItem(0)->SetValue(COleVariant(row[0]), FALSE);
            pRow->GetItem(1)->SetValue(COleVariant(row[1]), FALSE);
            grid.AddRow(pRow, FALSE);
        }
        // One layout for the columns and all rows, after the loop instead of once per row.
        grid.AdjustLayout();
    }

    CZUVIVisualContainerCtrl m_ctrl;
};

CShowcaseAppOf<CShowcaseFrame> theApp;
}  // namespace
