// A window for a person to look at: the library's fonts and colours from the global data, its
// cursors and icons, and a tooltip in the library's tooltip font. Drawn through the paint buffer;
// run it with scripts/screenshot.sh.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/windows/ZUVIMemDC.h"
#include "uilib/core/windows/ZUVIWnd.h"
#include "resources/uilib/uilib_res.h"

#include <commctrl.h>

namespace
{
// OnPaint stacks the three bands from top to bottom. Each Draw method takes the y its band starts
// at and returns the y just under it, so a band can grow without moving the others by hand.
class CShowcaseWnd : public CZUVIWnd
{
public:
    void ShowTooltip();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int DrawFonts(CDC& dc, int y);
    int DrawColors(CDC& dc, int y);
    int DrawCursorsAndIcons(CDC& dc, int y);

    // A popup owned by this window, so the system destroys it together with the window.
    HWND m_tooltip = nullptr;
    // Filled once in ShowTooltip and sent again to activate tracking. The control finds the tool
    // by hwnd and uId, and uId stays zero here.
    TOOLINFOW m_tool{};
};

BEGIN_MESSAGE_MAP(CShowcaseWnd, CZUVIWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CShowcaseWnd::OnPaint()
{
    CPaintDC paint(this);
    // Declared after the paint DC so that it is destroyed first, while the DC it was built on is
    // still open.
    CZUVIMemDC buffer(paint, this);
    CDC& dc = buffer.GetDC();
    CRect client;
    ::GetClientRect(GetSafeHwnd(), &client);
    dc.FillSolidRect(client, ZUVIGlobalData.barFaceColor);
    // Without this each text cell would be filled with the DC's current background colour instead
    // of letting the bar colour show through.
    dc.SetBkMode(TRANSPARENT);
    int y = DrawFonts(dc, 12);
    y = DrawColors(dc, y + 12);
    DrawCursorsAndIcons(dc, y + 12);
}

int CShowcaseWnd::DrawFonts(CDC& dc, int y)
{
    const std::pair<CFont*, LPCTSTR> fonts[] = {{&ZUVIGlobalData.regularFont, L"Regular font: the quick brown fox"},
                                                {&ZUVIGlobalData.boldFont, L"Bold font"},
                                                {&ZUVIGlobalData.underlineFont, L"Underlined font (links)"},
                                                {&ZUVIGlobalData.largeFont, L"Large font"},
                                                {&ZUVIGlobalData.mediumLargeBoldFont, L"Medium large bold font"},
                                                {&ZUVIGlobalData.bigLightFont, L"Big light font"},
                                                {&ZUVIGlobalData.smallFont, L"Small font"},
                                                {&ZUVIGlobalData.tooltipFont, L"Tooltip font"}};
    for (const auto& [font, text] : fonts)
    {
        // The previous font goes back on each pass, so no library font stays selected in the DC
        // when the band is done.
        CFont* previous = dc.SelectObject(font);
        // The link sample in the colour links are drawn in.
        dc.SetTextColor(font == &ZUVIGlobalData.underlineFont ? ZUVIGlobalData.hotLightColor
                                                              : ZUVIGlobalData.barTextColor);
        dc.TextOut(16, y, text);
        // Has to be read while the font is still selected, because the metrics describe the DC's
        // current font. A font 16 high moves y down by 20.
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc.GetSafeHdc(), &metrics);
        dc.SelectObject(previous);
        y += metrics.tmHeight + 4;
    }
    return y;
}

int CShowcaseWnd::DrawColors(CDC& dc, int y)
{
    const std::pair<COLORREF, LPCTSTR> colors[] = {{ZUVIGlobalData.buttonFaceColor, L"face"},
                                                   {ZUVIGlobalData.buttonShadowColor, L"shadow"},
                                                   {ZUVIGlobalData.buttonHighlightColor, L"highlight"},
                                                   {ZUVIGlobalData.highlightColor, L"selection"},
                                                   {ZUVIGlobalData.hotLightColor, L"link"},
                                                   {ZUVIGlobalData.hotLightHoverColor, L"link hover"},
                                                   {ZUVIGlobalData.activeCaptionColor, L"caption"},
                                                   {ZUVIGlobalData.windowColor, L"window"},
                                                   {ZUVIGlobalData.lightGrayTextColor, L"light grey text"}};
    // One font serves every label, so it is selected once around the loop and not once per swatch.
    CFont* previous = dc.SelectObject(&ZUVIGlobalData.smallFont);
    int x = 16;
    for (const auto& [color, name] : colors)
    {
        // Swatches are 72 wide with 8 between them. The ninth starts at 16 + 8 * 80 = 656 and ends
        // at 728, inside the 800 wide window; more entries would need a wider window or a second
        // row.
        dc.FillSolidRect(x, y, 72, 28, color);
        // A dark line under the swatch keeps its lower edge visible when its colour is close to
        // the bar's.
        dc.FillSolidRect(x, y + 28, 72, 1, ZUVIGlobalData.buttonDarkShadowColor);
        dc.SetTextColor(ZUVIGlobalData.barTextColor);
        dc.TextOut(x, y + 32, name);
        x += 80;
    }
    dc.SelectObject(previous);
    // The label starts 32 below the top of the band, which leaves 20 for its text.
    return y + 52;
}

int CShowcaseWnd::DrawCursorsAndIcons(CDC& dc, int y)
{
    const int cursors[] = {IDC_ZUVI_HAND,          IDC_ZUVI_TABGROUP_DROP, IDC_ZUVI_TABGROUP_NODROP,
                           IDC_ZUVI_CALENDAR_WEEK, IDC_ZUVI_SPLITTER_HORZ, IDC_ZUVI_SPLITTER_VERT,
                           IDC_ZUVI_CHART_ZOOM};
    int x = 16;
    for (int id : cursors)
    {
        // The 32 x 32 cursor gets a margin of 4 on each side, and the step of 48 leaves 8 between
        // two boxes.
        dc.FillSolidRect(x - 4, y - 4, 40, 40, ZUVIGlobalData.windowColor);
        // Loaded without LR_SHARED, so this code owns the cursor and has to destroy it, here on
        // each pass and thus on each paint.
        auto cursor = static_cast<HCURSOR>(
            ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_CURSOR, 32, 32, 0));
        ::DrawIconEx(dc.GetSafeHdc(), x, y, cursor, 32, 32, 0, nullptr, DI_NORMAL);
        ::DestroyCursor(cursor);
        x += 48;
    }
    for (BOOL large : {FALSE, TRUE})
    {
        // These icons come from the global data and, unlike the ones loaded here, are not
        // destroyed after drawing.
        for (HICON icon : {ZUVIGlobalData.GetAlternateFallbackIcon(large), ZUVIGlobalData.GetFallbackIcon(large)})
        {
            // Small and large icons share a row 32 high: an icon 16 high is drawn 8 lower, one 32
            // high at y itself.
            const CSize size = ZUVIGlobalUtils.MeasureIcon(icon);
            ::DrawIconEx(dc.GetSafeHdc(), x, y + (32 - size.cy) / 2, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
            x += size.cx + 12;
        }
    }
    auto colorIcon = static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_ZUVI_COLOR_BUTTON), IMAGE_ICON, 32, 32, 0));
    ::DrawIconEx(dc.GetSafeHdc(), x, y, colorIcon, 32, 32, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(colorIcon);
    return y + 40;
}

// A tracking tooltip in the library's tooltip font, shown over the window without a mouse.
void CShowcaseWnd::ShowTooltip()
{
    // Created with no size or position, since the tracking messages below place it. TTS_ALWAYSTIP
    // lets it show while the owner window is inactive.
    m_tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0,
                                  0, 0, 0, GetSafeHwnd(), nullptr, nullptr, nullptr);
    m_tool.cbSize = sizeof m_tool;
    // TTF_TRACK leaves showing the tip to TTM_TRACKACTIVATE, and TTF_ABSOLUTE puts it at exactly
    // the point given.
    m_tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    m_tool.hwnd = GetSafeHwnd();
    m_tool.lpszText = const_cast<LPWSTR>(L"Tooltip drawn in the library's tooltip font");
    ::SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, LPARAM(&m_tool));
    ::SendMessageW(m_tooltip, WM_SETFONT, WPARAM(ZUVIGlobalData.tooltipFont.GetSafeHandle()), TRUE);
    // Tracking takes screen coordinates, hence the window rectangle. A window at (40, 40) gets its
    // tip at (460, 80).
    CRect window;
    ::GetWindowRect(GetSafeHwnd(), &window);
    ::SendMessageW(m_tooltip, TTM_TRACKPOSITION, 0, MAKELPARAM(window.left + 420, window.top + 40));
    ::SendMessageW(m_tooltip, TTM_TRACKACTIVATE, TRUE, LPARAM(&m_tool));
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    // Registers the common control classes, tooltips among them, before ShowTooltip creates a
    // window of that class.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CShowcaseWnd window;
    const CString windowClass = ZUVIGlobalData.RegisterLibraryWindowClass(L"ZUVIShowcase");
    if (!window.CreateEx(0, windowClass, L"UI library foundation", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 800, 420,
                         nullptr, 0))
        return 1;
    // The hand cursor over the whole window, so that the screenshot shows the library's choice.
    ::SetClassLongPtrW(window.GetSafeHwnd(), GCLP_HCURSOR, LONG_PTR(ZUVIGlobalData.LoadHandCursor()));
    // Needs the finished window, because the tip uses its handle as owner and its rectangle for
    // the position.
    window.ShowTooltip();
    MSG message;
    // GetMessage gives 0 for WM_QUIT and -1 for an error; comparing with zero ends the loop on
    // both.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}
