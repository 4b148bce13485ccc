// Draws every SVG document of a folder through each graphics back-end the factory gives without
// falling back, at the document's own size over white, into binary PPM files "NAME.KIND.ppm" of an
// output folder, where check_svg_corpus.py compares them with a reference renderer's pictures.
// Usage: SvgCorpusRender DOCUMENTS OUTPUT
#include "uilib/graphics/managers/ZUVIGraphicsManager.h"
#include "uilib/graphics/managers/ZUVIGraphicsManagerGDI.h"
#include "uilib/graphics/svg/ZUVISVGImage.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
const struct
{
    int kind;
    const wchar_t* name;
} kBackEnds[] = {
    {CZUVIGraphicsManager::kGDI, L"gdi"},
    {CZUVIGraphicsManager::kGdiPlus, L"gdiplus"},
    {CZUVIGraphicsManager::kD2D, L"d2d"},
};

std::vector<std::wstring> ListDocuments(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\*.svg").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.emplace_back(found.cFileName);
    while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// The bitmap's pixels as PPM; the bitmap is deleted.
bool WritePpm(HBITMAP bitmap, const std::wstring& path)
{
    BITMAP description{};
    if (::GetObjectW(bitmap, sizeof(description), &description) == 0)
        return false;
    const int width = description.bmWidth;
    const int height = description.bmHeight;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    std::vector<DWORD> pixels(size_t(width) * size_t(height));
    const HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(bitmap);
    std::string data = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    for (DWORD pixel : pixels)
    {
        data += char((pixel >> 16) & 0xFF);
        data += char((pixel >> 8) & 0xFF);
        data += char(pixel & 0xFF);
    }
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr)
        return false;
    const bool written = fwrite(data.data(), 1, data.size(), file) == data.size();
    fclose(file);
    return written;
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
    {
        fwprintf(stderr, L"usage: SvgCorpusRender DOCUMENTS OUTPUT\n");
        return 2;
    }
    const std::wstring documents = argv[1];
    const std::wstring output = argv[2];
    ::CoInitialize(nullptr);
    // As the graphics tests draw: GDI blends translucent and multi-stop fills only with this on.
    CZUVIGraphicsManagerGDI::EnableTransparency(TRUE);
    const std::vector<std::wstring> names = ListDocuments(documents);
    for (const auto& backEnd : kBackEnds)
    {
        std::unique_ptr<CZUVIGraphicsManager> manager(CZUVIGraphicsManager::CreateInstance(backEnd.kind, FALSE));
        if (manager == nullptr || !manager->IsValid())
        {
            wprintf(L"%ls: not available\n", backEnd.name);
            continue;
        }
        int rendered = 0;
        for (const std::wstring& name : names)
        {
            CZUVISVGImage image;
            image.SetGraphicsManager(manager.get());
            if (!image.LoadFromFile((documents + L"\\" + name).c_str()))
                continue;
            const HBITMAP bitmap = image.ExportToBitmap(1., RGB(255, 255, 255));
            const std::wstring stem = name.substr(0, name.size() - 4);
            rendered += bitmap != nullptr && WritePpm(bitmap, output + L"\\" + stem + L"." + backEnd.name + L".ppm");
        }
        wprintf(L"%ls: %d of %d documents drawn\n", backEnd.name, rendered, int(names.size()));
    }
    ::CoUninitialize();
    return 0;
}
