/*
 * Merges the workspace's pinned paths and the application's recent files into one numbered list
 * and stacks the entries as rows under a caption. FillList creates the rows, and OnAfterChangeRect
 * calls it when the list is still empty, then places each row. An entry keeps its full path as its
 * tooltip, which is what IsListed compares to keep a pinned file from appearing a second time.
 * FormatEntryText puts an ampersand before the access key, and OnMenuKey later looks for that
 * ampersand to find the entry a key belongs to.
 */
#include "uilib/ribbon/backstage/ZUVIRibbonRecentFilesList.h"

#include "resources/uilib/uilib_res.h"
#include "uilib/core/globals/ZUVIGlobalData.h"
#include "uilib/core/globals/ZUVIGlobalUtils.h"
#include "uilib/core/application/ZUVIRecentFiles.h"
#include "uilib/core/application/ZUVIWorkspace.h"
#include "uilib/drawing/painting/ZUVIGdiSelectors.h"
#include "uilib/drawing/theme/ZUVIVisualManager.h"
#include "uilib/ribbon/bar/ZUVIRibbonBar.h"
#include "uilib/ribbon/panels/ZUVIRibbonPanelMenuBar.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CZUVIRibbonRecentFilesList, CZUVIRibbonButtonsGroup)
IMPLEMENT_DYNCREATE(CZUVIRecentFileLabel, CZUVIRibbonLabel)

namespace ribbon_recent_files_list
{
constexpr int kDefaultListWidth = 300;
constexpr UINT kFirstRecentFileCommand = 0xE110;

// Only the name and extension are requested; the null buffers with size 0 skip drive and folder.
// "C:\docs\plan.txt" gives "plan.txt".
CString FileNameOf(LPCTSTR lpszPath)
{
    wchar_t name[_MAX_FNAME]{};
    wchar_t ext[_MAX_EXT]{};
    _wsplitpath_s(lpszPath, nullptr, 0, nullptr, 0, name, _MAX_FNAME, ext, _MAX_EXT);
    return CString(name) + ext;
}

CString CurrentDirectory()
{
    // The buffer is zeroed and one character longer than the size passed on, so the text is
    // terminated even when the call fails and writes nothing.
    wchar_t dir[MAX_PATH + 1]{};
    ::GetCurrentDirectoryW(MAX_PATH, dir);
    return CString(dir) + L"\\";
}
}  // namespace ribbon_recent_files_list

using namespace ribbon_recent_files_list;

// --- the list ---------------------------------------------------------------------------------------

CZUVIRibbonRecentFilesList::CZUVIRibbonRecentFilesList(LPCTSTR lpszLabel, BOOL bShowPins) : m_bShowPins(bShowPins)
{
    // A null label becomes an empty caption text.
    SetText(lpszLabel != nullptr ? lpszLabel : L"");
}

// Index 0 with "C:\docs\plan.txt" gives "&1 plan.txt". The tenth entry reads as 10 on the screen
// but has only the 0 as its key, because an access key is a single character.
CString CZUVIRibbonRecentFilesList::FormatEntryText(int nIndex, LPCTSTR lpszPath)
{
    const CString name = FileNameOf(lpszPath);
    CString text;
    if (nIndex < 9)
        text.Format(L"&%d %s", nIndex + 1, name.GetString());
    else if (nIndex == 9)
        text.Format(L"1&0 %s", name.GetString());
    else
        text = name;
    return text;
}

// The comparison ignores case, so "C:\A.TXT" and "c:\a.txt" count as the same file. It covers the
// buttons added so far, pinned entries as well as recent ones.
BOOL CZUVIRibbonRecentFilesList::IsListed(const CString& path) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetButton(i)->GetToolTip().CompareNoCase(path) == 0)
            return TRUE;
    return FALSE;
}

void CZUVIRibbonRecentFilesList::FillList()
{
    RemoveAll();
    // The caption is added even when there are no files, so a filled list is not empty and
    // OnAfterChangeRect does not fill it again at each layout.
    AddButton(new CZUVIRecentFileLabel(GetText()));
    // One counter runs through both loops and advances only for entries that are added. With two
    // pinned files and three recent ones, one of them pinned, the recent files left over are
    // numbered 3 and 4.
    int nEntry = 0;
    const CString currentDir = CurrentDirectory();
    CZUVIWorkspace* pWorkspace = ZUVIGetWorkspace();
    if (pWorkspace != nullptr && m_bShowPins)
    {
        const CStringArray& pinned = pWorkspace->GetPinnedPaths(TRUE);
        for (int i = 0; i < pinned.GetSize(); ++i)
        {
            auto* pEntry = new CZUVIRecentFileButton;
            pEntry->SetText(FormatEntryText(nEntry++, pinned[i]));
            // The pinned entries share one command, so the path in the tooltip is what tells them
            // apart.
            pEntry->SetID(CZUVIRecentFileButton::PinnedCommand);
            pEntry->SetToolTipText(pinned[i]);
            pEntry->SetShowPin(TRUE);
            pEntry->SetPinned(TRUE);
            AddButton(pEntry);
        }
    }
    const int nRecent = ZUVIGetRecentFileCount();
    for (int i = 0; i < nRecent; ++i)
    {
        CString displayName;
        if (!ZUVIGetRecentFileDisplayName(displayName, i, currentDir, currentDir.GetLength(), TRUE))
            continue;
        const CString path = ZUVIGetRecentFileName(i);
        if (IsListed(path))
            continue;
        auto* pEntry = new CZUVIRecentFileButton;
        pEntry->SetText(FormatEntryText(nEntry++, displayName));
        // The command follows the index in the recent files, not the number shown. The file at
        // index 4 gets 0xE114 even when skipped files make it the third entry.
        pEntry->SetID(kFirstRecentFileCommand + UINT(i));
        pEntry->SetToolTipText(path);
        pEntry->SetShowPin(m_bShowPins);
        AddButton(pEntry);
    }
}

CSize CZUVIRibbonRecentFilesList::GetRegularSize(CDC* pDC)
{
    // At a scale of 1.5 the width becomes 450; the conversion to int cuts off fractions.
    int nWidth = kDefaultListWidth;
    if (ZUVIGlobalData.dpiScalingEnabled && ZUVIGlobalData.dpiScale != 1.0)
        nWidth = int(nWidth * ZUVIGlobalData.dpiScale);
    // The 4 pixels are a margin of 2 above and 2 below the rows; OnAfterChangeRect starts its
    // first row 2 pixels down. Before the list is filled, this margin is the whole height.
    int nHeight = 4;
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pItem = GetButton(i);
        pItem->OnCalcTextSize(pDC);
        nHeight += pItem->GetSize(pDC).cy;
    }
    return CSize(nWidth, nHeight);
}

void CZUVIRibbonRecentFilesList::OnAfterChangeRect(CDC* pDC)
{
    // Filling happens only while the list is empty, so later changes to the pins or the recent
    // files show up only after another FillList.
    if (GetCount() == 0)
        FillList();
    const CRect rect = GetRect();
    // In a list from 0 to 300 the first row starts at y 2 and runs from x 1 to 299; if it is 20
    // high, the next starts at 22. The text is measured before the size is asked for.
    int y = rect.top + 2;
    for (int i = 0; i < GetCount(); ++i)
    {
        CZUVIBaseRibbonElement* pItem = GetButton(i);
        pItem->SetParentMenu(GetParentMenuBar());
        pItem->OnCalcTextSize(pDC);
        const int nHeight = pItem->GetSize(pDC).cy;
        pItem->SetRect(CRect(rect.left + 1, y, rect.right - 1, y + nHeight));
        pItem->OnAfterChangeRect(pDC);
        y += nHeight;
    }
}

void CZUVIRibbonRecentFilesList::CopyFrom(const CZUVIBaseRibbonElement& src)
{
    CZUVIRibbonButtonsGroup::CopyFrom(src);
    // The cast removes const only because the run-time check takes a non-const pointer; the source
    // is just read. A source of another type leaves the pin setting as it is.
    if (const auto* pSource = DYNAMIC_DOWNCAST(CZUVIRibbonRecentFilesList, const_cast<CZUVIBaseRibbonElement*>(&src)))
        m_bShowPins = pSource->m_bShowPins;
}

void CZUVIRibbonRecentFilesList::OnDraw(CDC* pDC)
{
    if (GetRect().IsRectEmpty())
        return;
    for (int i = 0; i < GetCount(); ++i)
        GetButton(i)->OnDraw(pDC);
}

// The key must arrive in upper case, because only the character of the entry is converted here.
// The first enabled button that matches is clicked; for "&3 plan.txt" the key is 3.
BOOL CZUVIRibbonRecentFilesList::OnMenuKey(UINT nUpperChar)
{
    for (int i = 0; i < GetCount(); ++i)
    {
        auto* pButton = DYNAMIC_DOWNCAST(CZUVIRibbonButton, GetButton(i));
        if (pButton == nullptr)
            continue;
        const CString& text = pButton->GetText();
        const int nAmp = text.Find(L'&');
        // An ampersand at the very end has no character after it, so the length is checked before
        // that character is read.
        if (nAmp < 0 || nAmp + 1 >= text.GetLength() || pButton->IsDisabled())
            continue;
        if (UINT(::towupper(text[nAmp + 1])) == nUpperChar)
        {
            pButton->OnClick(pButton->GetRect().TopLeft());
            return TRUE;
        }
    }
    return FALSE;
}

// --- the caption ------------------------------------------------------------------------------------

CZUVIRecentFileLabel::CZUVIRecentFileLabel(LPCTSTR lpszText)
{
    SetText(lpszText);
}

CSize CZUVIRecentFileLabel::GetRegularSize(CDC* pDC)
{
    // The height comes from the library's text height rather than the label's own: a text height
    // of 16 gives a row of 23.
    return CSize(CZUVIRibbonLabel::GetRegularSize(pDC).cx, ZUVIGlobalData.textHeight + 7);
}

void CZUVIRecentFileLabel::OnDraw(CDC* pDC)
{
    CRect rect = GetRect();
    if (rect.IsRectEmpty())
        return;
    CRect rectText = rect;
    rectText.DeflateRect(8, 0);
    {
        // The inner block ends the bold font's selection before the separator is drawn.
        CZUVIObjectSelector font(*pDC, ZUVIGlobalData.boldFont.GetSafeHandle());
        DrawMenuItemText(pDC, GetText(), rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (CZUVIRibbonPanelMenuBar* pMenuBar = GetParentMenuBar())
    {
        CRect rectSeparator = rect;
        // The separator takes the lowest 2 pixels of the row and is drawn only inside a menu,
        // since the theme needs the menu bar for it.
        rectSeparator.top = rect.bottom - 2;
        CZUVIVisualManager::GetCurrentManager()->OnDrawSeparator(pDC, pMenuBar, rectSeparator, TRUE);
    }
}
