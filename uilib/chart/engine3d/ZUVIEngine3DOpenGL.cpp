/*
 * Draws the chart's 3-D picture with OpenGL on a surface of its own, a memory bitmap or a hidden
 * window's back buffer, and copies it to the graphics manager at the end of the pass. Initialize
 * builds the surface, context and fixed state and accepts them only if a test square reads back
 * right. In a pass, SetViewport sizes the surface, BeginDraw clears it, the drawing calls follow
 * and EndDraw copies. Plain triangles and single lines gather in one batch, which ClosePrimitives
 * must send before state they depend on changes. While not initialised, the drawing calls go to
 * the software engine.
 */
#include "uilib/chart/engine3d/ZUVIEngine3DOpenGL.h"

#include "uilib/chart/engine3d/ZUVISideGradient.h"
#include "uilib/core/globals/ZUVIProcBinding.h"
#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/graphics/resources/ZUVIBrush.h"
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/resources/ZUVIImage.h"
#include "uilib/graphics/resources/ZUVIPolygonGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

IMPLEMENT_DYNCREATE(CZUVIEngine3DOpenGL, CZUVIEngine3D)

namespace
{
using GLenum = unsigned;
using GLbitfield = unsigned;
using GLboolean = unsigned char;

constexpr GLenum kGlLines = 0x0001, kGlLineLoop = 0x0002, kGlLineStrip = 0x0003, kGlTriangles = 0x0004;
// kGlNoPrimitive is no OpenGL mode: it marks that no primitive is begun and no batch is open.
constexpr GLenum kGlPolygon = 0x0009, kGlNoPrimitive = 0xFFFFFFFF;
constexpr GLenum kGlDepthBufferBit = 0x0100, kGlColorBufferBit = 0x4000;
constexpr GLenum kGlLequal = 0x0203, kGlGreater = 0x0204, kGlSrcAlpha = 0x0302, kGlOneMinusSrcAlpha = 0x0303;
constexpr GLenum kGlBack = 0x0405, kGlFrontAndBack = 0x0408;
constexpr GLenum kGlLineSmooth = 0x0B20, kGlDepthTest = 0x0B71, kGlAlphaTest = 0x0BC0, kGlBlend = 0x0BE2;
constexpr GLenum kGlLineSmoothHint = 0x0C52, kGlPackAlignment = 0x0D05, kGlNicest = 0x1102;
constexpr GLenum kGlUnsignedByte = 0x1401, kGlUnsignedInt = 0x1405, kGlFloat = 0x1406, kGlModelView = 0x1700,
                 kGlProjection = 0x1701;
constexpr GLenum kGlFill = 0x1B02, kGlSmooth = 0x1D01;
constexpr GLenum kGlPolygonOffsetFill = 0x8037, kGlVertexArray = 0x8074, kGlColorArray = 0x8076;
constexpr GLenum kGlBgra = 0x80E1;

// The window surface has a back buffer, which the drawing and reading calls name in window mode
// only. The memory surface draws into the bitmap selected into its DC, where GDI can reach the
// picture.
constexpr DWORD kWindowSurfaceFlags = PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
constexpr DWORD kMemorySurfaceFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL;
constexpr int kProbeSize = 8;

// The process-wide OpenGL binding: loaded once, every entry point checked, freed at exit.
struct OpenGLEntryPoints
{
    HMODULE library = nullptr;
    // Starts true and turns false at the first failed load, after which no engine in the process
    // tries again.
    bool usable = true;
    // True only once every drawing function is bound. A context can exist before that, so code
    // that may run early checks this flag before it calls a gl function.
    bool loaded = false;

    PROC(WINAPI* wglGetProcAddress)(LPCSTR) = nullptr;
    BOOL(WINAPI* wglMakeCurrent)(HDC, HGLRC) = nullptr;
    HGLRC(WINAPI* wglCreateContext)(HDC) = nullptr;
    BOOL(WINAPI* wglDeleteContext)(HGLRC) = nullptr;

    void(WINAPI* glShadeModel)(GLenum) = nullptr;
    void(WINAPI* glClearColor)(float, float, float, float) = nullptr;
    void(WINAPI* glClearDepth)(double) = nullptr;
    void(WINAPI* glClear)(GLbitfield) = nullptr;
    void(WINAPI* glEnable)(GLenum) = nullptr;
    void(WINAPI* glDisable)(GLenum) = nullptr;
    GLboolean(WINAPI* glIsEnabled)(GLenum) = nullptr;
    void(WINAPI* glDepthFunc)(GLenum) = nullptr;
    void(WINAPI* glHint)(GLenum, GLenum) = nullptr;
    void(WINAPI* glAlphaFunc)(GLenum, float) = nullptr;
    void(WINAPI* glBlendFunc)(GLenum, GLenum) = nullptr;
    void(WINAPI* glViewport)(int, int, int, int) = nullptr;
    void(WINAPI* glMatrixMode)(GLenum) = nullptr;
    void(WINAPI* glLoadIdentity)() = nullptr;
    void(WINAPI* glTranslated)(double, double, double) = nullptr;
    void(WINAPI* glScaled)(double, double, double) = nullptr;
    void(WINAPI* glDrawBuffer)(GLenum) = nullptr;
    void(WINAPI* glReadBuffer)(GLenum) = nullptr;
    void(WINAPI* glPixelStorei)(GLenum, int) = nullptr;
    void(WINAPI* glReadPixels)(int, int, int, int, GLenum, GLenum, void*) = nullptr;
    void(WINAPI* glLineWidth)(float) = nullptr;
    void(WINAPI* glBegin)(GLenum) = nullptr;
    void(WINAPI* glEnd)() = nullptr;
    void(WINAPI* glColor4d)(double, double, double, double) = nullptr;
    void(WINAPI* glVertex3d)(double, double, double) = nullptr;
    void(WINAPI* glNormal3dv)(const double*) = nullptr;
    void(WINAPI* glPolygonMode)(GLenum, GLenum) = nullptr;
    void(WINAPI* glPolygonOffset)(float, float) = nullptr;
    void(WINAPI* glEnableClientState)(GLenum) = nullptr;
    void(WINAPI* glVertexPointer)(int, GLenum, int, const void*) = nullptr;
    void(WINAPI* glColorPointer)(int, GLenum, int, const void*) = nullptr;
    void(WINAPI* glDrawElements)(GLenum, int, GLenum, const void*) = nullptr;
    void(WINAPI* glFlush)() = nullptr;
    void(WINAPI* glFinish)() = nullptr;

    // Runs when the static object in GL() is destroyed. The pointers lead into the library, so
    // none may be called afterwards.
    ~OpenGLEntryPoints()
    {
        if (library != nullptr)
            ::FreeLibrary(library);
    }

    // The four context functions; a missing library marks OpenGL unusable for the process.
    bool LoadContextFunctions()
    {
        if (!usable)
            return false;
        // The handle is kept between calls, so the library is loaded once however many engines
        // start.
        if (library == nullptr)
            library = ::LoadLibraryW(L"opengl32.dll");
        ZUVIBindProc(library, wglGetProcAddress, "wglGetProcAddress");
        ZUVIBindProc(library, wglMakeCurrent, "wglMakeCurrent");
        ZUVIBindProc(library, wglCreateContext, "wglCreateContext");
        ZUVIBindProc(library, wglDeleteContext, "wglDeleteContext");
        usable = wglGetProcAddress != nullptr && wglMakeCurrent != nullptr && wglCreateContext != nullptr &&
                 wglDeleteContext != nullptr;
        return usable;
    }

    // Needs the library that LoadContextFunctions loaded. One missing function makes the whole
    // load fail, and since loaded then stays false, the next engine tries the binding again.
    bool LoadDrawingFunctions()
    {
        if (loaded)
            return true;
        bool all = true;
        // Takes each pointer with its own function type. A missing function does not stop the rest
        // from being bound; it only turns the common result false.
        const auto bind = [&](auto& pointer, const char* name)
        {
            ZUVIBindProc(library, pointer, name);
            all = all && pointer != nullptr;
        };
        bind(glShadeModel, "glShadeModel");
        bind(glClearColor, "glClearColor");
        bind(glClearDepth, "glClearDepth");
        bind(glClear, "glClear");
        bind(glEnable, "glEnable");
        bind(glDisable, "glDisable");
        bind(glIsEnabled, "glIsEnabled");
        bind(glDepthFunc, "glDepthFunc");
        bind(glHint, "glHint");
        bind(glAlphaFunc, "glAlphaFunc");
        bind(glBlendFunc, "glBlendFunc");
        bind(glViewport, "glViewport");
        bind(glMatrixMode, "glMatrixMode");
        bind(glLoadIdentity, "glLoadIdentity");
        bind(glTranslated, "glTranslated");
        bind(glScaled, "glScaled");
        bind(glDrawBuffer, "glDrawBuffer");
        bind(glReadBuffer, "glReadBuffer");
        bind(glPixelStorei, "glPixelStorei");
        bind(glReadPixels, "glReadPixels");
        bind(glLineWidth, "glLineWidth");
        bind(glBegin, "glBegin");
        bind(glEnd, "glEnd");
        bind(glColor4d, "glColor4d");
        bind(glVertex3d, "glVertex3d");
        bind(glNormal3dv, "glNormal3dv");
        bind(glPolygonMode, "glPolygonMode");
        bind(glPolygonOffset, "glPolygonOffset");
        bind(glEnableClientState, "glEnableClientState");
        bind(glVertexPointer, "glVertexPointer");
        bind(glColorPointer, "glColorPointer");
        bind(glDrawElements, "glDrawElements");
        bind(glFlush, "glFlush");
        bind(glFinish, "glFinish");
        loaded = all;
        return all;
    }
};

// One set of entry points serves all engines, built at the first call.
OpenGLEntryPoints& GL()
{
    static OpenGLEntryPoints entryPoints;
    return entryPoints;
}

constexpr wchar_t kDummyWindowClass[] = L"ZUVIEngine3DOpenGLSurface";

bool RegisterDummyWindowClass()
{
    WNDCLASSW wc = {};
    // CS_OWNDC gives the window one DC for its whole life, so the pixel format and the context
    // stay with the DC that the engine holds.
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = kDummyWindowClass;
    // The class outlives the engine that registered it, so a later engine finds it already there,
    // which counts as success.
    return ::RegisterClassW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}
}  // namespace

CZUVIEngine3DOpenGL::~CZUVIEngine3DOpenGL()
{
    // Named with its class because a virtual call in a destructor would not reach further down
    // than this class anyway; the base destructor only lowers the flag and frees none of these
    // handles.
    CZUVIEngine3DOpenGL::Release();
}

// Takes everything down in the reverse order of its making: context, bitmap, DC, window. Each
// handle is tested and then cleared, so it can be called again, or after a start that got only
// part of the way. Afterwards the drawing calls go to the software engine.
void CZUVIEngine3DOpenGL::Release()
{
    OpenGLEntryPoints& gl = GL();
    m_nOpenPrimitive = kGlNoPrimitive;
    // Gathered vertices are dropped, not drawn: the context that would take them is about to go,
    // or was never made.
    m_arBatch.clear();
    m_arBatchIndices.clear();
    m_drawnLines.Clear();
    if (m_hRC != nullptr)
    {
        // A context is made non-current before it is deleted, and both happen while its DC still
        // exists.
        gl.wglMakeCurrent(nullptr, nullptr);
        gl.wglDeleteContext(m_hRC);
        m_hRC = nullptr;
    }
    if (m_hBitmap != nullptr)
    {
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteObject(m_hBitmap);
        m_hBitmap = nullptr;
        m_hOldBitmap = nullptr;
    }
    if (m_hDC != nullptr)
    {
        // A window's DC came from GetDC and is released; a memory DC was created and is deleted.
        // The window handle tells the two apart, so the window must be destroyed after this step.
        if (m_hDummyWnd != nullptr)
            ::ReleaseDC(m_hDummyWnd, m_hDC);
        else
            ::DeleteDC(m_hDC);
        m_hDC = nullptr;
    }
    if (m_hDummyWnd != nullptr)
    {
        ::DestroyWindow(m_hDummyWnd);
        m_hDummyWnd = nullptr;
    }
    // No drawable viewport has size 0, so the next surface is never mistaken for one that already
    // fits.
    m_nSurfaceWidth = m_nSurfaceHeight = 0;
    m_pGM = nullptr;
    m_bInitialized = FALSE;
}

// Starts the engine in the given mode, or leaves it fully released and returns FALSE. Calling it
// again in the same mode does nothing once the engine runs; another mode first frees the old
// surface, since the two kinds share no handles.
BOOL CZUVIEngine3DOpenGL::Initialize(BOOL windowMode)
{
    if (windowMode != m_bWindowMode)
    {
        Release();
        m_bWindowMode = windowMode;
    }
    if (m_bInitialized)
        return TRUE;
    OpenGLEntryPoints& gl = GL();
    // The order matters: making the surface calls the context functions, and SetupRenderState
    // needs both a current context and the drawing functions.
    if (gl.LoadContextFunctions() && CreateSurface() && gl.LoadDrawingFunctions())
    {
        SetupRenderState();
        // Raised before the test square is drawn; if that fails, Release lowers it again.
        m_bInitialized = TRUE;
        if (DrawsKnownQuad())
            return TRUE;
    }
    Release();
    return FALSE;
}

BOOL CZUVIEngine3DOpenGL::CreateSurface()
{
    // In window mode the DC exists at once, so format and context follow here. In memory mode
    // CreateBitmap sets them up, because the format is chosen for a DC that already holds its
    // bitmap.
    if (m_bWindowMode)
        return CreateDummyWindow() && SetPixelFormat(m_hDC, kWindowSurfaceFlags) && CreateContext(m_hDC);
    HDC hScreen = ::GetDC(nullptr);
    m_hDC = ::CreateCompatibleDC(hScreen);
    ::ReleaseDC(nullptr, hScreen);
    return m_hDC != nullptr && CreateBitmap(kProbeSize, kProbeSize);
}

// Finds out whether the context really draws, since one can be created and still give a wrong
// picture. A red square covering the whole 8 by 8 surface goes through the same path as a chart's
// sides, and all 64 pixels must read back red.
BOOL CZUVIEngine3DOpenGL::DrawsKnownQuad()
{
    const CZUVIRect rect(0., 0., kProbeSize, kProbeSize);
    // In window mode the surface size is still 0 here, so this call also rebuilds the window at
    // the probe's size.
    SetViewport(rect, 0., 1.);
    OpenGLEntryPoints& gl = GL();
    gl.glClearColor(0.f, 0.f, 0.f, 1.f);
    gl.glClear(kGlColorBufferBit | kGlDepthBufferBit);
    if (m_bWindowMode)
        gl.glDrawBuffer(kGlBack);
    CZUVIBrush red(CZUVIColor(RGB(255, 0, 0)));
    const CZUVIPoint quad[] = {CZUVIPoint(0., 0.), CZUVIPoint(kProbeSize, 0.), CZUVIPoint(kProbeSize, kProbeSize),
                               CZUVIPoint(0., kProbeSize)};
    FillVertices(quad, 4, red);
    // The square is only gathered so far; without this the pixels would be read before it is
    // drawn.
    ClosePrimitives();
    gl.glFinish();
    DWORD pixels[kProbeSize * kProbeSize] = {};
    if (m_bWindowMode)
        gl.glReadBuffer(kGlBack);
    gl.glPixelStorei(kGlPackAlignment, 4);
    gl.glReadPixels(0, 0, kProbeSize, kProbeSize, kGlBgra, kGlUnsignedByte, pixels);
    // Puts back the clear colour that SetupRenderState had set.
    gl.glClearColor(0.f, 0.f, 0.f, 0.f);
    // Read as BGRA bytes, a pixel is 0xAARRGGBB in a DWORD, so red is 0xFF0000. The alpha byte is
    // masked off and may hold anything.
    return std::all_of(std::begin(pixels), std::end(pixels),
                       [](DWORD pixel) { return (pixel & 0xFFFFFF) == 0xFF0000; });
}

// Changes the kind of surface. An engine that was running is started again at once; one that was
// not only remembers the mode. If the restart fails, the engine stays released and draws as the
// software engine.
void CZUVIEngine3DOpenGL::SetWindowMode(BOOL windowMode)
{
    if (windowMode == m_bWindowMode)
        return;
    const BOOL wasInitialized = m_bInitialized;
    Release();
    // Stored before Initialize compares it, so that Initialize does not release a second time.
    m_bWindowMode = windowMode;
    if (wasInitialized)
        Initialize(windowMode);
}

// Replaces the hidden window by one of the new size, with its own DC, pixel format and context. On
// FALSE the caller must release what is left, as SetViewport does.
BOOL CZUVIEngine3DOpenGL::RebuildWindowSurface(int width, int height)
{
    OpenGLEntryPoints& gl = GL();
    if (m_hRC != nullptr)
    {
        gl.wglMakeCurrent(nullptr, nullptr);
        gl.wglDeleteContext(m_hRC);
        m_hRC = nullptr;
    }
    ::ReleaseDC(m_hDummyWnd, m_hDC);
    m_hDC = nullptr;
    ::DestroyWindow(m_hDummyWnd);
    m_hDummyWnd = nullptr;
    if (!CreateDummyWindow())
        return FALSE;
    ::SetWindowPos(m_hDummyWnd, nullptr, 0, 0, width, height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    m_nSurfaceWidth = width;
    m_nSurfaceHeight = height;
    if (!SetPixelFormat(m_hDC, kWindowSurfaceFlags) || !CreateContext(m_hDC))
        return FALSE;
    // A new context starts with OpenGL's defaults, so the fixed state is set again. That also
    // resets the clear colour to transparent black, hence the chart's background after it.
    if (gl.loaded)
    {
        SetupRenderState();
        gl.glClearColor(float(m_clrBackground.r), float(m_clrBackground.g), float(m_clrBackground.b), 1.f);
    }
    return TRUE;
}

// Makes the hidden window and takes its DC, or keeps the window already there. It is created
// without WS_VISIBLE and never shown; its size of 1 by 1 lasts until RebuildWindowSurface.
BOOL CZUVIEngine3DOpenGL::CreateDummyWindow()
{
    if (m_hDummyWnd != nullptr)
        return TRUE;
    if (RegisterDummyWindowClass())
        m_hDummyWnd = ::CreateWindowExW(0, kDummyWindowClass, L"ZERAZIvu OpenGL Dummy Window",
                                        WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0, 1, 1, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
    if (m_hDummyWnd != nullptr)
        m_hDC = ::GetDC(m_hDummyWnd);
    if (m_hDC != nullptr)
        return TRUE;
    // Also destroys a window that was created but gave no DC.
    Release();
    return FALSE;
}

BOOL CZUVIEngine3DOpenGL::CreateContext(HDC hDC)
{
    OpenGLEntryPoints& gl = GL();
    // An existing context is kept and only made current again.
    if (m_hRC == nullptr)
        m_hRC = gl.wglCreateContext(hDC);
    return m_hRC != nullptr && gl.wglMakeCurrent(hDC, m_hRC);
}

// Sets the state that holds for the life of a context. It must run once for every new context,
// with that context current, and it also resets what the engine remembers having sent to the
// previous one.
void CZUVIEngine3DOpenGL::SetupRenderState()
{
    OpenGLEntryPoints& gl = GL();
    gl.glShadeModel(kGlSmooth);
    gl.glClearColor(0.f, 0.f, 0.f, 0.f);
    gl.glClearDepth(1.);
    gl.glEnable(kGlDepthTest);
    // Less-or-equal lets something drawn later at the same depth show over what is there.
    gl.glDepthFunc(kGlLequal);
    gl.glEnable(kGlAlphaTest);
    // A fragment of alpha 0 is thrown away whole, so an invisible side leaves no depth that would
    // hide others.
    gl.glAlphaFunc(kGlGreater, 0.f);
    gl.glEnable(kGlBlend);
    gl.glBlendFunc(kGlSrcAlpha, kGlOneMinusSrcAlpha);
    gl.glEnable(kGlLineSmooth);
    gl.glHint(kGlLineSmoothHint, kGlNicest);
    // Every polygon the engine draws is a fill pushed back behind the outlines: set once for the
    // context, not around each of a frame's thousands of polygons (each call crosses into the driver).
    gl.glPolygonMode(kGlFrontAndBack, kGlFill);
    gl.glEnable(kGlPolygonOffsetFill);
    gl.glPolygonOffset(1.f, 1.f);
    gl.glEnableClientState(kGlVertexArray);
    gl.glEnableClientState(kGlColorArray);
    // No real width equals -1, so the first line drawn sends its width.
    m_fLineWidth = -1.f;
    // What was gathered for another context is not drawn into this one.
    m_nOpenPrimitive = kGlNoPrimitive;
    m_arBatch.clear();
    m_arBatchIndices.clear();
    ForgetSentColour();
    m_bNormalSent = FALSE;
}

BOOL CZUVIEngine3DOpenGL::SetPixelFormat(HDC hDC, DWORD flags)
{
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = flags;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    // ChoosePixelFormat gives the nearest format the device has, which may differ from the one
    // asked for, for example in depth bits.
    const int format = ::ChoosePixelFormat(hDC, &pfd);
    return format != 0 && ::SetPixelFormat(hDC, format, &pfd);
}

// Gives the memory DC a bitmap of the new size. The first call also chooses the pixel format and
// makes the context; later ones only swap the bitmap, and the context keeps its state, so
// SetupRenderState is not needed again.
BOOL CZUVIEngine3DOpenGL::CreateBitmap(int width, int height)
{
    if (m_hDC == nullptr || width <= 0 || height <= 0)
        return FALSE;
    // GDI does not delete a bitmap while it is selected, so the DC's first bitmap goes back in
    // before the old one is deleted.
    if (m_hBitmap != nullptr)
    {
        ::SelectObject(m_hDC, m_hOldBitmap);
        ::DeleteObject(m_hBitmap);
        m_hOldBitmap = nullptr;
    }
    void* pBits = nullptr;
    m_hBitmap = CZUVIDrawManager::CreateBitmap32(SIZE{width, height}, &pBits);
    if (m_hBitmap == nullptr)
        return FALSE;
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
    m_nSurfaceWidth = width;
    m_nSurfaceHeight = height;
    if (m_hRC != nullptr)
        return TRUE;
    return SetPixelFormat(m_hDC, kMemorySurfaceFlags) && CreateContext(m_hDC);
}

// Fits the surface to the plot and sets the matrices that turn chart units into pixels. The
// rectangle is stored even when nothing can be drawn, because CopyPicture compares it with the
// surface to tell whether the picture belongs to it.
void CZUVIEngine3DOpenGL::SetViewport(const CZUVIRect& rect, double nearest, double farthest)
{
    m_rectViewport = rect;
    if (m_bWindowMode && m_hDummyWnd == nullptr)
        return;
    // Fractions are cut off: a plot 300.7 wide gets a surface of 300 pixels.
    const int width = int(rect.right - rect.left);
    const int height = int(rect.bottom - rect.top);
    // An empty plot has nothing to draw, and its scale would divide by zero.
    if (width <= 0 || height <= 0 || m_hDC == nullptr)
        return;
    if (width != m_nSurfaceWidth || height != m_nSurfaceHeight)
    {
        // A surface that cannot be made releases the engine, and the drawing after it is the
        // software engine's.
        if (!(m_bWindowMode ? RebuildWindowSurface(width, height) : CreateBitmap(width, height)))
        {
            Release();
            return;
        }
    }
    OpenGLEntryPoints& gl = GL();
    if (m_hRC == nullptr || !gl.loaded || !gl.wglMakeCurrent(m_hDC, m_hRC))
        return;
    // What was gathered so far belongs to the old matrices and is sent before they change.
    ClosePrimitives();
    // The same corners fall elsewhere in the new placing.
    m_drawnLines.Clear();
    gl.glViewport(0, 0, width, height);
    gl.glMatrixMode(kGlProjection);
    gl.glLoadIdentity();
    gl.glMatrixMode(kGlModelView);
    gl.glLoadIdentity();
    // A unit to a pixel of the surface, which is copied at its own size: stretched by the fraction of
    // a pixel its size leaves off the viewport, its edge rows blend with nothing into dark lines.
    gl.glTranslated(-1., 1., 0.);
    // The calls act on a point in reverse order: shift by the corner, scale, then shift to
    // OpenGL's range of -1 to 1. With left 50 and width 200, x 150 becomes 100, then 1, then 0,
    // the middle. The negative y scale puts the top of the plot at +1. In depth, the added .1
    // keeps the divisor above zero when nearest and farthest are equal, which gives a scale of 1.
    gl.glScaled(2. / width, -2. / height, .1 / (farthest - nearest + .1));
    gl.glTranslated(-rect.left, -rect.top, 0.);
}

void CZUVIEngine3DOpenGL::SetBackgroundColor(const CZUVIColor& color)
{
    m_clrBackground = color;
    // Another chart's engine may hold the current context.
    OpenGLEntryPoints& gl = GL();
    // The colour is already stored by now, so a window surface rebuilt later takes it up even if
    // this call stops here.
    if (!m_bInitialized || !gl.wglMakeCurrent(m_hDC, m_hRC))
        return;
    ClosePrimitives();
    gl.glClearColor(float(color.r), float(color.g), float(color.b), 1.f);
}

// Binds the manager that will receive the picture and clears colour and depth. With no surface, or
// when the context cannot be made current, the base class starts an ordinary software pass
// instead.
CZUVIGraphicsManager* CZUVIEngine3DOpenGL::BeginDraw(CZUVIGraphicsManager* pGM)
{
    if (m_hDC == nullptr)
        return CZUVIEngine3D::BeginDraw(pGM);
    OpenGLEntryPoints& gl = GL();
    if (m_hRC == nullptr || !gl.wglMakeCurrent(m_hDC, m_hRC))
    {
        // Without its context the engine draws the rest of the pass as the software engine.
        Release();
        return CZUVIEngine3D::BeginDraw(pGM);
    }
    // Whatever was left from before is sent now, so that the clear below wipes it and it cannot
    // turn up in the new picture.
    ClosePrimitives();
    if (m_bWindowMode)
        gl.glDrawBuffer(kGlBack);
    m_pGM = pGM;
    m_drawnLines.Clear();
    gl.glClear(kGlColorBufferBit | kGlDepthBufferBit);
    return pGM;
}

void CZUVIEngine3DOpenGL::EndDraw(const CZUVIRect& destination, CZUVIGraphicsManager* pGM)
{
    // The last batch is still waiting in memory; without this the end of the drawing would be
    // absent from the copy.
    ClosePrimitives();
    // The manager passed in goes before the one bound by BeginDraw. After a release in mid-pass
    // there is no DC, and nothing is copied.
    if (m_hDC != nullptr && (pGM != nullptr || m_pGM != nullptr))
        CopyPicture(destination, pGM != nullptr ? pGM : m_pGM);
    m_pGM = nullptr;
}

void CZUVIEngine3DOpenGL::CopyPicture(const CZUVIRect& destination, CZUVIGraphicsManager* pGM)
{
    // A viewport too small to draw kept the last surface: its old picture must not cover the chart.
    if (int(m_rectViewport.right - m_rectViewport.left) != m_nSurfaceWidth ||
        int(m_rectViewport.bottom - m_rectViewport.top) != m_nSurfaceHeight)
        return;
    OpenGLEntryPoints& gl = GL();
    // The picture must be complete before its pixels are used: glFinish returns only when all
    // drawing is done.
    gl.glFlush();
    gl.glFinish();
    const CZUVIPoint corner(destination.left, destination.top);
    const CZUVISize size(m_nSurfaceWidth, m_nSurfaceHeight);
    if (!m_bWindowMode)
    {
        ::SelectObject(m_hDC, m_hOldBitmap);
        // A bitmap can be selected into only one DC at a time, so it is taken out of the engine's
        // DC while the image is drawn, and put back afterwards for the context to draw on.
        CZUVIImage image(m_hBitmap, TRUE);
        pGM->DrawImage(image, corner, size, 1.);
        ::SelectObject(m_hDC, m_hBitmap);
        return;
    }
    void* pBits = nullptr;
    HBITMAP hBitmap = CZUVIDrawManager::CreateBitmap32(SIZE{m_nSurfaceWidth, m_nSurfaceHeight}, &pBits);
    if (hBitmap == nullptr)
        return;
    gl.glReadBuffer(kGlBack);
    gl.glPixelStorei(kGlPackAlignment, 4);
    // Reads straight into the new bitmap's memory. Rows of 4-byte pixels are already aligned to 4,
    // so no padding comes between them.
    gl.glReadPixels(0, 0, m_nSurfaceWidth, m_nSurfaceHeight, kGlBgra, kGlUnsignedByte, pBits);
    {
        // The inner block ends the image's life before its bitmap is deleted.
        CZUVIImage image(hBitmap, TRUE);
        pGM->DrawImage(image, corner, size, 1.);
    }
    ::DeleteObject(hBitmap);
}

BOOL CZUVIEngine3DOpenGL::EnableAntialiasing(BOOL enable)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::EnableAntialiasing(enable);
    // Smoothing applies when lines are drawn, not when they are gathered, so earlier lines go out
    // under the old setting first.
    ClosePrimitives();
    OpenGLEntryPoints& gl = GL();
    const BOOL previous = gl.glIsEnabled(kGlLineSmooth) != 0;
    // A line drawn smoothed is another line than the same one drawn plain.
    if (enable != previous)
        m_drawnLines.Clear();
    if (enable)
        gl.glEnable(kGlLineSmooth);
    else
        gl.glDisable(kGlLineSmooth);
    return previous;
}

void CZUVIEngine3DOpenGL::SetNormal(double x, double y, double z)
{
    if (!m_bInitialized)
        return;
    // The flag survives only if the new normal is the one already sent. Setting A, B and A again
    // with no drawing between leaves it false, and A is sent once more, which costs a call but is
    // right.
    m_bNormalSent = m_bNormalSent && m_normal[0] == x && m_normal[1] == y && m_normal[2] == z;
    m_normal[0] = x;
    m_normal[1] = y;
    m_normal[2] = z;
}

// The current colour and normal stay with the context from one primitive to the next: each is sent
// when it changes, not with every one of a frame's thousands of primitives.
void CZUVIEngine3DOpenGL::ColourOf(const CZUVIBrush& brush, double rgba[4]) const
{
    const CZUVIColor& color = brush.GetColor();
    rgba[0] = color.r;
    rgba[1] = color.g;
    rgba[2] = color.b;
    // The pass' opacity multiplies the brush's: .5 and .5 give an alpha of .25. A forced opaque
    // drawing ignores both.
    rgba[3] = m_bForceOpaque ? 1. : brush.GetOpacity() * GetPassOpacityFactor();
}

void CZUVIEngine3DOpenGL::SetColor(const CZUVIBrush& brush)
{
    double rgba[4];
    ColourOf(brush, rgba);
    // Compared exactly, channel by channel: skipping a call is right only if the context already
    // holds this very colour.
    if (std::equal(std::begin(rgba), std::end(rgba), std::begin(m_sentColour)))
        return;
    std::copy(std::begin(rgba), std::end(rgba), std::begin(m_sentColour));
    GL().glColor4d(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void CZUVIEngine3DOpenGL::ForgetSentColour()
{
    // A red of -1 matches no ordinary colour, so the next SetColor sends. Needed wherever the
    // context's colour has changed without SetColor.
    m_sentColour[0] = -1.;
}

void CZUVIEngine3DOpenGL::SendNormal()
{
    if (m_bNormalSent)
        return;
    GL().glNormal3dv(m_normal);
    m_bNormalSent = TRUE;
}

// Draws points as lines in one of two ways. Single lines only join the batch and reach the context
// later; strips and loops are begun, sent and ended here. Either way, a batch of another mode goes
// out first, so things are drawn in the order they were asked for.
void CZUVIEngine3DOpenGL::DrawVertices(unsigned mode, const CZUVIPoint* points, INT_PTR count, CZUVIBrush& brush,
                                       double width)
{
    OpenGLEntryPoints& gl = GL();
    // Outlines mostly share one width: it is set when it changes.
    if (float(width) != m_fLineWidth)
    {
        // Width is state of the context: gathered lines would take the new one if they were not
        // sent first.
        ClosePrimitives();
        m_fLineWidth = float(width);
        gl.glLineWidth(m_fLineWidth);
    }
    OpenPrimitives(mode);
    // Single lines run on into the next, gathered as the triangles are: a surface's mesh is
    // thousands of them, each vertex a call into the driver when sent by itself.
    if (IsGathered(mode))
    {
        double rgba[4];
        ColourOf(brush, rgba);
        for (INT_PTR i = 0; i < count; ++i)
        {
            // An outline's edges follow on from one another: an edge starting where the last ended
            // names that vertex again.
            m_arBatchIndices.push_back(i == 0 ? StartAtLast(points[i], rgba) : AddToBatch(points[i], rgba));
        }
        return;
    }
    // OpenGL allows normals and colours between glBegin and glEnd, which is where these two fall,
    // as OpenPrimitives has already begun the mode.
    SendNormal();
    SetColor(brush);
    for (INT_PTR i = 0; i < count; ++i)
        gl.glVertex3d(points[i].x, points[i].y, points[i].z);
    // A strip or loop ends with its points.
    ClosePrimitives();
}

BOOL CZUVIEngine3DOpenGL::IsGathered(unsigned mode)
{
    // Separate triangles and separate lines can follow one another in one list without touching.
    // Two strips or loops put together would be joined by a false edge.
    return mode == kGlTriangles || mode == kGlLines;
}

void CZUVIEngine3DOpenGL::OpenPrimitives(unsigned mode)
{
    // Calls of the same gathered mode carry on in the open batch; this is what lets thousands of
    // sides share one draw call.
    if (m_nOpenPrimitive == mode)
        return;
    ClosePrimitives();
    // A gathered mode needs no glBegin: its vertices go out through arrays when it is closed.
    if (!IsGathered(mode))
        GL().glBegin(mode);
    m_nOpenPrimitive = mode;
}

// Ends the open primitive: a begun one with glEnd, a gathered one by drawing its batch. It does
// nothing when none is open, so any method may call it before changing state.
void CZUVIEngine3DOpenGL::ClosePrimitives()
{
    if (m_nOpenPrimitive == kGlNoPrimitive)
        return;
    const unsigned mode = m_nOpenPrimitive;
    m_nOpenPrimitive = kGlNoPrimitive;
    OpenGLEntryPoints& gl = GL();
    if (!IsGathered(mode))
    {
        gl.glEnd();
        return;
    }
    // Corners that no index names, as from a polygon of two points, draw nothing. They may stay,
    // as later indices count from their own place in the array.
    if (m_arBatchIndices.empty())
        return;
    constexpr int kStride = int(sizeof(BatchVertex));
    // The context reads through these pointers during glDrawElements. They are set for each batch,
    // because the array may move as it grows, and the arrays can be emptied straight after the
    // call.
    gl.glVertexPointer(3, kGlFloat, kStride, m_arBatch.front().position);
    gl.glColorPointer(4, kGlFloat, kStride, m_arBatch.front().colour);
    gl.glDrawElements(mode, int(m_arBatchIndices.size()), kGlUnsignedInt, m_arBatchIndices.data());
    m_arBatch.clear();
    m_arBatchIndices.clear();
    // Drawing from arrays leaves the context's current colour undefined.
    ForgetSentColour();
}

// The context turns the coordinates to floats as it takes them, so these are the ones a vertex
// sent by itself would fill with.
unsigned CZUVIEngine3DOpenGL::AddToBatch(const CZUVIPoint& point, const double rgba[4])
{
    m_arBatch.push_back(BatchVertex{{float(point.x), float(point.y), float(point.z)},
                                    {float(rgba[0]), float(rgba[1]), float(rgba[2]), float(rgba[3])}});
    // The index holds only until ClosePrimitives empties the batch, so it must not be kept beyond
    // that.
    return unsigned(m_arBatch.size() - 1);
}

// Saves a vertex where a line starts at the last one gathered. Edges A-B and B-C give vertices A,
// B, C and indices 0, 1, 1, 2. Position and colour must both match, compared as the floats that
// are sent.
unsigned CZUVIEngine3DOpenGL::StartAtLast(const CZUVIPoint& point, const double rgba[4])
{
    if (!m_arBatch.empty())
    {
        const BatchVertex& last = m_arBatch.back();
        const BatchVertex next{{float(point.x), float(point.y), float(point.z)},
                               {float(rgba[0]), float(rgba[1]), float(rgba[2]), float(rgba[3])}};
        if (std::equal(std::begin(last.position), std::end(last.position), std::begin(next.position)) &&
            std::equal(std::begin(last.colour), std::end(last.colour), std::begin(next.colour)))
            return unsigned(m_arBatch.size() - 1);
    }
    return AddToBatch(point, rgba);
}

void CZUVIEngine3DOpenGL::DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width,
                                   const CZUVIStrokeStyle* pStyle)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::DrawLine(from, to, brush, width, pStyle);
    // Neighbouring sides share edges. The same line blended twice would come out denser than the
    // others, so a repeat within the pass is left out.
    if (!AddDrawnLine(from, to, brush, width))
        return;
    const CZUVIPoint ends[] = {from, to};
    DrawVertices(kGlLines, ends, 2, brush, width);
}

// Records a line and tells DrawLine whether it is new. Ends, colour and width all belong to the
// key, so the same edge in another colour or width is still drawn.
BOOL CZUVIEngine3DOpenGL::AddDrawnLine(const CZUVIPoint& from, const CZUVIPoint& to, const CZUVIBrush& brush,
                                       double width)
{
    const std::array<float, 3> a{float(from.x), float(from.y), float(from.z)};
    const std::array<float, 3> b{float(to.x), float(to.y), float(to.z)};
    // The ends are put in order by x, then y, then z, so a line and its reverse are one:
    // (1,0,0)-(0,0,0) and (0,0,0)-(1,0,0) give the same key.
    const std::array<float, 3>& first = a < b ? a : b;
    const std::array<float, 3>& second = a < b ? b : a;
    double rgba[4];
    ColourOf(brush, rgba);
    const DrawnLine line{first[0],       first[1],       first[2],       second[0],      second[1],   second[2],
                         float(rgba[0]), float(rgba[1]), float(rgba[2]), float(rgba[3]), float(width)};
    return m_drawnLines.Insert(line, true);
}

size_t CZUVIEngine3DOpenGL::DrawnLineTraits::Hash(const DrawnLine& line)
{
    // The start value and multiplier are those of the FNV-1a hash, here fed a whole 32-bit float
    // at a time instead of single bytes.
    uint32_t hash = 2166136261u;
    for (const float value : line)
    {
        // The zeros of either sign compare equal, so they hash alike.
        const float same = value == 0.f ? 0.f : value;
        uint32_t bits = 0;
        // Copying the bytes reads the float's bits without breaking the language's aliasing rules.
        std::memcpy(&bits, &same, sizeof(bits));
        hash = (hash ^ bits) * 16777619u;
    }
    // The low bits pick the slot: the high ones are folded into them.
    return size_t(hash ^ hash >> 15);
}

void CZUVIEngine3DOpenGL::DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width,
                                    const CZUVIStrokeStyle* pStyle)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::DrawLines(points, brush, width, pStyle);
    // A strip goes out at once and is not entered among the drawn lines, so repeats of it are
    // drawn again.
    DrawVertices(kGlLineStrip, points.GetData(), points.GetSize(), brush, width);
}

void CZUVIEngine3DOpenGL::DrawPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush, double width)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::DrawPolygon(points, brush, width);
    // A loop joins the last point to the first by itself, so the points need not repeat the first.
    DrawVertices(kGlLineLoop, points.GetData(), points.GetSize(), brush, width);
}

void CZUVIEngine3DOpenGL::FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::FillGeometry(geometry, brush);
    // Depth-tested drawing takes vertices only: other geometries have none to give.
    if (auto* pPolygon = DYNAMIC_DOWNCAST(CZUVIPolygonGeometry, &geometry))
        FillPolygon(pPolygon->GetPoints(), brush);
}

void CZUVIEngine3DOpenGL::FillPolygon(const CZUVIPointsArray& points, CZUVIBrush& brush)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::FillPolygon(points, brush);
    // FillVertices reads the first point without a test, so an empty array must stop here.
    if (!points.IsEmpty())
        FillVertices(points.GetData(), int(points.GetSize()), brush);
}

// Fills one polygon, whose points must number at least one. Opaque plain ones join the triangle
// batch; gradients, and sides drawn without the depth test, are sent at once between state
// changes.
void CZUVIEngine3DOpenGL::FillVertices(const CZUVIPoint* points, int count, CZUVIBrush& brush)
{
    OpenGLEntryPoints& gl = GL();
    const double alpha = m_bForceOpaque ? 1. : brush.GetOpacity() * GetPassOpacityFactor();
    // A see-through side must not hide the sides behind it that are drawn later.
    const bool depthOff = (alpha < 1. || m_bWallFace) && !m_bSurface;
    const bool gradient = CZUVISideGradient::IsGradient(brush);
    if (!depthOff && !gradient)
    {
        // A plain polygon joins the triangles around it, cut as the context cuts a polygon: each
        // corner after the second with the one before it and the first. Its corners are gathered
        // once and the triangles name them, so that the driver works out each corner once.
        OpenPrimitives(kGlTriangles);
        double rgba[4];
        ColourOf(brush, rgba);
        const unsigned first = AddToBatch(points[0], rgba);
        for (int i = 1; i < count; ++i)
            AddToBatch(points[i], rgba);
        if (count == 3)
        {
            m_arBatchIndices.insert(m_arBatchIndices.end(), {first, first + 1, first + 2});
            return;
        }
        // With first 10, a quadrangle gives 11, 12, 10 and 12, 13, 10. Such a fan around one
        // corner covers the shape exactly when it is convex.
        for (int i = 2; i < count; ++i)
            m_arBatchIndices.insert(m_arBatchIndices.end(), {first + unsigned(i) - 1, first + unsigned(i), first});
        return;
    }
    // The waiting batch goes out before the depth test changes, both to keep its own depth test
    // and to stay beneath this side.
    ClosePrimitives();
    // With the test off OpenGL writes no depth either, so this side hides nothing drawn later. It
    // also shows over all that is already there, so the order of drawing decides.
    if (depthOff)
        gl.glDisable(kGlDepthTest);
    if (gradient)
        FillShadedPieces(points, count, brush, alpha);
    else
    {
        gl.glBegin(kGlPolygon);
        SetColor(brush);
        SendNormal();
        for (int i = 0; i < count; ++i)
            gl.glVertex3d(points[i].x, points[i].y, points[i].z);
        gl.glEnd();
    }
    if (depthOff)
        gl.glEnable(kGlDepthTest);
}

void CZUVIEngine3DOpenGL::FillShadedPieces(const CZUVIPoint* points, int count, const CZUVIBrush& brush, double alpha)
{
    // Smooth shading blends the corners' colours linearly, so each piece is one where the
    // gradient does too; laid over the side's screen bounds, as the software engine lays it.
    const CZUVISideGradient gradient(brush, CZUVISideGradient::BoundsOf(points, count));
    OpenGLEntryPoints& gl = GL();
    // Cuts the side where the gradient bends and draws each piece as a polygon of its own, every
    // corner coloured by its place in the gradient.
    for (const CZUVISideGradient::Polygon& piece : gradient.Cut(CZUVISideGradient::Polygon(points, points + count)))
    {
        gl.glBegin(kGlPolygon);
        SendNormal();
        for (const CZUVIPoint& corner : piece)
        {
            const CZUVIColor color = gradient.ColourAt(corner);
            // The opacity is the one worked out by the caller for the whole side; the gradient
            // gives only red, green and blue.
            gl.glColor4d(color.r, color.g, color.b, alpha);
            gl.glVertex3d(corner.x, corner.y, corner.z);
        }
        // These colours went past SetColor, so its record no longer tells what the context holds.
        ForgetSentColour();
        gl.glEnd();
    }
}

void CZUVIEngine3DOpenGL::DrawQuadrangle(const CZUVIPoint& p1, const CZUVIPoint& p2, const CZUVIPoint& p3,
                                         const CZUVIPoint& p4, CZUVIBrush& fill, CZUVIBrush& line, double width)
{
    if (!m_bInitialized)
        return CZUVIEngine3D::DrawQuadrangle(p1, p2, p3, p4, fill, line, width);
    const CZUVIPoint corners[] = {p1, p2, p3, p4};
    if (!fill.IsEmpty())
        FillVertices(corners, 4, fill);
    // Drawn after the fill, which the polygon offset keeps slightly deeper, so the outline passes
    // the depth test along the shared edges. Being a loop, it first sends the fill gathered above.
    if (!line.IsEmpty())
        DrawVertices(kGlLineLoop, corners, 4, line, width);
}
