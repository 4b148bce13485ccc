#pragma once
// 288 small clock faces, one for every five minutes of the day, which the week and month views
// draw in place of time texts when asked to. The faces are drawn here as 32-bit images with
// alpha: light faces with dark hands before noon, dark faces with light hands from noon.

#include "platform/mfc/Mfc.h"

class CZUVIPlannerClockIcons : public CObject
{
    DECLARE_DYNCREATE(CZUVIPlannerClockIcons)

public:
    static constexpr int kFaceCount = 24 * 12;
    // A face's side at 100 % scale.
    static constexpr int kFaceSide = 15;

    CZUVIPlannerClockIcons() = default;

    // Draws the face of nHour:nMinute; nothing for an hour outside 0..23 or a minute outside
    // 0..59.
    virtual void DrawIcon(CDC* pDC, const CPoint& pt, int nHour, int nMinute);
    virtual void DrawIcon(CDC* pDC, const CPoint& pt, const COleDateTime& time);
    virtual CSize GetIconSize();
    // Builds the faces once; TRUE when they exist.
    virtual BOOL Initialize();

    // Only before the faces are built: whether they follow the screen's DPI scale.
    void SetAutoScale(BOOL bAutoScale) { m_bAutoScale = bAutoScale; }
    BOOL IsAutoScale() const { return m_bAutoScale; }

protected:
    CImageList m_ImageList;
    CSize m_sizeIcon;
    BOOL m_bInitialized = FALSE;
    BOOL m_bAutoScale = TRUE;
};
