#pragma once
// The display text of one accelerator entry, such as Ctrl+Shift+F5.

#include "platform/mfc/Mfc.h"

class CZUVIKeyHelper : public CObject
{
    DECLARE_DYNAMIC(CZUVIKeyHelper)

public:
    // Names a virtual key instead of the keyboard layout; none is installed by default.
    using KeyNameHook = CString (*)(UINT nVirtualKey);

    explicit CZUVIKeyHelper(const ACCEL* pAccel = nullptr) : m_pAccel(pAccel) {}

    void SetAccelerator(const ACCEL* pAccel) { m_pAccel = pAccel; }
    // Modifiers in the order Ctrl, Shift, Alt, each followed by "+", then the key; empty without an entry.
    void Format(CString& str) const;

    static CString GetKeyName(UINT nVirtualKey);
    static void SetKeyNameHook(KeyNameHook hook) { s_keyNameHook = hook; }

protected:
    const ACCEL* m_pAccel;

    static KeyNameHook s_keyNameHook;
};
