// Reads and writes visual descriptions of 1,000, 10,000 and 100,000 hosted-edit elements, each
// with a name, a rectangle, a font, colours and a text, and prints the times beside the targets:
// 10,000 elements each way under 1 s, 100,000 under 12 times that.
//
// VisualBench [--elements N]...   (default: 1000 10000 100000)
#include "uilib/visual/model/ZUVIVisualInfo.h"
#include "uilib/visual/model/ZUVIVisualInfoControls.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <vector>

namespace
{
double MillisecondsOf(const std::function<void()>& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Fill(CZUVIVisualInfo& info, int count)
{
    for (int i = 0; i < count; ++i)
    {
        auto* pElement = new CZUVIVisualInfoControls::XElementControlEdit();
        pElement->m_ID.m_Name.Format(L"Field %d", i);
        pElement->m_ID.m_Value = UINT(i + 1);
        pElement->m_Rect = CRect(i % 100 * 10, i / 100 * 20, i % 100 * 10 + 90, i / 100 * 20 + 18);
        pElement->m_TextFormat = CZUVITextFormat(L"Segoe UI", 12.f);
        pElement->m_Colors.clrBackground = RGB(i % 256, 20, 30);
        pElement->m_strText.Format(L"value <%d> & more", i);
        info.m_Container.m_arElements.Add(pElement);
    }
}
}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<int> counts;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::wcscmp(argv[i], L"--elements") == 0)
            counts.push_back(_wtoi(argv[i + 1]));
    }
    if (counts.empty())
        counts = {1000, 10000, 100000};
    std::printf("%10s %12s %12s %14s\n", "elements", "save ms", "load ms", "target ms");
    for (int count : counts)
    {
        CZUVIVisualInfo source;
        Fill(source, count);
        CString text;
        const double saveMs = MillisecondsOf([&] { source.ToTag(text); });
        CZUVIVisualInfo loaded;
        const double loadMs = MillisecondsOf([&] { loaded.FromTag(text); });
        if (loaded.m_Container.m_arElements.GetSize() != count)
            std::printf("read %d of %d elements\n", int(loaded.m_Container.m_arElements.GetSize()), count);
        const double target = count <= 10000 ? 1000. : 12000.;
        std::printf("%10d %12.1f %12.1f %14.0f\n", count, saveMs, loadMs, target);
    }
    return 0;
}
