#pragma once
// The library's group box. So far the measuring and caption steps that the themes' group drawing
// calls back: the caption's text size, the size of its check box or radio button, and the caption.

#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcControls.h"

class CZUVIVisualManager;

class CZUVIGroup : public CButton
{
    DECLARE_DYNCREATE(CZUVIGroup)
public:
    enum CaptionKind
    {
        CaptionPlain,
        CaptionCheckBox,
        CaptionRadio
    };

    // The theme's check box or radio button size; nothing for a plain caption.
    virtual CSize GetCheckSize(CZUVIVisualManager* pTheme);
    // The caption's extent without its mnemonic marks.
    virtual CSize GetCaptionTextSize(CDC* pDC, const CString& text);
    // Remembers where the caption goes and draws its text after the check box's room; answers the
    // height of the text drawn.
    virtual int OnDrawCaption(CDC* pDC, CRect rect, CSize sizeCheck, int nGap);

    // Drawn in the current theme's look rather than the system's.
    BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
    void SetVisualManagerStyle(BOOL bThemed) { m_bVisualManagerStyle = bThemed; }
    BOOL IsOnGlass() const { return m_bOnGlass; }
    void SetOnGlass(BOOL bOnGlass) { m_bOnGlass = bOnGlass; }
    int GetCaptionKind() const { return m_nCaptionKind; }
    void SetCaptionKind(int nKind) { m_nCaptionKind = nKind; }
    CRect GetCaptionRect() const { return m_rectCaption; }

protected:
    BOOL m_bOnGlass = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
    int m_nCaptionKind = CaptionPlain;
    CRect m_rectCaption;
};
