#include "uilib/graphics/svg/ZUVISVGRenderDC.h"

namespace
{
// A thread's kept context, and whether a render holds it.
class KeptRenderDC
{
public:
    KeptRenderDC() = default;
    KeptRenderDC(const KeptRenderDC&) = delete;
    KeptRenderDC& operator=(const KeptRenderDC&) = delete;
    ~KeptRenderDC() { Drop(); }

    // Null while a render holds it or when it cannot be made.
    HDC Take()
    {
        if (m_bTaken)
            return nullptr;
        if (m_dc == nullptr)
            m_dc = ::CreateCompatibleDC(nullptr);
        m_bTaken = m_dc != nullptr;
        return m_dc;
    }
    // A context whose state could not be put back is made anew for the next render.
    void Give(BOOL bRestored)
    {
        m_bTaken = false;
        if (!bRestored)
            Drop();
    }

private:
    void Drop()
    {
        if (m_dc != nullptr)
            ::DeleteDC(m_dc);
        m_dc = nullptr;
    }

    HDC m_dc = nullptr;
    bool m_bTaken = false;
};

thread_local KeptRenderDC t_keptRenderDC;
}  // namespace

CZUVISVGRenderDC::CZUVISVGRenderDC()
{
    if (const HDC kept = t_keptRenderDC.Take(); kept != nullptr)
    {
        m_nSavedState = ::SaveDC(kept);
        if (m_nSavedState != 0)
        {
            m_dc.Attach(kept);
            return;
        }
        t_keptRenderDC.Give(FALSE);
    }
    m_dc.CreateCompatibleDC(nullptr);
}

CZUVISVGRenderDC::~CZUVISVGRenderDC()
{
    if (m_nSavedState == 0)
        return;
    const HDC kept = m_dc.Detach();
    t_keptRenderDC.Give(::RestoreDC(kept, m_nSavedState));
}
