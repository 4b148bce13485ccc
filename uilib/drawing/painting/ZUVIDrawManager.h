#pragma once
// The library's GDI drawing helper: colour arithmetic, pixel operations on rectangles and
// bitmaps, gradients, shadows and shapes. Built on the stack around a device context.
//
// Colours are COLORREF values; -1 (all bits set) means "no colour" and skips the fill, line or
// test it stands for. 32-bit pixels are blue, green, red, alpha with premultiplied colours.

#include "platform/mfc/MfcObject.h"

#include <span>

class CDC;
class CBitmap;

inline constexpr COLORREF kNoColor = COLORREF(-1);

class CZUVIDrawManager : public CObject
{
public:
    // The 32-bit pixels, top row first, of a DIB section a context draws into; a DIB section
    // cannot be asked which way up it is, so its owner tells.
    struct XPixels
    {
        BYTE* bits = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit CZUVIDrawManager(CDC& dc) : m_dc(dc) {}
    // Shadows drawn through it shade the target's pixels in place, without copying each box out
    // and back, where the context only moves coordinates and clips to one rectangle.
    CZUVIDrawManager(CDC& dc, const XPixels& target) : m_dc(dc), m_target(target) {}
    ~CZUVIDrawManager() override = default;

    // --- colour arithmetic (HSL in 0..1; HSV hue in degrees, -1 for black) ----------------------
    static void RGBToHSL(COLORREF color, double* hue, double* saturation, double* lightness);
    static COLORREF HSLToRGB(double hue, double lightness, double saturation);
    static COLORREF HSLToRGBDegrees(float hue, float lightness, float saturation);
    static double HueToRGB(double m1, double m2, double hue);
    static float HueToRGBDegrees(float m1, float m2, float hue);
    static void RGBToHSV(COLORREF color, double* hue, double* saturation, double* value);
    static COLORREF HSVToRGB(double hue, double saturation, double value);

    static COLORREF ColorMakeLighter(COLORREF color, double ratio = .1, BOOL keepSaturation = FALSE);
    static COLORREF ColorMakeDarker(COLORREF color, double ratio = .1, BOOL keepSaturation = FALSE);
    static COLORREF SetColorLightness(COLORREF color, double lightness);

    static int GetColorLuminance(COLORREF color);
    static BOOL IsDarkColor(COLORREF color);
    static BOOL IsLightColor(COLORREF color);
    static BOOL IsVeryLightColor(COLORREF color);
    // White or black to draw over the colour; -1 when the second colour already contrasts.
    static COLORREF GetContrastColor(COLORREF color, COLORREF secondColor = kNoColor);

    static COLORREF InterpolateColor(COLORREF from, COLORREF to, double fraction);
    // The percentage is the weight of the first colour.
    static COLORREF BlendColors(COLORREF first, COLORREF second, int percentage);
    static COLORREF ScaleColor(COLORREF color, int percentage);
    static COLORREF ScaleColorChannels(COLORREF color, double redFactor, double greenFactor, double blueFactor);
    static COLORREF MixColorsWeighted(COLORREF first, COLORREF second, double lightnessFactor, int firstWeight,
                                      int secondWeight);
    static COLORREF InvertColor(COLORREF color);
    static BOOL AreColorsDistinct(COLORREF first, COLORREF second, double threshold);
    static double WrapHue(double hue);

    // --- pixel operations -------------------------------------------------------------------------
    BOOL HighlightRect(const RECT& rect, int percentage = -1, COLORREF transparentColor = kNoColor, int tolerance = 0,
                       COLORREF blendColor = kNoColor);
    BOOL GrayRect(const RECT& rect, int percentage = -1, COLORREF transparentColor = kNoColor,
                  COLORREF disabledColor = kNoColor);
    void MirrorRect(const RECT& rect, BOOL horizontal = TRUE);
    void FillAlpha(const RECT& rect, BYTE alpha = 255);
    // Recolours the pixels whose hue is near the base colour's toward the tone colour. Bitmaps
    // below 24 bits are replaced by a new bitmap (the handle is updated).
    static BOOL RetintBitmap(HBITMAP& bitmap, COLORREF baseColor, COLORREF toneColor, BOOL keepLightness,
                             COLORREF transparentColor = kNoColor, int bitsPerPixel = 0);
    static HBITMAP CreateBitmap32FromBitmap(HBITMAP bitmap, COLORREF transparentColor = kNoColor);

    // --- gradients and shadows --------------------------------------------------------------------
    void FillGradient(const RECT& rect, COLORREF start, COLORREF finish, BOOL horizontal = TRUE,
                      int startFlatPercentage = 0, int endFlatPercentage = 0);
    void FillGradientBands(const RECT& rect, COLORREF start, COLORREF finish, BOOL horizontal = TRUE,
                           int startFlatPercentage = 0, int endFlatPercentage = 0);
    void FillGradient2(const RECT& rect, COLORREF firstStart, COLORREF firstFinish, COLORREF secondStart,
                       COLORREF secondFinish, BOOL horizontal = TRUE, int splitPercentage = 50);
    void FillGradientAngle(const RECT& rect, COLORREF start, COLORREF finish, int angle = 45);
    static void FillTwoPhaseGradient(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                     COLORREF color2, COLORREF color3, COLORREF color4);
    static void DrawTwoPhaseGradientFrame(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                          COLORREF color2, COLORREF color3, COLORREF color4);
    BOOL DrawShadow(const RECT& rect, int depth, int farPercentage = 100, int nearPercentage = 50,
                    CBitmap* saveRight = nullptr, CBitmap* saveBottom = nullptr, COLORREF baseColor = kNoColor,
                    BOOL rightSide = TRUE);
    static HBITMAP PrepareShadowBitmap(int radius, COLORREF color, int lowestOpacity, int highestOpacity,
                                       double sharpness, double brightness);

    // --- bitmaps, blending and shapes -------------------------------------------------------------
    static HBITMAP CreateBitmap32(SIZE size, void** bits);
    static HBITMAP CreateBitmap24(SIZE size, void** bits);
    static BOOL DrawAlpha(CDC& destination, const RECT& destinationRect, CDC& source, const RECT& sourceRect,
                          BYTE opacity = 255);

    void DrawRect(const RECT& rect, COLORREF fillColor, COLORREF lineColor);
    void DrawFocusRect(const RECT& rect, COLORREF color);
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int lineStyle = 0);
    void DrawLineA(double x1, double y1, double x2, double y2, COLORREF color, int lineStyle = 0);
    struct PointA
    {
        double x;
        double y;
    };
    // Smoothed solid lines from each point to the next, each blending over the ones before it as it
    // would drawn on its own by DrawLineA; runs of them share a canvas.
    void DrawPolylineA(std::span<const PointA> points, COLORREF color);
    void DrawEllipse(const RECT& rect, COLORREF fillColor, COLORREF lineColor, int lineStyle = 0);
    void DrawArc(const RECT& rect, double startAngle, double endAngle, BOOL clockwise, COLORREF color,
                 int lineStyle = 0);
    void DrawCheckMark(const RECT& rect, COLORREF color, int lineWidth);
    void DrawRotated(int left, int top, int right, int bottom, CDC& source, BOOL flip);
    // Whether pixel n of a line of the given style falls in a gap of its dash pattern.
    static BOOL IsDashGap(int lineStyle, int n);

protected:
    CDC& m_dc;
    XPixels m_target;
};

// The handle form of CZUVIDrawManager::DrawAlpha.
BOOL ZUVIAlphaBlendOrCopy(HDC destination, const RECT& destinationRect, HDC source, const RECT& sourceRect,
                          BYTE opacity);
// Sets the alpha byte of every pixel of a rectangle of a 32-bit bitmap.
void SetAlphaInBits(const RECT& rect, HBITMAP bitmap, BYTE alpha);
// Clears every pixel of a rectangle of a 32-bit bitmap whose colour is the given one.
void ClearColorInBits(const RECT& rect, HBITMAP bitmap, COLORREF color);
