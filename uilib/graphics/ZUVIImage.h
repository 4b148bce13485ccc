#pragma once
// An image of the drawing layer, described by value: a resource (by id and type) or a file, with
// the colour changes a back-end applies when it loads it and the size it is drawn at.

#include "uilib/graphics/ZUVIColor.h"
#include "uilib/graphics/ZUVISize.h"

class CZUVIImage
{
public:
    CZUVIImage() = default;
    // The 3-D colour mapping flag takes no part: it only steers how one back-end loads bitmaps.
    bool operator==(const CZUVIImage& other) const;
    BOOL IsEmpty() const { return m_uiResID == 0 && m_strPath.IsEmpty(); }

    // A null type lets the back-ends look among "SVG", "PNG" and bitmaps; an integer type is kept
    // in its "#n" form.
    void SetResource(UINT resourceId, LPCTSTR resourceType = nullptr);
    UINT GetResourceID() const { return m_uiResID; }
    LPCTSTR GetResourceType() const { return m_strResourceType.IsEmpty() ? nullptr : LPCTSTR(m_strResourceType); }
    // A path ending in ".svg" is read as an SVG document.
    void SetPath(const CString& path) { m_strPath = path; }
    const CString& GetPath() const { return m_strPath; }

    // The colour effect: 1 none; below 1 darker by that fraction, 1..2 lighter by the excess over
    // 1, 2..3 pale.
    void MakeDarker(double ratio);
    void MakeLighter(double ratio);
    void MakePale(double value);
    double GetColorEffect() const { return m_dblColorEffect; }

    BOOL IsMapTo3DColors() const { return m_bMapTo3DColors; }
    void SetMapTo3DColors(BOOL map) { m_bMapTo3DColors = map; }
    // An empty colour means no tint.
    const CZUVIColor& GetTintColor() const { return m_clrTint; }
    void SetTintColor(const CZUVIColor& color) { m_clrTint = color; }
    // 0 x 0 means the image's own size.
    const CZUVISize& GetRequestedSize() const { return m_szRequested; }
    void SetSize(const CZUVISize& size) { m_szRequested = size; }

private:
    UINT m_uiResID = 0;
    CString m_strResourceType;
    CString m_strPath;
    double m_dblColorEffect = 1.;
    BOOL m_bMapTo3DColors = FALSE;
    CZUVIColor m_clrTint;
    CZUVISize m_szRequested;
};
