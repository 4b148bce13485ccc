/*
 * Drives other programs through IDispatch. Create starts a server from its program id, GetObject
 * steps from one object to the next, and every Invoke goes through Call, property writes included.
 * COM must be initialised on the thread before Create. Each CDispatchObject owns one reference,
 * which moves with it and is given back by Release.
 */
#include "app/ui/AutomationClient.h"

#include <algorithm>
#include <vector>

CDispatchObject& CDispatchObject::operator=(CDispatchObject&& other) noexcept
{
    // Without this test a self-move would release the pointer and leave the object null.
    if (this != &other)
    {
        Release();
        m_dispatch = other.m_dispatch;
        other.m_dispatch = nullptr;
    }
    return *this;
}

CDispatchObject CDispatchObject::Create(const wchar_t* progId)
{
    CLSID classId{};
    if (FAILED(::CLSIDFromProgID(progId, &classId)))
        return {};
    IDispatch* dispatch = nullptr;
    if (FAILED(::CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                                  reinterpret_cast<void**>(&dispatch))))
        return {};
    return CDispatchObject(dispatch);
}

void CDispatchObject::Release()
{
    if (m_dispatch != nullptr)
        m_dispatch->Release();
    // Nulling lets the destructor run after an explicit Release without giving the reference back
    // twice.
    m_dispatch = nullptr;
}

HRESULT CDispatchObject::Call(DISPID member, WORD kind, std::initializer_list<VARIANT> arguments, VARIANT* result) const
{
    if (m_dispatch == nullptr)
        return E_POINTER;
    // Automation takes the arguments last first.
    std::vector<VARIANT> reversed(arguments.begin(), arguments.end());
    // {a, b} goes out as rgvarg[0] = b and rgvarg[1] = a. The copies are shallow, so the caller
    // still owns strings and objects inside and must keep them until the call returns.
    std::reverse(reversed.begin(), reversed.end());
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{};
    parameters.rgvarg = reversed.empty() ? nullptr : reversed.data();
    parameters.cArgs = static_cast<UINT>(reversed.size());
    if (kind == DISPATCH_PROPERTYPUT)
    {
        // A property write must pass its new value as the argument named DISPID_PROPERTYPUT;
        // servers may refuse it otherwise.
        parameters.rgdispidNamedArgs = &putId;
        parameters.cNamedArgs = 1;
    }
    return m_dispatch->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr);
}

CDispatchObject CDispatchObject::GetObject(DISPID member, WORD kind, std::initializer_list<VARIANT> arguments) const
{
    CVariantValue result;
    // A call can succeed and still yield no object, so the type is tested before pdispVal is read.
    if (FAILED(Call(member, kind, arguments, &result)) || result.Get().vt != VT_DISPATCH ||
        result.Get().pdispVal == nullptr)
        return {};
    IDispatch* dispatch = result.Get().pdispVal;
    // The result variant drops its reference when it is cleared on return, so the returned object
    // needs one of its own.
    dispatch->AddRef();
    return CDispatchObject(dispatch);
}

HRESULT CDispatchObject::PutProperty(DISPID member, VARIANT value) const
{
    return Call(member, DISPATCH_PROPERTYPUT, {value});
}

HRESULT CDispatchObject::PutPropertyByName(const wchar_t* name, VARIANT value) const
{
    if (m_dispatch == nullptr)
        return E_POINTER;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID member = DISPID_UNKNOWN;
    const HRESULT found = m_dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &member);
    return FAILED(found) ? found : PutProperty(member, value);
}

VARIANT OmittedArgument()
{
    VARIANT value;
    ::VariantInit(&value);
    // This error code in a VT_ERROR variant is Automation's mark for an optional argument left
    // out.
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

VARIANT ShortArgument(short value)
{
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_I2;
    argument.iVal = value;
    return argument;
}

VARIANT BoolArgument(bool value)
{
    VARIANT argument;
    ::VariantInit(&argument);
    argument.vt = VT_BOOL;
    // Automation's true is -1, not 1.
    argument.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return argument;
}

VARIANT ByReference(VARIANT& value)
{
    VARIANT reference;
    ::VariantInit(&reference);
    reference.vt = VT_VARIANT | VT_BYREF;
    // Only the address is stored: the caller's variant must outlive the call.
    reference.pvarVal = &value;
    return reference;
}
