// A window for a person to compare the graphics back-ends: one column per kind the factory is
// asked for (GDI, GDI+, Direct2D), headed by the back-end that it actually gave, each drawing the
// shared scenes and the library's SVG icon list and menu glyph sheet through its own manager. Run
// it with scripts/screenshot.sh.
#include "tests/uilib/graphics/BackendScenes.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"
#include "uilib/graphics/svg/ZUVISVGImageList.h"
#include "resources/uilib/uilib_res.h"

#include <commctrl.h>

#include <array>
#include <memory>

namespace
{
// The widths nest: three cells of 132 take 396 of a column's 404, and a scene of 120 leaves 12
// pixels before the next cell. Three columns from x = 12 end at 12 + 3 * 404 = 1224, inside the
// 1240 that wWinMain gives the window, so a wider column needs a wider window.
constexpr int kColumnWidth = 404;
constexpr int kCellWidth = 132;
constexpr int kSceneSide = 120;
constexpr int kCaptionHeight = 28;
constexpr int kScenesPerRow = 3;
constexpr int kIconSizes[] = {16, 32, 48};
// The menu glyph sheet's 63-pixel side, three times over.
constexpr int kGlyphSheetSide = 189;

// Holds the managers and pictures for the window's whole life and keeps no layout: positions are
// worked out afresh in each paint, passed down as left and top.
class CBackendGalleryWnd : public CZUVIWnd
{
public:
    CBackendGalleryWnd();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // A resource realised by one manager draws nothing through another: every column renders
    // pictures of its own.
    struct Column
    {
        // Kept beside the manager because the fallback may give another kind; the heading shows
        // both.
        int requested;
        // Declared before the pictures so that it is destroyed after them: they are given its raw
        // pointer, and members go in reverse order.
        std::unique_ptr<CZUVIGraphicsManager> manager;
        CZUVISVGImageList icons;
        CZUVISVGImage glyphSheet;
    };

    void DrawColumn(CDC& dc, Column& column, int left);
    // Each returns the bottom of what it drew.
    int DrawScenes(CDC& dc, CZUVIGraphicsManager& manager, int left, int top);
    static void DrawSceneInto(CDC& dc, CZUVIGraphicsManager& manager, const BackendScene& scene,
                              const CRect& sceneRect);
    static int DrawIconList(CDC& dc, Column& column, int left, int top);
    static void DrawGlyphSheet(CDC& dc, Column& column, int left, int top);

    std::array<Column, 3> m_columns;
};

BEGIN_MESSAGE_MAP(CBackendGalleryWnd, CZUVIWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

// With the fallback on, as the library's own callers ask: the heading tells what stood in.
CBackendGalleryWnd::CBackendGalleryWnd()
{
    const int kinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D};
    // The loop runs over m_columns and indexes kinds with the same i, so the two must keep the
    // same length.
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        Column& column = m_columns[i];
        column.requested = kinds[i];
        column.manager.reset(CZUVIGraphicsManager::CreateInstance(kinds[i], TRUE));
        column.icons.Load(IDR_ZUVI_ICON_LIST);
        // The manager is set on each icon in turn, and an entry of the list may be null.
        for (INT_PTR icon = 0; icon < column.icons.GetSize(); ++icon)
            if (column.icons[icon] != nullptr)
                column.icons[icon]->SetGraphicsManager(column.manager.get());
        column.glyphSheet.LoadFromResourceID(IDR_ZUVI_MENU_GLYPHS);
        column.glyphSheet.SetGraphicsManager(column.manager.get());
    }
}

void Caption(CDC& dc, const CRect& rect, const CString& text)
{
    // DrawText takes a pointer to a rectangle it may change, so it gets a copy of the caller's.
    CRect area = rect;
    dc.DrawText(text, &area, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CBackendGalleryWnd::OnPaint()
{
    CPaintDC paint(this);
    // Declared after the paint DC it is built on, so it is destroyed first, while that DC still
    // exists.
    CZUVIMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    CRect client;
    ::GetClientRect(GetSafeHwnd(), &client);
    dc.FillSolidRect(client, ZUVIGlobalData.windowColor);
    dc.SetBkMode(TRANSPARENT);
    CFont* previous = dc.SelectObject(&ZUVIGlobalData.regularFont);
    // The columns start at x = 12, 416 and 820.
    for (size_t i = 0; i < m_columns.size(); ++i)
        DrawColumn(dc, m_columns[i], 12 + int(i) * kColumnWidth);
    dc.SelectObject(previous);
}

void CBackendGalleryWnd::DrawColumn(CDC& dc, Column& column, int left)
{
    CString heading;
    if (column.manager == nullptr)
        heading.Format(L"%s: the factory gave nothing", BackendName(column.requested));
    else
        heading.Format(L"%s asked, %s drawing", BackendName(column.requested), BackendName(column.manager->GetType()));
    CFont* previous = dc.SelectObject(&ZUVIGlobalData.boldFont);
    Caption(dc, CRect(left, 8, left + kColumnWidth - 12, 28), heading);
    dc.SelectObject(previous);
    // The heading is already drawn, so a column without a manager still says why it is blank;
    // everything below dereferences the manager.
    if (column.manager == nullptr)
        return;
    // Each part starts from the bottom that the one before returned, so another row of scenes
    // pushes the icons and the glyph sheet down.
    const int scenesBottom = DrawScenes(dc, *column.manager, left, 32);
    const int iconsBottom = DrawIconList(dc, column, left, scenesBottom + 4);
    DrawGlyphSheet(dc, column, left, iconsBottom + 8);
}

// Each scene is drawn on paper in a bitmap of its own, as the comparison test draws it: Direct2D's
// DC target counts from the bound rectangle's corner and hands its whole surface over at the end.
void CBackendGalleryWnd::DrawSceneInto(CDC& dc, CZUVIGraphicsManager& manager, const BackendScene& scene,
                                       const CRect& sceneRect)
{
    const HBITMAP bitmap = CZUVIDrawManager::CreateBitmap32(sceneRect.Size(), nullptr);
    if (bitmap == nullptr)
        return;
    {
        // The inner block ends this DC before DeleteObject below, because GDI does not delete a
        // bitmap that is still selected into a DC.
        CZUVIBitmapDC sceneDc(bitmap);
        manager.BindDC(&sceneDc.Cdc(), CRect(CPoint(0, 0), sceneRect.Size()));
        // When drawing cannot begin, the unbinding and the copy still run, and the cell shows the
        // bitmap as it was created.
        if (manager.BeginDraw())
        {
            manager.Clear(CZUVIColor(kPaperColor));
            DrawBackendScene(manager, scene, CZUVIRect(0., 0., sceneRect.Width(), sceneRect.Height()));
            manager.EndDraw();
        }
        // The manager outlives sceneDc and serves the next scene, so it must let go of this DC
        // before the block ends.
        manager.BindDCEx(nullptr, FALSE);
        dc.BitBlt(sceneRect.left, sceneRect.top, sceneRect.Width(), sceneRect.Height(), &sceneDc.Cdc(), 0, 0, SRCCOPY);
    }
    ::DeleteObject(bitmap);
}

int CBackendGalleryWnd::DrawScenes(CDC& dc, CZUVIGraphicsManager& manager, int left, int top)
{
    const std::vector<BackendScene>& scenes = BackendScenes();
    for (size_t i = 0; i < scenes.size(); ++i)
    {
        // Scene 4, counting from 0, falls in column 1 of row 1: x = left + 132 and y = top + 156,
        // a row being 28 + 120 + 8 high.
        const int x = left + int(i % kScenesPerRow) * kCellWidth;
        const int y = top + int(i / kScenesPerRow) * (kCaptionHeight + kSceneSide + 8);
        Caption(dc, CRect(x, y, x + kSceneSide, y + kCaptionHeight), CString(scenes[i].name));
        const CRect sceneRect(x, y + kCaptionHeight, x + kSceneSide, y + kCaptionHeight + kSceneSide);
        DrawSceneInto(dc, manager, scenes[i], sceneRect);
        // The frame lies on the scene's own edge pixels, so it has to come after the copy.
        dc.Draw3dRect(sceneRect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    }
    // Rounds up, so that a part-filled row counts: 7 scenes give (7 + 2) / 3 = 3 rows, and none
    // give 0, which returns top unchanged.
    const int rows = int((scenes.size() + kScenesPerRow - 1) / kScenesPerRow);
    return top + rows * (kCaptionHeight + kSceneSide + 8);
}
int CBackendGalleryWnd::DrawIconList(CDC& dc, Column& column, int left, int top)
{
    Caption(dc, CRect(left, top, left + kColumnWidth - 12, top + 16),
            L"Icon list (resource 17321) at 16, 32 and 48 px");
    int y = top + 20;
    for (const int side : kIconSizes)
    {
        for (INT_PTR i = 0; i < column.icons.GetSize(); ++i)
        {
            // The place comes from the index, so a null entry leaves a gap and an icon keeps its
            // order in all three rows.
            const int x = left + int(i) * (side + 2);
            if (column.icons[i] != nullptr)
                column.icons[i]->DrawCached(&dc, CRect(x, y, x + side, y + side));
        }
        y += side + 6;
    }
    // The caption takes 20 and the rows 22, 38 and 54, so this is top + 134.
    return y;
}

void CBackendGalleryWnd::DrawGlyphSheet(CDC& dc, Column& column, int left, int top)
{
    Caption(dc, CRect(left, top, left + kColumnWidth - 12, top + 16), L"Menu glyph sheet (resource 17322), 3x");
    const CRect sheet(left, top + 20, left + kGlyphSheetSide, top + 20 + kGlyphSheetSide);
    column.glyphSheet.DrawCached(&dc, sheet);
    dc.Draw3dRect(sheet, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The constructor makes the managers and loads the pictures, so they are ready before CreateEx
    // can bring the first WM_PAINT.
    CBackendGalleryWnd window;
    const CString windowClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIBackendGallery");
    if (!window.CreateEx(0, windowClass, L"Graphics back-ends", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 1240, 990,
                         nullptr, 0))
        return 1;
    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; testing for more than 0 ends the loop
    // on both.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
