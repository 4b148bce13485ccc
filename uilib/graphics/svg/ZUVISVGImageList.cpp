#include "uilib/graphics/svg/ZUVISVGImageList.h"

#include "uilib/drawing/painting/ZUVIDrawManager.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/graphics/svg/ZUVISVGDocumentReader.h"
#include "uilib/graphics/svg/ZUVISVGDrawWorkScope.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <memory>
#include <string>
#include <vector>

namespace
{
BOOL IsResourceNumber(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > 5)
        return FALSE;
    for (int i = 0; i < name.GetLength(); i++)
    {
        if (name[i] < L'0' || name[i] > L'9')
            return FALSE;
    }
    return _wtoi(name) != 0 && _wtoi(name) <= 0xFFFF;
}

}  // namespace

CZUVISVGImageList::CZUVISVGImageList(UINT nResID, HINSTANCE hInstance)
{
    if (nResID != 0)
        Load(nResID, hInstance);
}

CZUVISVGImageList::~CZUVISVGImageList()
{
    RemoveAll();
}

void CZUVISVGImageList::RemoveAll()
{
    for (INT_PTR i = 0; i < GetSize(); i++)
        delete GetAt(i);
    CArray::RemoveAll();
}

BOOL CZUVISVGImageList::HasImages() const
{
    for (INT_PTR i = 0; i < GetSize(); i++)
    {
        if (GetAt(i) != nullptr)
            return TRUE;
    }
    return FALSE;
}

BOOL CZUVISVGImageList::LoadFromResource(LPCTSTR lpszName, HINSTANCE hInstance)
{
    RemoveAll();
    HINSTANCE hSvgModule = hInstance;
    const BYTE* pData = nullptr;
    UINT nLength = 0;
    if (CZUVISVGDocumentReader::FindResourceBytes(lpszName, L"SVG", hSvgModule, pData, nLength) &&
        LoadFromString(pData, nLength))
        return TRUE;
    LoadNamesFromListResource(lpszName, hInstance);
    return HasImages();
}

void CZUVISVGImageList::LoadNamesFromListResource(LPCTSTR lpszName, HINSTANCE hInstance)
{
    const BYTE* pData = nullptr;
    UINT nLength = 0;
    if (!CZUVISVGDocumentReader::FindResourceBytes(lpszName, L"SVGLIST", hInstance, pData, nLength))
        return;
    const std::string text(reinterpret_cast<const char*>(pData), nLength);
    size_t at = 0;
    while (at < text.size())
    {
        while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ')
            at++;
        const size_t start = at;
        while (at < text.size() && static_cast<unsigned char>(text[at]) > ' ')
            at++;
        if (at > start)
            AddFromResource(CString(CStringA(text.substr(start, at - start).c_str())), hInstance);
    }
}

BOOL CZUVISVGImageList::AddFromResource(LPCTSTR lpszName, HINSTANCE hInstance)
{
    auto pImage = std::make_unique<CZUVISVGImage>();
    const CString name(lpszName);
    const BOOL bLoaded = IsResourceNumber(name) ? pImage->LoadFromResourceID(UINT(_wtoi(name)), hInstance)
                                                : pImage->LoadFromResource(name, hInstance);
    // Null entries keep the positions of the names.
    Add(bLoaded ? pImage.release() : nullptr);
    return bLoaded;
}

BOOL CZUVISVGImageList::LoadFromFile(LPCTSTR lpszPath)
{
    RemoveAll();
    std::vector<BYTE> data;
    DWORD error = 0;
    return CZUVISVGDocumentReader::ReadFileBytes(lpszPath, data, error) == CZUVISVGDocumentReader::kFileRead &&
           LoadFromString(data.data(), UINT(data.size()));
}

BOOL CZUVISVGImageList::LoadFromString(const BYTE* pData, UINT nLength)
{
    m_arMessages.RemoveAll();
    try
    {
        return ReadSheet(pData, nLength);
    }
    catch (const std::bad_alloc&)
    {
    }
    catch (CMemoryException* pException)
    {
        pException->Delete();
    }
    // The images read so far were dropped with the reading; the list itself is as it was.
    m_arMessages.Add(L"CZUVISVGImageList: sheet refused: not enough memory");
    return FALSE;
}

BOOL CZUVISVGImageList::ReadSheet(const BYTE* pData, UINT nLength)
{
    CZUVIXmlDocument document;
    CZUVIXmlElement root;
    if (!CZUVISVGDocumentReader::Open(pData, nLength, document, root, m_arMessages))
        return FALSE;
    // The sheet's documents share one budget, as the parts of one document would.
    ZUVISVGLimits limits;
    std::vector<std::unique_ptr<CZUVISVGImage>> images;
    int nImages = 0;
    CZUVIXmlNodeList children;
    CZUVIXmlElement child;
    if (root.GetChildNodes(children))
    {
        while (children.GetNextItem(child) && nImages < kMaxSheetImages)
        {
            DOMNodeType type = NODE_INVALID;
            CString name;
            if (!child.GetNodeType(type) || type != NODE_ELEMENT || !GetSVGElementName(child, name) || name != L"svg")
                continue;
            nImages++;
            if (auto pImage = ReadImage(child, limits))
                images.push_back(std::move(pImage));
        }
    }
    if (images.empty())
    {
        auto pImage = ReadImage(root, limits);
        if (pImage == nullptr)
            return FALSE;
        images.push_back(std::move(pImage));
    }
    AddByPosition(images);
    return HasImages();
}

std::unique_ptr<CZUVISVGImage> CZUVISVGImageList::ReadImage(CZUVIXmlElement& element, ZUVISVGLimits& limits)
{
    auto pImage = std::make_unique<CZUVISVGImage>();
    if (pImage->ReadDocument(element, &limits))
        return pImage;
    const CStringArray& messages = pImage->GetMessages();
    for (INT_PTR i = 0; i < messages.GetSize(); i++)
    {
        // Dropping only this image would move every later one to another index.
        if (messages[i] == CZUVISVGDocumentReader::kNoMemoryRefusal)
            throw std::bad_alloc();
    }
    m_arMessages.Append(messages);
    return nullptr;
}

void CZUVISVGImageList::AddByPosition(std::vector<std::unique_ptr<CZUVISVGImage>>& images)
{
    // Rows by y, then by x; equal places keep the order in which the images were read.
    const auto isBefore = [](const CZUVISVGImage& a, const CZUVISVGImage& b)
    {
        const CZUVIPoint& p = a.GetDocument().m_ptPosition;
        const CZUVIPoint& q = b.GetDocument().m_ptPosition;
        return p.y < q.y || (p.y == q.y && p.x < q.x);
    };
    std::stable_sort(images.begin(), images.end(), [&](const auto& a, const auto& b) { return isBefore(*a, *b); });
    // Each image goes before the first image of the list placed after it; the images being in
    // order, that place only moves on, so one walk of the list merges them all.
    std::vector<CZUVISVGImage*> merged;
    merged.reserve(size_t(GetSize()) + images.size());
    size_t next = 0;
    for (INT_PTR i = 0; i < GetSize(); i++)
    {
        CZUVISVGImage* pListed = GetAt(i);
        while (pListed != nullptr && next < images.size() && isBefore(*images[next], *pListed))
            merged.push_back(images[next++].get());
        merged.push_back(pListed);
    }
    for (; next < images.size(); next++)
        merged.push_back(images[next].get());
    // The one allocation of the list comes before it takes the images, so that a list that
    // cannot grow is left as it was.
    SetSize(INT_PTR(merged.size()));
    for (size_t i = 0; i < merged.size(); i++)
        SetAt(INT_PTR(i), merged[i]);
    for (auto& pImage : images)
        pImage.release();
    for (INT_PTR i = 0; i < GetSize(); i++)
    {
        if (GetAt(i) != nullptr)
            GetAt(i)->GetDocument().m_ptPosition = CZUVIPoint();
    }
}

HBITMAP CZUVISVGImageList::ExportToBitmap(double scale, COLORREF background, double scaleY)
{
    if (GetSize() == 0 || scale <= 0.)
        return nullptr;
    const double verticalScale = scaleY > 0. ? scaleY : scale;
    double width = 0.;
    double height = 0.;
    for (INT_PTR i = 0; i < GetSize(); i++)
    {
        if (GetAt(i) == nullptr)
            return nullptr;
        width += GetAt(i)->GetWidth() * scale;
        height = std::max(height, GetAt(i)->GetHeight() * verticalScale);
    }
    if (!(width < double(CZUVISVGImage::kMaxRenderPixels)) || !(height < double(CZUVISVGImage::kMaxRenderPixels)))
        return nullptr;
    const SIZE size{int(std::lround(width)), int(std::lround(height))};
    if (!CZUVISVGImage::IsRenderSizeAllowed(size))
        return nullptr;
    void* pBits = nullptr;
    const HBITMAP strip = background == COLORREF(-1) ? CZUVIDrawManager::CreateBitmap32(size, &pBits)
                                                     : CZUVIDrawManager::CreateBitmap24(size, &pBits);
    if (strip == nullptr)
        return nullptr;
    CDC target;
    CDC source;
    if (!target.CreateCompatibleDC(nullptr) || !source.CreateCompatibleDC(nullptr))
    {
        ::DeleteObject(strip);
        return nullptr;
    }
    CZUVIObjectSelector stripSelected(target, strip);
    // A cell whose image is cut before its render still shows the background.
    if (background != COLORREF(-1))
        target.FillSolidRect(0, 0, size.cx, size.cy, background);
    // Each with a render's work of its own, a sheet of heavy images would draw for minutes.
    CZUVISVGSheetWork drawWork;
    for (INT_PTR i = 0; i < GetSize(); i++)
    {
        CZUVISVGImage& image = *GetAt(i);
        drawWork.Keep(image.GetSheetImageWork(
            SIZE{int(std::ceil(image.GetWidth() * scale)), int(std::ceil(image.GetHeight() * verticalScale))}));
    }
    int x = 0;
    for (INT_PTR i = 0; i < GetSize(); i++)
    {
        CZUVISVGImage& image = *GetAt(i);
        const int cellWidth = int(std::lround(image.GetWidth() * scale));
        const HBITMAP cell =
            drawWork.Render(image, [&] { return image.ExportToBitmap(scale, background, scaleY, FALSE); });
        if (cell != nullptr)
        {
            BITMAP description{};
            ::GetObjectW(cell, sizeof(description), &description);
            {
                CZUVIObjectSelector cellSelected(source, cell);
                target.BitBlt(x, 0, description.bmWidth, description.bmHeight, &source, 0, 0, SRCCOPY);
            }
            ::DeleteObject(cell);
        }
        x += cellWidth;
    }
    return strip;
}

// --- a sheet's draw work ------------------------------------------------------------------------

namespace
{
constexpr double kSharedSheetWork = 2. * ZUVISVGLimits::kMaxDrawWork;
// The 200 clipped 80 px icons of an ordinary sheet keep some two renders' work of GDI+.
constexpr double kMaxKeptSheetWork = 4. * kSharedSheetWork;
}  // namespace

CZUVISVGSheetWork::CZUVISVGSheetWork() : m_workLeft(kSharedSheetWork) {}

void CZUVISVGSheetWork::Keep(const ZUVISVGSheetImageWork& work)
{
    const double kept = std::clamp(kMaxKeptSheetWork - m_keptTotal, 0., std::max(work.plain, 0.));
    m_kept.push_back(ZUVISVGSheetImageWork{work.least, kept});
    m_keptTotal += kept;
    m_keptLeft += kept;
    m_workLeft += kept;
}

HBITMAP CZUVISVGSheetWork::Render(CZUVISVGImage& image, const std::function<HBITMAP()>& render)
{
    double leastWork = 0.;
    if (m_nNext < m_kept.size())
    {
        leastWork = m_kept[m_nNext].least;
        m_keptLeft -= m_kept[m_nNext++].plain;
    }
    double imageWork = std::max(0., m_workLeft - m_keptLeft);
    // A render that cannot pay its least would be cut at once, after its surfaces, manager and
    // passes: with thousands of images those alone take seconds.
    if (imageWork < leastWork)
    {
        image.ReportDrawWorkSpent();
        return nullptr;
    }
    HBITMAP bitmap = nullptr;
    {
        const CZUVISVGDrawWorkScope sharing(image.GetDocument(), imageWork);
        bitmap = render();
    }
    m_workLeft = imageWork + m_keptLeft;
    return bitmap;
}
