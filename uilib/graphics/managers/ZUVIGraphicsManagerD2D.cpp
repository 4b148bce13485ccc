/*
 * Draws the library's graphics with Direct2D on a render target bound to a GDI device context. One
 * set of static factories, DPI values and flags serves the whole process; InitializeD2D fills it
 * and proves it with a test drawing before a manager makes its target. A manager then binds a
 * context, takes drawing between BeginDraw and EndDraw, and on a lost device builds and binds a
 * new target. An off-screen manager draws instead on a target made from its parent's and hands the
 * bitmap to an image, while printing goes through an intermediate bitmap. The conversions at the
 * end turn library shapes into Direct2D structures and apply pixel alignment and the shadow
 * offset.
 */
#include "uilib/graphics/managers/ZUVIGraphicsManagerD2D.h"

#include "platform/mfc/MfcDocView.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIProcBinding.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/resources/ZUVIImage.h"

#include <wincodec.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// Creation by run-time class needs a constructor callable without arguments; the one taking a
// device context serves, since all its parameters have defaults.
IMPLEMENT_DYNCREATE(CZUVIGraphicsManagerD2D, CZUVIGraphicsManager)

namespace
{
// The published ids, spelt out so that no import library has to provide them.
constexpr GUID kIidD2D1Factory = {0x06152247, 0x6F50, 0x465A, {0x92, 0x45, 0x11, 0x8B, 0xFD, 0x3B, 0x60, 0x07}};
constexpr GUID kIidDWriteFactory = {0xB859EE5A, 0xD838, 0x4B5B, {0xA2, 0xE8, 0x1A, 0xDC, 0x7D, 0x93, 0xDB, 0x48}};
constexpr GUID kClsidWICImagingFactory = {0xCACAF262, 0x9370, 0x4615, {0xA1, 0x3B, 0x9F, 0x55, 0x39, 0xDA, 0x4C, 0x0A}};
constexpr GUID kIidWICImagingFactory = {0xEC5EC8A9, 0xC395, 0x4314, {0x9C, 0x77, 0x54, 0xD7, 0xA9, 0x35, 0xFF, 0x70}};

// EndDraw compares its result with this value: a match rebuilds the target, while any other
// failure is just recorded in m_bLastDrawLost.
constexpr HRESULT kRecreateTarget = HRESULT(0x8899000CL);
constexpr int kTestSize = 9;

using D2D1CreateFactoryProc = HRESULT(WINAPI*)(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*, void**);
using DWriteCreateFactoryProc = HRESULT(WINAPI*)(DWRITE_FACTORY_TYPE, REFIID, IUnknown**);
using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
using GetDpiForSystemProc = UINT(WINAPI*)();

// Accepts null and clears the caller's own pointer, so a second release of the same member does
// nothing.
template <class Interface>
void D2DReleaseAndNull(Interface*& object)
{
    if (object != nullptr)
        object->Release();
    object = nullptr;
}

// Clears the handle as well, so the library's load count drops once for each load kept in the
// member.
void D2DFreeAndNull(HMODULE& module)
{
    if (module != nullptr)
        ::FreeLibrary(module);
    module = nullptr;
}

// Within 5 of each expected byte, the 9 x 9 test colour 255, 192, 128 opaque.
bool IsTestColor(DWORD pixel)
{
    // From the highest byte down a pixel holds alpha, red, green and blue, so the exact colour is
    // 0xFFFFC080. The tolerance forgives rounding by the renderer: green passes from 187 to 197.
    const auto within = [](int value, int expected) { return std::abs(value - expected) <= 5; };
    return within(int(pixel >> 24), 255) && within(int((pixel >> 16) & 0xFF), 255) &&
           within(int((pixel >> 8) & 0xFF), 192) && within(int(pixel & 0xFF), 128);
}
}  // namespace

// --- the process-wide probe ---------------------------------------------------------------------

BOOL CZUVIGraphicsManagerD2D::InitializeD2D(D2D1_FACTORY_TYPE d2dFactoryType, DWRITE_FACTORY_TYPE writeFactoryType)
{
    // A failed test is final for the process: ReleaseD2D leaves this flag set, so later calls stop
    // here. A failure to load the factories does not set it.
    if (m_bD2DFailed)
        return FALSE;
    // Once the probe has succeeded, the factory types of later calls have no effect.
    if (m_bD2DInitialized)
        return TRUE;
    if (!ZUVIGlobalData.EnsureComInitialized() || !LoadFactories(d2dFactoryType, writeFactoryType))
        return FALSE;
    // Set before the test because RenderTestPasses constructs a manager, whose constructor calls
    // this method again. Without the flag that inner call would load the factories anew and
    // recurse.
    m_bD2DInitialized = TRUE;
    // A hardware target that draws wrongly is tried once more as a software one.
    const int attempts = m_bUseSoftwareRendering ? 1 : 2;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        // The nested InitializeD2D call made by the test manager must find this flag clear, or
        // that manager would get no render target.
        m_bD2DFailed = FALSE;
        const BOOL passed = RenderTestPasses();
        // The flag now means that the test could not be drawn at all, as opposed to wrong colours;
        // software rendering is not tried in that case.
        if (m_bD2DFailed)
            break;
        if (passed)
            return TRUE;
        // Wrong colours on the first pass switch the whole process to software and loop again;
        // wrong colours in software give up. With the switch already on at entry, one pass
        // decides.
        if (m_bUseSoftwareRendering)
            m_bD2DFailed = TRUE;
        else
            m_bUseSoftwareRendering = TRUE;
    }
    if (!m_bD2DFailed)
        return TRUE;
    ReleaseD2D();
    return FALSE;
}

// Direct2D is required, DirectWrite and WIC are optional. COM must already be initialised, which
// InitializeD2D sees to, because WIC is created through it.
BOOL CZUVIGraphicsManagerD2D::LoadFactories(D2D1_FACTORY_TYPE d2dFactoryType, DWRITE_FACTORY_TYPE writeFactoryType)
{
    m_hinstD2DDLL = ::LoadLibraryW(L"D2D1.dll");
    D2D1CreateFactoryProc createFactory = nullptr;
    ZUVIBindProc(m_hinstD2DDLL, createFactory, "D2D1CreateFactory");
    void* factory = nullptr;
    if (createFactory == nullptr || FAILED(createFactory(d2dFactoryType, kIidD2D1Factory, nullptr, &factory)))
    {
        // Nothing is kept, so that the next manager probes again from the start.
        D2DFreeAndNull(m_hinstD2DDLL);
        return FALSE;
    }
    m_pD2DFactory = static_cast<ID2D1Factory*>(factory);
    // Follows the factory's creation, since the fallback in ReadDesktopDpi asks the factory.
    ReadDesktopDpi();

    // Without DirectWrite or WIC only text or images draw nothing.
    m_hinstDWriteDLL = ::LoadLibraryW(L"DWrite.dll");
    DWriteCreateFactoryProc createWriteFactory = nullptr;
    ZUVIBindProc(m_hinstDWriteDLL, createWriteFactory, "DWriteCreateFactory");
    IUnknown* writeFactory = nullptr;
    if (createWriteFactory != nullptr &&
        SUCCEEDED(createWriteFactory(writeFactoryType, kIidDWriteFactory, &writeFactory)))
        m_pWriteFactory = static_cast<IDWriteFactory*>(writeFactory);
    void* wicFactory = nullptr;
    if (SUCCEEDED(::CoCreateInstance(kClsidWICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, kIidWICImagingFactory,
                                     &wicFactory)))
        m_pWICFactory = static_cast<IWICImagingFactory*>(wicFactory);
    return TRUE;
}

// Tries the desktop window's DPI, then the system's, then the factory's. The two user32 functions
// are looked up at run time because older systems do not export them.
void CZUVIGraphicsManagerD2D::ReadDesktopDpi()
{
    m_fDpiX = m_fDpiY = 96.f;
    UINT dpi = 0;
    if (HMODULE user32 = ::LoadLibraryW(L"user32.dll"); user32 != nullptr)
    {
        GetDpiForWindowProc dpiForWindow = nullptr;
        GetDpiForSystemProc dpiForSystem = nullptr;
        ZUVIBindProc(user32, dpiForWindow, "GetDpiForWindow");
        ZUVIBindProc(user32, dpiForSystem, "GetDpiForSystem");
        if (HWND desktop = ::GetDesktopWindow(); dpiForWindow != nullptr && desktop != nullptr)
            dpi = dpiForWindow(desktop);
        else if (dpiForSystem != nullptr)
            dpi = dpiForSystem();
        ::FreeLibrary(user32);
    }
    // Zero means that neither function was there or that the one called failed. One value serves
    // both axes here, while the factory may report two.
    if (dpi != 0)
        m_fDpiX = m_fDpiY = float(dpi);
    else
        m_pD2DFactory->GetDesktopDpi(&m_fDpiX, &m_fDpiY);
}

// Draws the test colour over a 32-bit bitmap and compares all 81 pixels. FALSE with m_bD2DFailed
// set means that drawing could not start; FALSE without it means wrong pixels.
BOOL CZUVIGraphicsManagerD2D::RenderTestPasses()
{
    void* bits = nullptr;
    const HBITMAP dib = CZUVIDrawManager::CreateBitmap32(SIZE{kTestSize, kTestSize}, &bits);
    if (dib == nullptr)
    {
        m_bD2DFailed = TRUE;
        return FALSE;
    }
    {
        // The manager is declared after the DC, so it is destroyed first and lets go of its target
        // while the DC still exists. Both are gone before the bitmap is deleted.
        CZUVIBitmapDC dc(dib);
        CZUVIGraphicsManagerD2D test;
        // BindDC is called directly because BindDCEx looks for the DC's window, and a memory DC
        // has none, which would count as a failed bind.
        test.BindDC(&dc.Cdc(), CRect(0, 0, kTestSize, kTestSize));
        if (test.IsBindFailed() || !test.BeginDraw())
            m_bD2DFailed = TRUE;
        else
        {
            test.Clear();
            CZUVIBrush brush(CZUVIColor(1., 192. / 255., 128. / 255., 1.), 1.);
            // The rectangle reaches 2 units past the bitmap on every side, so its smoothed edges
            // fall outside and each tested pixel should be fully covered.
            test.FillRectangle(CZUVIRect(-2., -2., 11., 11.), brush);
            test.EndDraw();
        }
    }
    ::GdiFlush();
    // The pixels are read straight from memory, so GDI's batched calls have to be flushed before
    // this point.
    const auto* pixels = static_cast<const DWORD*>(bits);
    const BOOL passed = !m_bD2DFailed && std::all_of(pixels, pixels + kTestSize * kTestSize, IsTestColor);
    ::DeleteObject(dib);
    return passed;
}

// The interfaces go before the libraries, because Release runs code inside those DLLs. The test's
// verdict and the software switch are kept.
void CZUVIGraphicsManagerD2D::ReleaseD2D()
{
    if (!m_bD2DInitialized)
        return;
    D2DReleaseAndNull(m_pD2DFactory);
    D2DReleaseAndNull(m_pGdiInterop);
    D2DReleaseAndNull(m_pWriteFactory);
    D2DReleaseAndNull(m_pWICFactory);
    D2DFreeAndNull(m_hinstD2DDLL);
    D2DFreeAndNull(m_hinstDWriteDLL);
    m_bD2DInitialized = FALSE;
}

// --- construction -------------------------------------------------------------------------------

CZUVIGraphicsManagerD2D::CZUVIGraphicsManagerD2D(CDC* pDC, BOOL doubleBuffering,
                                                 const CZUVIGraphicsManagerParams* params)
    : CZUVIGraphicsManager(kD2D)
{
    m_nCapabilityFlags = kCapabilitiesAll;
    if (params != nullptr)
        m_Params = std::make_unique<CZUVIGraphicsManagerParams>(*params);
    // On failure the manager still exists but has no target, so BeginDraw returns FALSE and
    // drawing calls that check the current target do nothing.
    if (!InitializeD2D())
        return;
    CreateDCRenderTarget();
    BindDCEx(pDC, doubleBuffering);
    // With a null DC the manager is left idle, to be bound and begun later, as RenderTestPasses
    // does.
    if (m_pBoundDC != nullptr && m_pDCRenderTarget != nullptr)
        BeginDraw();
}

// Makes no target: BeginDraw creates it once the parent is known.
CZUVIGraphicsManagerD2D::CZUVIGraphicsManagerD2D(const CZUVIRect& rect, CZUVIImage* pImage)
    : CZUVIGraphicsManager(kD2D, rect, pImage)
{
    m_nCapabilityFlags = kCapabilitiesAll;
}

CZUVIGraphicsManagerD2D::~CZUVIGraphicsManagerD2D()
{
    // Comes first so that a drawing still open is finished, and an off-screen one delivered, while
    // its target and resources exist.
    EndDraw();
    // A manager with a parent leaves the resources alone; the one at the top of the chain releases
    // them.
    if (m_pParentGM == nullptr)
        ReleaseEveryResource();
    if (m_pD2DFactory == nullptr)
    {
        // After the process-wide release the objects are gone with their factory.
        (void)m_pDCRenderTarget.release();
        (void)m_pOffScreenTarget.release();
    }
}

void CZUVIGraphicsManagerD2D::CreateDCRenderTarget()
{
    // A manager's own parameters override the process-wide software switch in both directions.
    const BOOL software = m_Params != nullptr ? m_Params->bSoftwareRendering : m_bUseSoftwareRendering;
    const BOOL premultiplied = m_Params != nullptr && m_Params->bPremultipliedAlpha;
    D2D1_RENDER_TARGET_PROPERTIES properties{};
    properties.type = software ? D2D1_RENDER_TARGET_TYPE_SOFTWARE : D2D1_RENDER_TARGET_TYPE_DEFAULT;
    properties.pixelFormat.format = DXGI_FORMAT_B8G8R8A8_UNORM;
    // Unless premultiplied alpha is requested, the target treats its surface as opaque and ignores
    // the alpha channel.
    properties.pixelFormat.alphaMode = premultiplied ? D2D1_ALPHA_MODE_PREMULTIPLIED : D2D1_ALPHA_MODE_IGNORE;
    // Direct2D takes 0 for both values as a request for its default DPI.
    properties.dpiX = m_Params != nullptr ? m_Params->fDpiX : 0.f;
    properties.dpiY = m_Params != nullptr ? m_Params->fDpiY : 0.f;
    properties.usage = D2D1_RENDER_TARGET_USAGE_NONE;
    properties.minLevel = D2D1_FEATURE_LEVEL_DEFAULT;
    ID2D1DCRenderTarget* target = nullptr;
    if (m_pD2DFactory != nullptr && SUCCEEDED(m_pD2DFactory->CreateDCRenderTarget(&properties, &target)))
        m_pDCRenderTarget.reset(target);
}

// Returns a manager already drawing, owned by the caller, or null when there is no target to
// derive from, the rectangle is empty or the drawing cannot begin.
CZUVIGraphicsManager* CZUVIGraphicsManagerD2D::CreateOffScreenManager(const CZUVIRect& rect, CZUVIImage* pImage)
{
    if (m_pDCRenderTarget == nullptr || rect.IsRectEmpty())
        return nullptr;
    auto offScreen = std::make_unique<CZUVIGraphicsManagerD2D>(rect, pImage);
    // Precedes BeginDraw, which makes the off-screen target from the parent's.
    offScreen->InheritFrom(*this);
    if (!offScreen->BeginDraw())
        return nullptr;
    // Only now does the off-screen target exist to take the parent's setting.
    offScreen->EnableAntialiasing(IsAntialiasingEnabled());
    return offScreen.release();
}

// The cast assumes that every manager up the parent chain is a Direct2D one.
CZUVIGraphicsManagerD2D* CZUVIGraphicsManagerD2D::Root()
{
    CZUVIGraphicsManager* manager = this;
    while (manager->GetParentGM() != nullptr)
        manager = manager->GetParentGM();
    return static_cast<CZUVIGraphicsManagerD2D*>(manager);
}

ID2D1RenderTarget* CZUVIGraphicsManagerD2D::GetRenderTarget() const
{
    return m_pDCRenderTarget.get();
}

// --- binding ------------------------------------------------------------------------------------

void CZUVIGraphicsManagerD2D::BindDCEx(CDC* pDC, BOOL)
{
    // An earlier failure is forgotten on each bind; a null DC unbinds without counting as a
    // failure.
    m_bBindFailed = FALSE;
    m_pBoundDC = pDC;
    if (pDC == nullptr)
        return;
    if (pDC->IsPrinting())
    {
        BindDC(pDC, m_pPrintInfo != nullptr
                        ? CRect(0, 0, m_pPrintInfo->m_rectDraw.Width(), m_pPrintInfo->m_rectDraw.Height())
                        : CRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES)));
        return;
    }
    const HWND window = ::WindowFromDC(pDC->GetSafeHdc());
    if (window == nullptr)
    {
        // BeginDraw refuses to start while this flag is set.
        m_bBindFailed = TRUE;
        return;
    }
    CRect client;
    ::GetClientRect(window, &client);
    BindDC(pDC, client);
}

void CZUVIGraphicsManagerD2D::BindDC(CDC* pDC, const CRect& rect)
{
    m_bBindFailed = FALSE;
    // A manager drawing off-screen keeps its target; binding it to a DC is ignored.
    if (m_pOffScreenTarget != nullptr)
        return;
    // Recorded even when there is no target yet, because RecreateRenderTarget binds again from
    // these two members.
    m_pBoundDC = pDC;
    m_rectBound = rect;
    if (m_pDCRenderTarget == nullptr || pDC == nullptr)
        return;
    // The zoom is applied through the DPI: at 96 DPI a scale of 1.5 sets 144, so 100 units cover
    // 150 pixels. A scale of 1 restores Direct2D's default, and zero or less changes nothing.
    if (const double scale = GetScale(); scale > 0.)
    {
        if (scale == 1.)
            m_pDCRenderTarget->SetDpi(0.f, 0.f);
        else
            m_pDCRenderTarget->SetDpi(float(scale * m_fDpiX), float(scale * m_fDpiY));
    }
    const BOOL bound =
        pDC->IsPrinting() ? BindPrintDC(rect) : SUCCEEDED(m_pDCRenderTarget->BindDC(pDC->GetSafeHdc(), &rect));
    if (!bound)
    {
        m_bBindFailed = TRUE;
        ReleasePrintDC();
    }
}

// May fail with the DC or bitmap already made; BindDC then calls ReleasePrintDC, which copes with
// either part missing.
BOOL CZUVIGraphicsManagerD2D::BindPrintDC(const CRect& rect)
{
    // Direct2D draws into a DIB that EndDraw copies to the printer.
    if (!m_PrintDC.Attach(::CreateCompatibleDC(nullptr)))
        return FALSE;
    if (!m_PrintBitmap.Attach(CZUVIDrawManager::CreateBitmap32(SIZE{rect.Width(), rect.Height()}, nullptr)))
        return FALSE;
    m_hPrintDCOldBitmap = ::SelectObject(m_PrintDC.GetSafeHdc(), m_PrintBitmap.GetSafeHandle());
    return SUCCEEDED(m_pDCRenderTarget->BindDC(m_PrintDC.GetSafeHdc(), &rect));
}

void CZUVIGraphicsManagerD2D::ReleasePrintDC()
{
    if (m_PrintDC.GetSafeHdc() != nullptr)
    {
        // GDI does not delete a bitmap that is still selected into a DC, so the original one goes
        // back first.
        if (m_hPrintDCOldBitmap != nullptr)
            ::SelectObject(m_PrintDC.GetSafeHdc(), m_hPrintDCOldBitmap);
        m_hPrintDCOldBitmap = nullptr;
        m_PrintDC.DeleteDC();
    }
    m_PrintBitmap.DeleteObject();
}

// --- the drawing cycle --------------------------------------------------------------------------

BOOL CZUVIGraphicsManagerD2D::BeginDraw()
{
    // Drawing does not nest: a second call returns FALSE and leaves the open drawing as it is.
    // That includes a call after the constructor has already begun on its DC.
    if (m_bBindFailed || m_pCurrentRenderTarget != nullptr)
        return FALSE;
    if (m_pOffScreenImage != nullptr && m_pParentGM != nullptr)
    {
        ID2D1RenderTarget* parentTarget = static_cast<CZUVIGraphicsManagerD2D*>(m_pParentGM)->GetRenderTarget();
        if (parentTarget == nullptr)
            return FALSE;
        // The size is in Direct2D units and no pixel size is given, so the pixels follow the
        // parent's DPI: a width of 100 at 144 DPI gives 150 pixels.
        const D2D1_SIZE_F size{float(m_rectOffScreen.Width()), float(m_rectOffScreen.Height())};
        // The off-screen target keeps an alpha channel even where the parent's DC target ignores
        // its own.
        const D2D1_PIXEL_FORMAT format{DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
        ID2D1BitmapRenderTarget* target = nullptr;
        if (FAILED(parentTarget->CreateCompatibleRenderTarget(
                &size, nullptr, &format, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE, &target)))
            return FALSE;
        m_pOffScreenTarget.reset(target);
        // The current target is a borrowed pointer; m_pOffScreenTarget or m_pDCRenderTarget owns
        // the object.
        m_pCurrentRenderTarget = target;
    }
    else
        m_pCurrentRenderTarget = m_pDCRenderTarget.get();
    if (m_pCurrentRenderTarget == nullptr)
        return FALSE;
    m_pCurrentRenderTarget->BeginDraw();
    return TRUE;
}

void CZUVIGraphicsManagerD2D::EndDraw()
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    // Open layers are composed onto the target below, and a clip still pushed makes Direct2D's
    // EndDraw fail, so both are closed before it.
    while (!m_layers.empty())
        PopLayer();
    PopClipRect();
    const HRESULT result = m_pCurrentRenderTarget->EndDraw(nullptr, nullptr);
    m_bLastDrawLost = FAILED(result);
    // The bitmap is taken after the target's EndDraw, when its drawing has been carried out.
    if (m_pOffScreenTarget != nullptr)
        DeliverOffScreen();
    m_pCurrentRenderTarget = nullptr;
    // The copy to the printer needs the finished bitmap. It also precedes any rebuilding, because
    // binding a printer again attaches a new DC and bitmap to the members released here.
    PrintAndReleasePrintDC();
    if (result == kRecreateTarget && m_pParentGM == nullptr)
        RecreateRenderTarget();
}

void CZUVIGraphicsManagerD2D::RecreateRenderTarget()
{
    // Every device resource died with the target: each is realised again on its next use, on a
    // new target bound where the old one was.
    ReleaseAllResources(FALSE);
    // Dropped before the new one is made, so if creation fails the member stays null and BeginDraw
    // returns FALSE. The lost drawing is not repeated; IsLastDrawLost tells the caller.
    m_pDCRenderTarget.reset();
    CreateDCRenderTarget();
    if (m_pBoundDC != nullptr)
        BindDC(m_pBoundDC, m_rectBound);
}

void CZUVIGraphicsManagerD2D::DeliverOffScreen()
{
    if (m_pOffScreenImage != nullptr)
    {
        // The old content goes first, so if GetBitmap fails the image does not keep a stale
        // picture.
        m_pOffScreenImage->Destroy(TRUE);
        ID2D1Bitmap* bitmap = nullptr;
        // GetBitmap adds a reference of its own, which lets the bitmap outlive the target reset
        // below.
        if (SUCCEEDED(m_pOffScreenTarget->GetBitmap(&bitmap)))
            m_pOffScreenImage->Attach(this, bitmap);
    }
    m_pOffScreenTarget.reset();
}

void CZUVIGraphicsManagerD2D::PrintAndReleasePrintDC()
{
    // Drawing on screen makes no print bitmap, so the method ends here for it.
    if (m_PrintBitmap.GetSafeHandle() == nullptr)
        return;
    if (m_pBoundDC != nullptr && m_pBoundDC->IsPrinting() && m_PrintDC.GetSafeHdc() != nullptr)
    {
        // The page size is read back from the bitmap, which BindPrintDC made as large as the bound
        // rectangle.
        BITMAP description{};
        ::GetObjectW(m_PrintBitmap.GetSafeHandle(), sizeof(description), &description);
        const CRect area(0, 0, description.bmWidth, description.bmHeight);
        // Printers know no alpha: the drawing goes out opaque.
        SetAlphaInBits(area, HBITMAP(m_PrintBitmap.GetSafeHandle()), 255);
        const HDC printer = m_pBoundDC->GetSafeHdc();
        const int previousMode = ::SetStretchBltMode(printer, HALFTONE);
        ::BitBlt(printer, 0, 0, area.Width(), area.Height(), m_PrintDC.GetSafeHdc(), 0, 0, SRCCOPY);
        ::SetStretchBltMode(printer, previousMode);
    }
    ReleasePrintDC();
}

void CZUVIGraphicsManagerD2D::Clear(const CZUVIColor& color)
{
    if (m_pCurrentRenderTarget == nullptr)
        return;
    // Transparent black cannot be asked for: it stands for the window colour.
    const D2D1_COLOR_F fill =
        color.IsEmpty() ? ToD2DColor(CZUVIColor(ZUVIGlobalData.windowColor, 1.)) : ToD2DColor(color);
    m_pCurrentRenderTarget->Clear(&fill);
}

// The mode belongs to the target and covers shapes, not text. Outside a drawing the call has no
// effect and IsAntialiasingEnabled answers FALSE.
void CZUVIGraphicsManagerD2D::EnableAntialiasing(BOOL enable)
{
    if (m_pCurrentRenderTarget != nullptr)
        m_pCurrentRenderTarget->SetAntialiasMode(enable ? D2D1_ANTIALIAS_MODE_PER_PRIMITIVE
                                                        : D2D1_ANTIALIAS_MODE_ALIASED);
}

BOOL CZUVIGraphicsManagerD2D::IsAntialiasingEnabled() const
{
    return m_pCurrentRenderTarget != nullptr &&
           m_pCurrentRenderTarget->GetAntialiasMode() == D2D1_ANTIALIAS_MODE_PER_PRIMITIVE;
}

// --- conversions --------------------------------------------------------------------------------

namespace
{
// Moves a coordinate to the centre of its pixel: 3.2 and 3.7 both give 3.5. A line one unit wide
// there covers 3 to 4 exactly instead of blurring over two pixels.
float D2DAlignToPixel(float value)
{
    return std::trunc(value) + .5f;
}
}  // namespace

D2D1_POINT_2F CZUVIGraphicsManagerD2D::ToD2DPoint(const CZUVIPoint& point, BOOL align) const
{
    D2D1_POINT_2F result{float(point.x), float(point.y)};
    if (align)
        result = {D2DAlignToPixel(result.x), D2DAlignToPixel(result.y)};
    // The shadow offset is added after alignment and is not rounded itself: 10.3 aligns to 10.5,
    // and an offset of 2 gives 12.5.
    if (IsShadowMode())
    {
        result.x += float(GetShadowOffset().x);
        result.y += float(GetShadowOffset().y);
    }
    return result;
}

D2D1_RECT_F CZUVIGraphicsManagerD2D::ToD2DRect(const CZUVIRect& rect, BOOL align) const
{
    // Both corners take the same shadow offset, so the rectangle moves without changing size.
    // Alignment works on each corner separately: edges at 10.2 and 20.9 become 10.5 and 20.5.
    const D2D1_POINT_2F topLeft = ToD2DPoint(CZUVIPoint(rect.left, rect.top), align);
    const D2D1_POINT_2F bottomRight = ToD2DPoint(CZUVIPoint(rect.right, rect.bottom), align);
    return D2D1_RECT_F{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

D2D1_ELLIPSE CZUVIGraphicsManagerD2D::ToD2DEllipse(const CZUVIEllipse& ellipse, BOOL align) const
{
    float rx = float(ellipse.radiusX);
    float ry = float(ellipse.radiusY);
    if (align)
    {
        // Radii are lengths, so they take no shadow offset. An aligned centre of 10.5 with a
        // radius of 4.2, aligned to 4.5, ends at 15.
        rx = D2DAlignToPixel(rx);
        ry = D2DAlignToPixel(ry);
    }
    return D2D1_ELLIPSE{ToD2DPoint(ellipse.point, align), rx, ry};
}

D2D1_ROUNDED_RECT CZUVIGraphicsManagerD2D::ToD2DRoundedRect(const CZUVIRoundedRect& rect, BOOL align) const
{
    float rx = float(rect.radiusX);
    float ry = float(rect.radiusY);
    if (align)
    {
        // A radius of 0 becomes 0.5 when aligned, so square corners are very slightly rounded.
        rx = D2DAlignToPixel(rx);
        ry = D2DAlignToPixel(ry);
    }
    return D2D1_ROUNDED_RECT{ToD2DRect(rect.rect, align), rx, ry};
}

// Components pass unchanged as fractions of 1, with no clamping; the test colour's green, for
// instance, is 192 / 255, about 0.753.
D2D1_COLOR_F CZUVIGraphicsManagerD2D::ToD2DColor(const CZUVIColor& color)
{
    return D2D1_COLOR_F{float(color.r), float(color.g), float(color.b), float(color.a)};
}

D2D1_MATRIX_3X2_F CZUVIGraphicsManagerD2D::ToD2DMatrix(const CZUVITransformMatrix& matrix, const CZUVISize& size)
{
    // Entries missing from a short array stay 0, not those of an identity matrix, and entries past
    // the sixth are ignored.
    float values[6] = {};
    for (INT_PTR i = 0; i < std::min<INT_PTR>(6, matrix.m_arValues.GetSize()); ++i)
        values[i] = float(matrix.m_arValues[i]);
    // A sub-pixel translation is a fraction of the filled shape's size.
    if (size.cx > 0. && values[4] != 0.f && std::fabs(values[4]) <= 1.f)
        values[4] *= float(size.cx);
    if (size.cy > 0. && values[5] != 0.f && std::fabs(values[5]) <= 1.f)
        values[5] *= float(size.cy);
    D2D1_MATRIX_3X2_F result;
    result._11 = values[0];
    result._12 = values[1];
    result._21 = values[2];
    result._22 = values[3];
    result._31 = values[4];
    result._32 = values[5];
    return result;
}

D2D1_MATRIX_3X2_F CZUVIGraphicsManagerD2D::MakeRotationMatrix(double angle, const CZUVIPoint& centre)
{
    double s = std::sin(angle);
    double c = std::cos(angle);
    // Whole quarter turns are exact, so that turned text stays on the pixel grid.
    const double quarters = angle / (std::numbers::pi / 2.);
    // The computed cosine of a quarter turn is a tiny non-zero number; within a billionth of a
    // quarter turn both values snap to -1, 0 or 1.
    if (std::fabs(quarters - std::round(quarters)) < 1e-9)
    {
        s = std::round(s);
        c = std::round(c);
    }
    D2D1_MATRIX_3X2_F result;
    result._11 = float(c);
    result._12 = float(s);
    result._21 = float(-s);
    result._22 = float(c);
    // The translation keeps the centre in place. For a quarter turn about (10, 20), s is 1 and c
    // is 0, giving (30, 10): the centre maps to itself and (11, 20) goes to (10, 21).
    result._31 = float(centre.x - (c * centre.x - s * centre.y));
    result._32 = float(centre.y - (s * centre.x + c * centre.y));
    return result;
}
