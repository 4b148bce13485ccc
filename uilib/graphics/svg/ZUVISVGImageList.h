#pragma once
// A list of SVG images from one resource: an "SVG" document whose nested "svg" elements are the
// images (an image sheet, read row by row), or an "SVGLIST" text naming "SVG" resources, one
// entry per name (null for a name that did not load). The list owns its images.

#include "platform/mfc/Mfc.h"

#include <functional>
#include <memory>
#include <vector>

class CZUVISVGImage;
class CZUVIXmlElement;
struct ZUVISVGLimits;
struct ZUVISVGSheetImageWork;

class CZUVISVGImageList : public CArray<CZUVISVGImage*, CZUVISVGImage*>
{
public:
    // Loads when the id is not 0; module 0 is the resource module.
    explicit CZUVISVGImageList(UINT nResID = 0, HINSTANCE hInstance = nullptr);
    ~CZUVISVGImageList() override;
    CZUVISVGImageList(const CZUVISVGImageList&) = delete;
    CZUVISVGImageList& operator=(const CZUVISVGImageList&) = delete;

    // The images one sheet may give; further nested documents are not read.
    static constexpr int kMaxSheetImages = 2048;

    // Each is TRUE when the list holds at least one image.
    BOOL Load(UINT nResID, HINSTANCE hInstance = nullptr)
    {
        return LoadFromResource(MAKEINTRESOURCE(nResID), hInstance);
    }
    BOOL LoadFromResource(LPCTSTR lpszName, HINSTANCE hInstance = nullptr);
    BOOL LoadFromFile(LPCTSTR lpszPath);
    // Adds the images of the document; the list is not emptied first.
    BOOL LoadFromString(const BYTE* pData, UINT nLength);
    // Adds one entry, null when the resource does not load.
    BOOL AddFromResource(LPCTSTR lpszName, HINSTANCE hInstance = nullptr);

    // The images side by side, each at the top of its cell; null for an empty list, a null entry
    // or a scale not above 0. The caller owns the bitmap.
    HBITMAP ExportToBitmap(double scale, COLORREF background = COLORREF(-1), double scaleY = 0.);

    void RemoveAll();

    // What went wrong in the last LoadFromString.
    const CStringArray& GetMessages() const { return m_arMessages; }

private:
    BOOL HasImages() const;
    // Reads the document; out of memory escapes, with none of the sheet's images added.
    BOOL ReadSheet(const BYTE* pData, UINT nLength);
    // One nested document's image, null (with its messages kept) when it does not read; out of
    // memory escapes, refusing the whole sheet.
    std::unique_ptr<CZUVISVGImage> ReadImage(CZUVIXmlElement& element, ZUVISVGLimits& limits);
    // Adds the images of one sheet in rows by y, then by x; adds none when the list cannot grow.
    void AddByPosition(std::vector<std::unique_ptr<CZUVISVGImage>>& images);
    void LoadNamesFromListResource(LPCTSTR lpszName, HINSTANCE hInstance);

    CStringArray m_arMessages;
};

// The draw work the images of one sheet share while they are rendered. Each image's plain drawing
// (CZUVISVGImage::GetSheetImageWork) is kept for it until its turn, and one render's work more is
// shared by whatever costs beyond that (dashes, gradients' stops): a heavy image cuts only heavy
// drawing, never the ordinary images after it.
class CZUVISVGSheetWork
{
public:
    CZUVISVGSheetWork();

    // Keeps an image's plain work, in the order the images are rendered; a sheet keeps no more
    // than ordinary sheets need, some four renders' work in all, so a sheet of images each as
    // heavy as a render still ends within a second or so.
    void Keep(const ZUVISVGSheetImageWork& work);
    // Renders the next image taking from what is left, less what the images after it keep; null,
    // the image reported cut, without a render when that cannot pay the least the image costs.
    HBITMAP Render(CZUVISVGImage& image, const std::function<HBITMAP()>& render);

private:
    std::vector<ZUVISVGSheetImageWork> m_kept;
    size_t m_nNext = 0;
    double m_keptTotal = 0.;
    // What the images not rendered yet keep, and all that is left with it.
    double m_keptLeft = 0.;
    double m_workLeft;
};
