// A window for a person to compare the graphics back-ends: one column per kind the factory is
// asked for (GDI, GDI+, Direct2D), headed by the back-end that it actually gave, each drawing the
// shared scenes through its own manager. Run it with scripts/screenshot.sh.
#include "../BackendScenes.h"
#include "uilib/core/ZUVIGlobalData.h"
#include "uilib/core/ZUVIMemDC.h"
#include "uilib/core/ZUVIWnd.h"

#include <commctrl.h>

#include <array>
#include <memory>

namespace
{
constexpr int kColumnWidth = 404;
constexpr int kCellWidth = 132;
constexpr int kSceneSide = 120;
constexpr int kCaptionHeight = 28;
constexpr int kScenesPerRow = 3;

class CBackendGalleryWnd : public CZUVIWnd
{
public:
    CBackendGalleryWnd();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    struct Column
    {
        int requested;
        std::unique_ptr<CZUVIGraphicsManager> manager;
    };

    void DrawColumn(CDC& dc, Column& column, int left);
    // Returns the bottom of the scenes.
    int DrawScenes(CDC& dc, CZUVIGraphicsManager& manager, int left, int top);

    std::array<Column, 3> m_columns;
};

BEGIN_MESSAGE_MAP(CBackendGalleryWnd, CZUVIWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

// With the fallback on, as the library's own callers ask: the heading tells what stood in.
CBackendGalleryWnd::CBackendGalleryWnd()
{
    const int kinds[] = {CZUVIGraphicsManager::kGDI, CZUVIGraphicsManager::kGdiPlus, CZUVIGraphicsManager::kD2D};
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        m_columns[i].requested = kinds[i];
        m_columns[i].manager.reset(CZUVIGraphicsManager::CreateInstance(kinds[i], TRUE));
    }
}

void Caption(CDC& dc, const CRect& rect, const CString& text)
{
    CRect area = rect;
    dc.DrawText(text, &area, DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void CBackendGalleryWnd::OnPaint()
{
    CPaintDC paint(this);
    CZUVIMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    CRect client;
    ::GetClientRect(GetSafeHwnd(), &client);
    dc.FillSolidRect(client, ZUVIGlobalData.windowColor);
    dc.SetBkMode(TRANSPARENT);
    CFont* previous = dc.SelectObject(&ZUVIGlobalData.regularFont);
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
    if (column.manager != nullptr)
        DrawScenes(dc, *column.manager, left, 32);
}

int CBackendGalleryWnd::DrawScenes(CDC& dc, CZUVIGraphicsManager& manager, int left, int top)
{
    const std::vector<BackendScene>& scenes = BackendScenes();
    for (size_t i = 0; i < scenes.size(); ++i)
    {
        const int x = left + int(i % kScenesPerRow) * kCellWidth;
        const int y = top + int(i / kScenesPerRow) * (kCaptionHeight + kSceneSide + 8);
        Caption(dc, CRect(x, y, x + kSceneSide, y + kCaptionHeight), CString(scenes[i].name));
        const CRect sceneRect(x, y + kCaptionHeight, x + kSceneSide, y + kCaptionHeight + kSceneSide);
        manager.BindDC(&dc, sceneRect);
        if (manager.BeginDraw())
        {
            DrawBackendScene(manager, scenes[i], CZUVIRect(sceneRect));
            manager.EndDraw();
        }
        dc.Draw3dRect(sceneRect, ZUVIGlobalData.barShadowColor, ZUVIGlobalData.barShadowColor);
    }
    const int rows = int((scenes.size() + kScenesPerRow - 1) / kScenesPerRow);
    return top + rows * (kCaptionHeight + kSceneSide + 8);
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CBackendGalleryWnd window;
    const CString windowClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIBackendGallery");
    if (!window.CreateEx(0, windowClass, L"Graphics back-ends", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 1240, 990,
                         nullptr, 0))
        return 1;
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
