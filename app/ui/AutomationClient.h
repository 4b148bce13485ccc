// Late-bound automation: an owned IDispatch pointer whose members are called by dispatch id,
// with the arguments in the order a script would write them.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <initializer_list>

// An owned VARIANT, cleared when it goes.
class CVariantValue
{
public:
    CVariantValue() { ::VariantInit(&m_value); }
    ~CVariantValue() { ::VariantClear(&m_value); }
    CVariantValue(const CVariantValue&) = delete;
    CVariantValue& operator=(const CVariantValue&) = delete;

    VARIANT* operator&() { return &m_value; }
    const VARIANT& Get() const { return m_value; }

private:
    VARIANT m_value;
};

class CDispatchObject
{
public:
    CDispatchObject() = default;
    explicit CDispatchObject(IDispatch* dispatch) : m_dispatch(dispatch) {}
    ~CDispatchObject() { Release(); }
    CDispatchObject(CDispatchObject&& other) noexcept : m_dispatch(other.m_dispatch) { other.m_dispatch = nullptr; }
    CDispatchObject& operator=(CDispatchObject&& other) noexcept;

    // Null when the program is not registered or cannot start.
    static CDispatchObject Create(const wchar_t* progId);
    explicit operator bool() const { return m_dispatch != nullptr; }
    void Release();

    HRESULT Call(DISPID member, WORD kind, std::initializer_list<VARIANT> arguments, VARIANT* result = nullptr) const;
    // A property or method whose result is an object: null when the call fails or yields none.
    CDispatchObject GetObject(DISPID member, WORD kind, std::initializer_list<VARIANT> arguments = {}) const;
    HRESULT PutProperty(DISPID member, VARIANT value) const;
    // By name, for members that not every server knows.
    HRESULT PutPropertyByName(const wchar_t* name, VARIANT value) const;

private:
    IDispatch* m_dispatch = nullptr;
};

// Argument values.
VARIANT OmittedArgument();
VARIANT ShortArgument(short value);
VARIANT BoolArgument(bool value);
// Refers to a caller's VARIANT, for servers that take their arguments by reference.
VARIANT ByReference(VARIANT& value);
