// The global data's run-time bound system functions, composition and accent colour, the taskbar
// list, COM, the reload after a resume and the clean-up at exit.
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/bars/toolbars/ZUVIToolBar.h"
#include "uilib/core/globals/ZUVIProcBinding.h"

#include "uilib/core/globals/ZUVIGestures.h"
#include "uilib/core/application/ZUVIRegistry.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/theme/ZUVIMenuGlyphSet.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGdiPlus.h"

#include <commctrl.h>
#include <dwmapi.h>

#include <initializer_list>

namespace
{

// A module bound again after a resume replaces the handle held before, so each stays loaded once.
HMODULE Reload(HMODULE& module, LPCWSTR name)
{
    // The caller's handle is overwritten, so function pointers taken from the old module must be
    // bound again straight after this call. They may point into unloaded code once the reference
    // is given back.
    if (module != nullptr)
        ::FreeLibrary(module);
    // A failed load leaves null both in the member and in the returned handle, so later null tests
    // on the member see the failure.
    module = ::LoadLibraryW(name);
    return module;
}

// The value is meaningful only when this returns TRUE. A key that cannot be opened ends the test
// before the read, and callers use the FALSE to move on to their next source.
BOOL ReadCurrentUserDWord(LPCTSTR lpszKey, LPCTSTR lpszValue, DWORD& value)
{
    CZUVIRegistryProvider provider;
    CZUVIRegistry& registry = provider.GetRegistry(FALSE, TRUE);
    return registry.OpenKey(lpszKey) && registry.ReadDWord(lpszValue, value);
}

const CLSID kTaskbarList = {0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
const IID kTaskbarList3 = {0xEA1AFB91, 0x9E28, 0x4B86, {0x90, 0xE9, 0x9E, 0x9F, 0x8A, 0x5E, 0xEF, 0xAF}};
// Asked for separately, through QueryInterface in TaskbarSetTabProperties, because the cached
// taskbar pointer is created as ITaskbarList3 and does not offer SetTabProperties.
const IID kTaskbarList4 = {0xC43DC798, 0x95D1, 0x4BEA, {0x90, 0x30, 0xBB, 0x99, 0xE2, 0x98, 0x3A, 0x1A}};
}  // namespace

// --- binders -----------------------------------------------------------------------------------------

void CZUVIGlobalData::BindUxTheme()
{
    HMODULE module = Reload(uxThemeModule, L"UxTheme.dll");
    ZUVIBindProc(module, pfnDrawThemeParentBackground, "DrawThemeParentBackground");
    ZUVIBindProc(module, pfnDrawThemeTextEx, "DrawThemeTextEx");
    ZUVIBindProc(module, pfnDrawThemeIcon, "DrawThemeIcon");
    ZUVIBindProc(module, pfnBeginBufferedPaint, "BeginBufferedPaint");
    ZUVIBindProc(module, pfnBufferedPaintSetAlpha, "BufferedPaintSetAlpha");
    ZUVIBindProc(module, pfnEndBufferedPaint, "EndBufferedPaint");
    ZUVIBindProc(module, pfnSetWindowTheme, "SetWindowTheme");
    ZUVIBindProc(module, pfnGetThemeBitmap, "GetThemeBitmap");
}

void CZUVIGlobalData::BindUser32()
{
    // Both pointers are cleared first because they are bound below only when hasLayeredWindows is
    // set. Without this, a rebind with the flag off would keep addresses from the module that
    // Reload has just given back.
    pfnSetLayeredWindowAttributes = nullptr;
    pfnUpdateLayeredWindow = nullptr;
    HMODULE module = Reload(user32Module, L"USER32.DLL");
    ZUVIBindProc(module, pfnChangeWindowMessageFilter, "ChangeWindowMessageFilter");
    if (hasLayeredWindows)
    {
        ZUVIBindProc(module, pfnSetLayeredWindowAttributes, "SetLayeredWindowAttributes");
        ZUVIBindProc(module, pfnUpdateLayeredWindow, "UpdateLayeredWindow");
    }
    ZUVIBindProc(module, pfnGetComboBoxInfo, "GetComboBoxInfo");
    ZUVIBindProc(module, pfnPrintWindow, "PrintWindow");
}

void CZUVIGlobalData::BindDwmApi()
{
    // The cached composition answer was worked out through the pointers about to be replaced, so
    // it is dropped before they are bound again.
    ForgetComposition();
    HMODULE module = Reload(dwmApiModule, L"dwmapi.dll");
    ZUVIBindProc(module, pfnDwmExtendFrameIntoClientArea, "DwmExtendFrameIntoClientArea");
    ZUVIBindProc(module, pfnDwmDefWindowProc, "DwmDefWindowProc");
    ZUVIBindProc(module, pfnDwmIsCompositionEnabled, "DwmIsCompositionEnabled");
    ZUVIBindProc(module, pfnDwmSetIconicThumbnail, "DwmSetIconicThumbnail");
    ZUVIBindProc(module, pfnDwmGetWindowAttribute, "DwmGetWindowAttribute");
    ZUVIBindProc(module, pfnDwmSetWindowAttribute, "DwmSetWindowAttribute");
    ZUVIBindProc(module, pfnDwmSetIconicLivePreviewBitmap, "DwmSetIconicLivePreviewBitmap");
    ZUVIBindProc(module, pfnDwmInvalidateIconicBitmaps, "DwmInvalidateIconicBitmaps");
    ZUVIBindProc(module, pfnDwmGetColorizationColor, "DwmGetColorizationColor");
}

void CZUVIGlobalData::BindShlwapi()
{
    HMODULE module = Reload(shlwapiModule, L"shlwapi.dll");
    ZUVIBindProc(module, pfnSHCreateMemStream, "SHCreateMemStream");
    ZUVIBindProc(module, pfnPathMatchSpecA, "PathMatchSpecA");
    ZUVIBindProc(module, pfnPathMatchSpecW, "PathMatchSpecW");
}

// Turns event notification on or off. It relies on BindUser32 having filled user32Module, and
// before Windows 2000 it changes nothing.
void CZUVIGlobalData::EnableAccessibilitySupport(BOOL bEnable)
{
    if (!isWin2000OrLater)
        return;
    if (!bEnable)
    {
        accessibilityEnabled = 0;
        return;
    }
    // With no module there is nothing to bind from. The pointer is cleared so that NotifyWinEvent
    // reports FALSE, and accessibilityEnabled keeps its value.
    if (user32Module == nullptr)
    {
        pfnNotifyWinEvent = nullptr;
        return;
    }
    ZUVIBindProc(user32Module, pfnNotifyWinEvent, "NotifyWinEvent");
    // Set whether or not the function was found, since NotifyWinEvent tests the pointer itself.
    // ReloadSystemBindings reads this flag to decide whether to bind again.
    accessibilityEnabled = 1;
}

// --- wrappers ----------------------------------------------------------------------------------------

BOOL CZUVIGlobalData::DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins)
{
    // The null test comes first, so a system without the function simply yields FALSE. Comparing
    // with S_OK means that other success codes, such as S_FALSE, also count as failure here.
    return pfnDwmExtendFrameIntoClientArea != nullptr && pfnDwmExtendFrameIntoClientArea(hWnd, pMargins) == S_OK;
}

BOOL ZUVIExtendFrameIntoClientArea(HWND hWnd, const MARGINS* pMargins)
{
    return ZUVIGlobalData.DwmExtendFrameIntoClientArea(hWnd, pMargins);
}

LRESULT CZUVIGlobalData::DwmDefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // An answer of -1 means the function is not bound. Otherwise the caller gets what the window
    // manager wrote into the result, which starts at 0. The function's own return value, which
    // tells whether it handled the message, is not passed on.
    if (pfnDwmDefWindowProc == nullptr)
        return -1;
    LRESULT result = 0;
    pfnDwmDefWindowProc(hWnd, message, wParam, lParam, &result);
    return result;
}

BOOL CZUVIGlobalData::DwmIsCompositionEnabled()
{
    // A negative compositionAnswer means the question has not been settled yet; 0 and 1 are kept
    // answers. The system is therefore asked once, and a change shows only after
    // ForgetComposition.
    if (compositionAnswer >= 0)
        return compositionAnswer;
    BOOL enabled = FALSE;
    // A missing function, a failed call and composition being off are all stored as FALSE, so none
    // of them is tried again on the next call.
    if (pfnDwmIsCompositionEnabled == nullptr || FAILED(pfnDwmIsCompositionEnabled(&enabled)) || !enabled)
        return compositionAnswer = FALSE;
    // Some hosts report composition on but draw no glass frames (no caption buttons over an extended
    // frame); the glass colour is there only where the window manager really composes the frames.
    DWORD glassColor = 0;
    BOOL bOpaque = FALSE;
    // Only the success of the call matters; the colour and the opaque flag it returns are not
    // used.
    return compositionAnswer =
               pfnDwmGetColorizationColor != nullptr && SUCCEEDED(pfnDwmGetColorizationColor(&glassColor, &bOpaque));
}

BOOL CZUVIGlobalData::DwmSetWindowAttribute(HWND hWnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute)
{
    return pfnDwmSetWindowAttribute != nullptr &&
           pfnDwmSetWindowAttribute(hWnd, dwAttribute, pvAttribute, cbAttribute) == S_OK;
}

BOOL CZUVIGlobalData::SetNcRenderingPolicy(HWND hWnd, BOOL bEnable)
{
    // The attribute is passed by address together with its size, so the policy is held in a 32-bit
    // variable, matching the enumeration the window manager expects.
    const DWORD policy = bEnable ? DWMNCRP_ENABLED : DWMNCRP_DISABLED;
    return DwmSetWindowAttribute(hWnd, DWMWA_NCRENDERING_POLICY, &policy, sizeof policy);
}

BOOL CZUVIGlobalData::DwmSetIconicThumbnail(HWND hWnd, HBITMAP hBitmap, DWORD dwFlags)
{
    return pfnDwmSetIconicThumbnail != nullptr && pfnDwmSetIconicThumbnail(hWnd, hBitmap, dwFlags) == S_OK;
}

BOOL CZUVIGlobalData::DwmSetIconicLivePreviewBitmap(HWND hWnd, HBITMAP hBitmap, POINT* pptClient, DWORD dwFlags)
{
    return pfnDwmSetIconicLivePreviewBitmap != nullptr &&
           pfnDwmSetIconicLivePreviewBitmap(hWnd, hBitmap, pptClient, dwFlags) == S_OK;
}

BOOL CZUVIGlobalData::DwmInvalidateIconicBitmaps(HWND hWnd)
{
    return pfnDwmInvalidateIconicBitmaps != nullptr && pfnDwmInvalidateIconicBitmaps(hWnd) == S_OK;
}

BOOL CZUVIGlobalData::DwmGetColorizationColor(DWORD* pColor, BOOL* pOpaque)
{
    return pfnDwmGetColorizationColor != nullptr && pfnDwmGetColorizationColor(pColor, pOpaque) == S_OK;
}

BOOL CZUVIGlobalData::SetLayeredWindowAttributes(HWND hWnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags)
{
    return pfnSetLayeredWindowAttributes != nullptr && pfnSetLayeredWindowAttributes(hWnd, crKey, bAlpha, dwFlags);
}

void CZUVIGlobalData::UpdateLayeredWindow(HWND hWnd, HDC hdcDst, POINT* pptDst, SIZE* psize, HDC hdcSrc, POINT* pptSrc,
                                          COLORREF crKey, BLENDFUNCTION* pblend, DWORD dwFlags)
{
    // Nothing is returned, so a caller cannot tell a missing function or a failed update from a
    // successful one.
    if (pfnUpdateLayeredWindow != nullptr)
        pfnUpdateLayeredWindow(hWnd, hdcDst, pptDst, psize, hdcSrc, pptSrc, crKey, pblend, dwFlags);
}

BOOL CZUVIGlobalData::NotifyWinEvent(DWORD event, HWND hWnd, LONG idObject, LONG idChild)
{
    if (pfnNotifyWinEvent == nullptr)
        return FALSE;
    pfnNotifyWinEvent(event, hWnd, idObject, idChild);
    // TRUE says only that the event was handed to the system, whose function returns no result.
    return TRUE;
}

void CZUVIGlobalData::ChangeWindowMessageFilter(UINT message, DWORD dwFlag)
{
    if (pfnChangeWindowMessageFilter != nullptr)
        pfnChangeWindowMessageFilter(message, dwFlag);
}

BOOL CZUVIGlobalData::GetComboBoxInfo(HWND hWnd, COMBOBOXINFO* pInfo)
{
    return pfnGetComboBoxInfo != nullptr && pfnGetComboBoxInfo(hWnd, pInfo);
}

BOOL CZUVIGlobalData::PrintWindow(HWND hWnd, HDC hDC, UINT nFlags)
{
    return pfnPrintWindow != nullptr && pfnPrintWindow(hWnd, hDC, nFlags);
}

BOOL CZUVIGlobalData::SetWindowTheme(CWnd* pWnd, LPCWSTR pszSubAppName, LPCWSTR pszSubIdList)
{
    if (pfnSetWindowTheme == nullptr || pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    return SUCCEEDED(pfnSetWindowTheme(pWnd->GetSafeHwnd(), pszSubAppName, pszSubIdList));
}

HBITMAP CZUVIGlobalData::GetThemeBitmap(HTHEME hTheme, int iPartId, int iStateId, int iPropId, ULONG dwFlags)
{
    // Who owns the returned bitmap depends on dwFlags: GBF_COPY yields a copy that the caller must
    // delete, while GBF_DIRECT yields the theme's own bitmap, which must not be deleted.
    HBITMAP bitmap = nullptr;
    if (pfnGetThemeBitmap == nullptr || hTheme == nullptr ||
        FAILED(pfnGetThemeBitmap(hTheme, iPartId, iStateId, iPropId, dwFlags, &bitmap)))
        return nullptr;
    return bitmap;
}

IStream* CZUVIGlobalData::SHCreateMemStream(const BYTE* pInit, UINT cbInit)
{
    // The stream comes with one reference, which the caller must release. Null means either that
    // the function is not bound or that the stream could not be created.
    return pfnSHCreateMemStream != nullptr ? pfnSHCreateMemStream(pInit, cbInit) : nullptr;
}

BOOL CZUVIGlobalData::PathMatchSpec(LPCWSTR pszFile, LPCWSTR pszSpec)
{
    // When the function is not bound, every file counts as a match, so a filter then lets
    // everything through instead of hiding everything.
    return pfnPathMatchSpecW == nullptr || pfnPathMatchSpecW(pszFile, pszSpec);
}

BOOL CZUVIGlobalData::DrawTextOnGlass(HTHEME hTheme, CDC* pDC, int iPartId, int iStateId, const CString& text,
                                      CRect rect, DWORD dwFormat, int nGlowSize, COLORREF clrText)
{
    // The text is drawn in either case; the return value tells which way. FALSE means plain GDI
    // drawing, where the glow size and clrText are ignored and the colour is whatever the device
    // context already has.
    if (hTheme == nullptr || pfnDrawThemeTextEx == nullptr || !DwmIsCompositionEnabled())
    {
        pDC->DrawText(text, text.GetLength(), rect, dwFormat);
        return FALSE;
    }
    // The braces fill the structure's leading size member and zero the rest, so fields whose flags
    // are not set below hold no stray values.
    DTTOPTS options{sizeof options};
    // Composited drawing writes alpha along with the colour, which text on glass needs. It expects
    // a top-down 32-bit bitmap in the device context.
    options.dwFlags = DTT_COMPOSITED;
    // Sizes of 0 and below leave the glow flag out altogether.
    if (nGlowSize >= 1)
    {
        options.dwFlags |= DTT_GLOWSIZE;
        options.iGlowSize = nGlowSize;
    }
    // COLORREF(-1) stands for no colour of the caller's own, and the theme then picks one.
    // GetCaptionTextColor can return the same value.
    if (clrText != COLORREF(-1))
    {
        options.dwFlags |= DTT_TEXTCOLOR;
        options.crText = clrText;
    }
    CString copy = text;  // the theme call may write into its text
    // The extra character leaves room for the terminating null, and the length of -1 makes the
    // theme call read up to that null.
    pfnDrawThemeTextEx(hTheme, pDC->GetSafeHdc(), iPartId, iStateId, copy.GetBuffer(text.GetLength() + 1), -1, dwFormat,
                       &rect, &options);
    copy.ReleaseBuffer();
    return TRUE;
}

BOOL CZUVIGlobalData::DrawIconOnGlass(HTHEME hTheme, CDC* pDC, HICON hIcon, CRect rect)
{
    // As in DrawTextOnGlass, the icon is drawn either way and FALSE reports the plain drawing.
    if (hTheme == nullptr || pfnDrawThemeIcon == nullptr || !DwmIsCompositionEnabled())
    {
        ::DrawStateW(pDC->GetSafeHdc(), nullptr, nullptr, reinterpret_cast<LPARAM>(hIcon), 0, rect.left, rect.top,
                     rect.Width(), rect.Height(), DST_ICON);
        return FALSE;
    }
    // The theme function draws from an image list, not from an icon, so a one-image list of the
    // target's size is built for this call. The icon becomes image 0, the index passed below.
    HIMAGELIST images = ImageList_Create(rect.Width(), rect.Height(), ILC_COLOR32 | ILC_MASK, 1, 0);
    ImageList_AddIcon(images, hIcon);
    pfnDrawThemeIcon(hTheme, pDC->GetSafeHdc(), 0, 0, &rect, images, 0);
    // The list holds its own copy of the image, so destroying it leaves hIcon with the caller.
    ImageList_Destroy(images);
    return TRUE;
}

// --- composition and accent colour -------------------------------------------------------------------

BOOL CZUVIGlobalData::IsAccentColorOnTitleBars()
{
    if (!isWin10OrLater)
        return FALSE;
    DWORD prevalence = 0;
    // The second key is asked only when the first cannot be read. A value of 0 under the first key
    // is therefore final, even if the second holds 1.
    if (!ReadCurrentUserDWord(L"Software\\Microsoft\\Windows\\DWM", L"ColorPrevalence", prevalence) &&
        !ReadCurrentUserDWord(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", L"ColorPrevalence",
                              prevalence))
        return FALSE;
    return prevalence != 0;
}

COLORREF CZUVIGlobalData::ReadColorizationColor()
{
    DWORD argb = 0;
    BOOL opaque = FALSE;
    // The registry value comes first, then the window manager's colour, and the system highlight
    // colour only when both fail.
    if (!ReadCurrentUserDWord(L"Software\\Microsoft\\Windows\\DWM", L"ColorizationColor", argb) &&
        !DwmGetColorizationColor(&argb, &opaque))
        return ::GetSysColor(COLOR_HIGHLIGHT);
    // The source has red in the high colour byte, while COLORREF has it in the low one, so the
    // bytes are taken apart and the alpha is dropped. For example, 0xC40078D7 gives red 0x00,
    // green 0x78 and blue 0xD7, which is RGB(0, 120, 215).
    const COLORREF color = RGB(BYTE(argb >> 16), BYTE(argb >> 8), BYTE(argb));
    // A very light colour is darkened before it is used; other colours pass unchanged.
    return CZUVIDrawManager::IsVeryLightColor(color) ? CZUVIDrawManager::ColorMakeDarker(color, .3, TRUE) : color;
}

void CZUVIGlobalData::LoadAccentColors()
{
    accentColor = accentTextColor = COLORREF(-1);
    // Set before the early return, so that having no accent on title bars is remembered too and
    // the registry is not read for every caption drawn.
    accentLoaded = 1;
    if (!IsAccentColorOnTitleBars())
        return;
    accentColor = ReadColorizationColor();
    // The text is chosen for contrast: white on a dark accent, nearly black on any other. With no
    // accent, both colours stay at COLORREF(-1).
    if (accentColor != COLORREF(-1))
        accentTextColor = CZUVIDrawManager::IsDarkColor(accentColor) ? RGB(255, 255, 255) : RGB(10, 10, 10);
}

void CZUVIGlobalData::ResetAccentColors()
{
    // Nothing is read here. The next request for an active caption's colour finds the flag cleared
    // and loads both colours afresh.
    accentLoaded = 0;
    accentColor = accentTextColor = COLORREF(-1);
}

COLORREF CZUVIGlobalData::GetCaptionAccentColor(BOOL bActive, BOOL bMaximized)
{
    // This test comes before the one for activity, so before Windows 7 a maximized window gets
    // black whether it is active or not.
    if (bMaximized && !isWin7OrLater)
        return 0;
    // Inactive captions have no accent colour, and asking for one does not trigger the load.
    if (!bActive)
        return COLORREF(-1);
    if (!accentLoaded)
        LoadAccentColors();
    return accentColor;
}

COLORREF CZUVIGlobalData::GetCaptionTextColor(BOOL bActive, BOOL bMaximized, int* pGlowSize)
{
    // Goes with the black from GetCaptionAccentColor in the same case: white text and no glow.
    if (bMaximized && !isWin7OrLater)
    {
        if (pGlowSize != nullptr)
            *pGlowSize = 0;
        return RGB(255, 255, 255);
    }
    // The glow size is set to 10 for inactive captions as well, because it is written before the
    // activity test. The pointer may be null if the caller does not need it.
    if (pGlowSize != nullptr)
        *pGlowSize = 10;
    // Inactive text is grey from Windows 10 on; earlier systems get COLORREF(-1), meaning no
    // colour of its own.
    if (!bActive)
        return isWin10OrLater ? grayTextColor : COLORREF(-1);
    if (!accentLoaded)
        LoadAccentColors();
    return accentTextColor;
}

void CZUVIGlobalData::HandleSettingChange(LPCTSTR lpszSection)
{
    // The section name may be null in a settings message, so that is tested before the comparison,
    // which ignores case. Other sections leave the cached colours alone.
    if (lpszSection == nullptr || ::lstrcmpiW(lpszSection, L"ImmersiveColorSet") != 0)
        return;
    ResetAccentColors();
}

// --- taskbar list and COM ----------------------------------------------------------------------------

BOOL CZUVIGlobalData::EnsureComInitialized()
{
    if (!comInitialized)
    {
        // A comInitModel of -1 selects plain CoInitialize, which gives a single-threaded
        // apartment. Any other value is passed on as the flags of CoInitializeEx.
        const HRESULT result =
            comInitModel == -1 ? ::CoInitialize(nullptr) : ::CoInitializeEx(nullptr, DWORD(comInitModel));
        // S_FALSE, meaning COM was already up on this thread, counts as success because it too
        // must be balanced by a CoUninitialize. RPC_E_CHANGED_MODE is negative, so the flag stays
        // 0, CleanUp does not uninitialize, and the next call tries again.
        comInitialized = result >= 0;
    }
    return comInitialized;
}

// Created once the thread's application object exists and COM is up; a failed creation is tried
// again on the next call.
ITaskbarList3* CZUVIGlobalData::GetTaskbarList()
{
    if (!isWin7OrLater)
        return nullptr;
    if (taskbarList == nullptr && AfxGetThread() != nullptr && EnsureComInitialized())
    {
        void* pInterface = nullptr;
        if (SUCCEEDED(::CoCreateInstance(kTaskbarList, nullptr, CLSCTX_INPROC_SERVER, kTaskbarList3, &pInterface)))
            taskbarList = static_cast<ITaskbarList3*>(pInterface);
    }
    // The object keeps the reference. Callers only borrow the pointer and must not release it, and
    // they must expect null.
    return taskbarList;
}

BOOL CZUVIGlobalData::TaskbarRegisterTab(HWND hWndTab, HWND hWndMDI)
{
    ITaskbarList3* list = GetTaskbarList();
    return list != nullptr && SUCCEEDED(list->RegisterTab(hWndTab, hWndMDI));
}

BOOL CZUVIGlobalData::TaskbarUnregisterTab(HWND hWndTab)
{
    ITaskbarList3* list = GetTaskbarList();
    return list != nullptr && SUCCEEDED(list->UnregisterTab(hWndTab));
}

BOOL CZUVIGlobalData::TaskbarSetTabOrder(HWND hWndTab, HWND hWndInsertBefore)
{
    ITaskbarList3* list = GetTaskbarList();
    return list != nullptr && SUCCEEDED(list->SetTabOrder(hWndTab, hWndInsertBefore));
}

BOOL CZUVIGlobalData::TaskbarSetTabActive(HWND hWndTab, HWND hWndMDI, DWORD dwReserved)
{
    ITaskbarList3* list = GetTaskbarList();
    return list != nullptr && SUCCEEDED(list->SetTabActive(hWndTab, hWndMDI, dwReserved));
}

BOOL CZUVIGlobalData::TaskbarSetThumbnailClip(HWND hWnd, RECT* pClip)
{
    ITaskbarList3* list = GetTaskbarList();
    return list != nullptr && SUCCEEDED(list->SetThumbnailClip(hWnd, pClip));
}

BOOL CZUVIGlobalData::TaskbarSetTabProperties(HWND hWndTab, STPFLAG flags)
{
    ITaskbarList3* list = GetTaskbarList();
    void* pInterface = nullptr;
    // A null list is caught before QueryInterface is called on it. A taskbar object without the
    // newer interface gives FALSE.
    if (list == nullptr || FAILED(list->QueryInterface(kTaskbarList4, &pInterface)))
        return FALSE;
    auto list4 = static_cast<ITaskbarList4*>(pInterface);
    const BOOL result = SUCCEEDED(list4->SetTabProperties(hWndTab, flags));
    // Gives back only the reference that QueryInterface added; the cached list stays alive for
    // later calls.
    list4->Release();
    return result;
}

void CZUVIGlobalData::ReleaseTaskbarList()
{
    if (taskbarList != nullptr)
        taskbarList->Release();
    // Clearing the pointer guards against a second release and lets GetTaskbarList create the
    // object again if it is asked for later.
    taskbarList = nullptr;
}

// --- resume and clean-up -----------------------------------------------------------------------------

BOOL CZUVIGlobalData::ReloadSystemBindings()
{
    // This is a shared system icon, so the handle held before needs no destroying.
    applicationIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    BindUxTheme();
    BindUser32();
    BindDwmApi();
    // Has to follow BindUser32, since the notification function is taken from the user32 module
    // loaded there. The old pointer is cleared first because it belongs to the earlier handle.
    if (accessibilityEnabled)
    {
        pfnNotifyWinEvent = nullptr;
        EnableAccessibilitySupport(TRUE);
    }
    ZUVIGestureManager.BindGestureFunctions();
    ZUVIGestureManager.BindPanningFeedbackFunctions();
    // The result is TRUE whatever could be bound; a missing function shows only in the wrappers,
    // which test their own pointers.
    return TRUE;
}

void CZUVIGlobalData::FreeBoundModules()
{
    // The list holds the addresses of the members, so each handle is set to null in the object
    // itself and a second call frees nothing twice.
    for (HMODULE* module : {&uxThemeModule, &user32Module, &dwmApiModule})
    {
        if (*module != nullptr)
            ::FreeLibrary(*module);
        *module = nullptr;
    }
    // Once the modules are given back these addresses may be invalid. With null in place, the
    // wrappers above return their fallback results instead of calling them. A new function bound
    // from one of these modules needs its line here too.
    pfnDrawThemeParentBackground = nullptr;
    pfnDrawThemeTextEx = nullptr;
    pfnDrawThemeIcon = nullptr;
    pfnBeginBufferedPaint = nullptr;
    pfnBufferedPaintSetAlpha = nullptr;
    pfnEndBufferedPaint = nullptr;
    pfnSetWindowTheme = nullptr;
    pfnGetThemeBitmap = nullptr;
    pfnSetLayeredWindowAttributes = nullptr;
    pfnUpdateLayeredWindow = nullptr;
    pfnNotifyWinEvent = nullptr;
    pfnChangeWindowMessageFilter = nullptr;
    pfnGetComboBoxInfo = nullptr;
    pfnPrintWindow = nullptr;
    pfnDwmExtendFrameIntoClientArea = nullptr;
    pfnDwmDefWindowProc = nullptr;
    pfnDwmIsCompositionEnabled = nullptr;
    pfnDwmGetWindowAttribute = nullptr;
    pfnDwmSetWindowAttribute = nullptr;
    pfnDwmSetIconicThumbnail = nullptr;
    pfnDwmSetIconicLivePreviewBitmap = nullptr;
    pfnDwmInvalidateIconicBitmaps = nullptr;
    pfnDwmGetColorizationColor = nullptr;
    ForgetComposition();
}

void CZUVIGlobalData::CleanUp()
{
    // The element type is spelled out because the list mixes a brush with fonts, whose pointers
    // share only the base class. DeleteObject on an object that was never created just returns
    // FALSE.
    for (CGdiObject* object : std::initializer_list<CGdiObject*>{&lightBrush, &regularFont, &boldFont, &underlineFont,
                                                                 &verticalFont, &verticalFont90, &tooltipFont})
        object->DeleteObject();
    FreeBoundModules();
    // The taskbar list is a COM object, so it must be released before CoUninitialize below.
    ReleaseTaskbarList();
    // The graphics back-ends' process-wide state goes before COM that WIC lives in: Direct2D's,
    // then GDI+.
    CZUVIGraphicsManagerD2D::ReleaseD2D();
    CZUVIGraphicsManagerGdiPlus::ReleaseGdiplus();
    if (comInitialized)
    {
        ::CoUninitialize();
        // Balances the one successful initialization in EnsureComInitialized. With the flag
        // cleared, a second CleanUp does not uninitialize again, and a later COM user can start it
        // anew.
        comInitialized = 0;
    }
}

void ZUVICleanUpLibrary()
{
    // Runs first, so the steps after it find the theme, user32 and window manager bindings gone
    // and the COM initialization made by this object undone. Clean-up code added below must not
    // depend on them.
    ZUVIGlobalData.CleanUp();
    CZUVIToolBar::ReleaseSharedImages();
    CZUVIMenuGlyphSet::CleanUp(TRUE);
    CZUVIVisualManager::DestroyInstance(TRUE);
}
