/*
 * Hosts a dialog inside an edit popup. Both public constructors wrap the opener in a back-pointer
 * and meet in the protected one, which creates the dialog object but no window. CreateContent
 * later makes the window from a patched copy of the template, returning null if the object, the
 * template or the creation fails.
 */
#include "uilib/controls/ZUVIDlgPopupMenu.h"

#include "uilib/controls/ZUVIClosePopupDialogImpl.h"
#include "uilib/controls/ZUVIDialog.h"

#include <vector>

IMPLEMENT_DYNAMIC(CZUVIDlgPopupMenu, CZUVIEditPopup)

namespace
{
constexpr DWORD kPopupDialogFrameStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME;

// The template's bytes with a child's style in place of its frame: DIALOGEX templates keep the style
// after their version, signature, help id and extended style.
std::vector<BYTE> DlgPopupChildTemplate(UINT nTemplateId)
{
    const HINSTANCE hModule = AfxFindResourceHandle(MAKEINTRESOURCE(nTemplateId), RT_DIALOG);
    HRSRC hResource = ::FindResourceW(hModule, MAKEINTRESOURCEW(nTemplateId), RT_DIALOG);
    HGLOBAL hData = hResource != nullptr ? ::LoadResource(hModule, hResource) : nullptr;
    const BYTE* pBytes = hData != nullptr ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    const DWORD nSize = hResource != nullptr ? ::SizeofResource(hModule, hResource) : 0;
    if (pBytes == nullptr || nSize < sizeof(DLGTEMPLATE))
        return {};
    // Works on a copy, because resource memory is read-only.
    std::vector<BYTE> bytes(pBytes, pBytes + nSize);
    // A second word of 0xFFFF marks the extended format, whose style follows 2 + 2 + 4 + 4 = 12
    // bytes; a plain template starts with it.
    const bool extended = reinterpret_cast<const WORD*>(bytes.data())[1] == 0xFFFF;
    const size_t offset = extended ? 12 : 0;
    if (bytes.size() < offset + sizeof(DWORD))
        return {};
    DWORD style;
    memcpy(&style, bytes.data() + offset, sizeof style);
    // WS_POPUP has to go, since it cannot be combined with WS_CHILD.
    style = (style & ~kPopupDialogFrameStyles) | WS_CHILD | WS_VISIBLE;
    memcpy(bytes.data() + offset, &style, sizeof style);
    return bytes;
}
}  // namespace

CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIEdit* pEdit, CRuntimeClass* pDialogClass, UINT nTemplateId)
    : CZUVIDlgPopupMenu(pEdit, std::make_unique<CZUVIParentEditPtr>(pEdit), pDialogClass, nTemplateId)
{
}

// The popup's own closing rules are an edit's only; the button hears of the close through the
// dialog's back-pointer.
CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIMenuButton* pButton, CRuntimeClass* pDialogClass, UINT nTemplateId)
    : CZUVIDlgPopupMenu(nullptr, std::make_unique<CZUVIParentMenuButtonPtr>(pButton), pDialogClass, nTemplateId)
{
}

CZUVIDlgPopupMenu::CZUVIDlgPopupMenu(CZUVIEdit* pEdit, std::unique_ptr<CZUVIClosePopupDialogImpl> pBackPointer,
                                     CRuntimeClass* pDialogClass, UINT nTemplateId)
    : CZUVIEditPopup(pEdit), m_nTemplateId(nTemplateId)
{
    // On this return the dialog stays null and the unique_ptr frees the back-pointer.
    if (pDialogClass == nullptr || !pDialogClass->IsDerivedFrom(RUNTIME_CLASS(CZUVIDialog)))
        return;
    m_pDialog.reset(static_cast<CZUVIDialog*>(pDialogClass->CreateObject()));
    // Ownership of the back-pointer passes to the dialog here.
    if (m_pDialog != nullptr)
        m_pDialog->SetParentPopup(pBackPointer.release());
}

// Defined here, where CZUVIDialog is a complete type, as the unique_ptr needs for deletion.
CZUVIDlgPopupMenu::~CZUVIDlgPopupMenu() = default;

CWnd* CZUVIDlgPopupMenu::CreateContent()
{
    if (m_pDialog == nullptr)
        return nullptr;
    const std::vector<BYTE> bytes = DlgPopupChildTemplate(m_nTemplateId);
    if (bytes.empty() || !m_pDialog->CreateIndirect(reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()), this))
        return nullptr;
    return m_pDialog.get();
}
