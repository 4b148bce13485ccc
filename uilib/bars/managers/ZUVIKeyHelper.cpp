#include "uilib/bars/managers/ZUVIKeyHelper.h"

#include <cwctype>

IMPLEMENT_DYNAMIC(CZUVIKeyHelper, CObject)

CZUVIKeyHelper::KeyNameHook CZUVIKeyHelper::s_keyNameHook = nullptr;

namespace
{
constexpr BYTE kKeyHelperEscape = 27;

// Page Up to Help and the keypad's divide share scan codes with other keys; only the extended bit
// makes the layout name the right one.
bool KeyHelperIsExtendedKey(UINT nVirtualKey)
{
    return (nVirtualKey >= VK_PRIOR && nVirtualKey <= VK_HELP) || nVirtualKey == VK_DIVIDE;
}

// Layouts name keys in capitals ("CTRL", "PAGE UP"); the menus show "Ctrl" and "Page up".
CString KeyHelperCapitalizeFirst(CString name)
{
    name.MakeLower();
    for (int i = 0; i < name.GetLength(); ++i)
    {
        if (std::iswlower(name[i]))
        {
            name.SetAt(i, wchar_t(std::towupper(name[i])));
            break;
        }
    }
    return name;
}
}  // namespace

CString CZUVIKeyHelper::GetKeyName(UINT nVirtualKey)
{
    if (s_keyNameHook != nullptr)
        return s_keyNameHook(nVirtualKey);
    if (nVirtualKey == VK_PAUSE)
        return L"Pause";
    LONG lParam = LONG(::MapVirtualKeyW(nVirtualKey, MAPVK_VK_TO_VSC) << 16) | 1;
    if (KeyHelperIsExtendedKey(nVirtualKey))
        lParam |= 1L << 24;
    wchar_t name[51] = {};
    ::GetKeyNameTextW(lParam, name, 50);
    return KeyHelperCapitalizeFirst(name);
}

void CZUVIKeyHelper::Format(CString& str) const
{
    str.Empty();
    if (m_pAccel == nullptr)
        return;
    const struct
    {
        BYTE flag;
        UINT nVirtualKey;
    } modifiers[] = {{FCONTROL, VK_CONTROL}, {FSHIFT, VK_SHIFT}, {FALT, VK_MENU}};
    for (const auto& modifier : modifiers)
    {
        if (m_pAccel->fVirt & modifier.flag)
            str += GetKeyName(modifier.nVirtualKey) + L"+";
    }
    if (m_pAccel->fVirt & FVIRTKEY)
        str += GetKeyName(m_pAccel->key);
    else if (BYTE(m_pAccel->key) != kKeyHelperEscape)
        str += wchar_t(BYTE(m_pAccel->key));
}
