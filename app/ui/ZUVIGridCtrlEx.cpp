/*
 * Sets up the grid's look when its window is created, then steps in ahead of the base on Ctrl+C
 * and Delete. Copying goes through CanCopySelection, while Delete goes to the OnDeleteKey hook,
 * which does nothing unless a derived grid overrides it.
 */
#include "app/ui/ZUVIGridCtrlEx.h"

#include "uilib/controls/dialogs/ZUVIMessageBox.h"

namespace
{
constexpr int kFontPointTenths = 90;
constexpr DWORD kHeaderFlags = CZUVIGridCtrl::kHeaderMoveColumns | CZUVIGridCtrl::kHeaderSelectColumn;
constexpr int kGridRowHeaderWidth = 50;
// Rows past the first one of the range that a copy may take.
constexpr int kMaxCopiedRowSpan = 100;

CString IconTitleFaceName()
{
    LOGFONTW font{};
    ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
    return font.lfFaceName[0] == L'\0' ? CString(L"Arial") : CString(font.lfFaceName);
}
}  // namespace

BEGIN_MESSAGE_MAP(CZUVIGridCtrlEx, CZUVIGridCtrl)
ON_WM_CREATE()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CZUVIGridCtrlEx::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CZUVIGridCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The font is a member because the window uses its handle without owning it.
    m_font.CreatePointFont(kFontPointTenths, IconTitleFaceName());
    SetFont(&m_font, FALSE);
    SetEmptyListText(L" ");
    EnableHeader(TRUE, kHeaderFlags);
    EnableRowHeader(TRUE, kRowHeaderSelectRow, kGridRowHeaderWidth);
    EnableLineNumbers(TRUE);
    EnableAlternateRows(FALSE);
    SetVisualManagerColorTheme(TRUE, TRUE, TRUE, TRUE);
    return 0;
}

void CZUVIGridCtrlEx::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == 'C' && ::GetKeyState(VK_CONTROL) < 0)
    {
        if (CanCopySelection())
            Copy();
    }
    else if (nChar == VK_DELETE)
    {
        OnDeleteKey();
    }
    // The base receives the key as well, even after a copy was refused.
    CZUVIGridCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CZUVIGridCtrlEx::OnHeaderCheckBoxClick(int nColumn)
{
    CZUVIGridCtrl::OnHeaderCheckBoxClick(nColumn);
    // Read after the base has handled the click, then written to the rows one by one.
    const int state = GetColumnsInfo().GetHeaderCheckState() ? 1 : 0;
    for (int row = 0; row < GetRowCount(); ++row)
        GetRow(row)->SetCheck(state);
}

BOOL CZUVIGridCtrlEx::CanCopySelection()
{
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    CZUVIGridRange range;
    // Having nothing selected is refused here too, with the same request to select.
    if (GetSelectionCount() == 0 || !GetSelection(0, range))
    {
        ZUVIMessageBox(L"Content of the grid is too large, please make selection and repeat command.", MB_OK);
        return FALSE;
    }
    // The difference is one less than the row count: rows 0 to 100 pass as 101 rows, 0 to 101 are
    // refused.
    if (range.m_nBottom - range.m_nTop > kMaxCopiedRowSpan)
    {
        ZUVIMessageBox(L"Selection is too large, please make smaller selection and repeat command.", MB_OK);
        return FALSE;
    }
    return TRUE;
}
