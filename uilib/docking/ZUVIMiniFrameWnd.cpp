#include "uilib/docking/ZUVIMiniFrameWnd.h"

IMPLEMENT_SERIAL(CZUVIMiniFrameWnd, CWnd, VERSIONABLE_SCHEMA | 2)

CWnd* CZUVIMiniFrameWnd::GetBar() const
{
    return m_hBar != nullptr ? CWnd::FromHandlePermanent(m_hBar) : nullptr;
}
