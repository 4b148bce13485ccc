/*
 * Makes late-bound calls on automation objects: a programmatic id becomes an IDispatch pointer, an
 * argument list becomes a DISPPARAMS block, and method calls, property gets and property puts all
 * end in one Invoke helper that returns the HRESULT with the exception's text. The argument list
 * owns its strings and must outlive the call, because the array handed over holds shallow copies
 * of its values.
 */
#include "tests/office/AutomationClient.h"

#include <gtest/gtest.h>

#include <algorithm>

Dispatch& Dispatch::operator=(Dispatch&& other) noexcept
{
    // The former reference moves into other and is released when other is destroyed.
    std::swap(m_object, other.m_object);
    return *this;
}

Dispatch::~Dispatch()
{
    if (m_object != nullptr)
        m_object->Release();
}

Arguments::~Arguments()
{
    for (VARIANT& value : m_values)
        ::VariantClear(&value);
}

Arguments& Arguments::Add(VARIANT value, bool byReference)
{
    m_values.push_back(value);
    VARIANT passed = value;
    if (byReference)
    {
        ::VariantInit(&passed);
        V_VT(&passed) = VT_VARIANT | VT_BYREF;
        // The pointer stays valid while more arguments are added, since push_back on a deque does
        // not move the elements already there; a growing vector would.
        V_VARIANTREF(&passed) = &m_values.back();
    }
    m_passed.push_back(passed);
    return *this;
}

Arguments& Arguments::Text(const std::wstring& text, bool byReference)
{
    VARIANT value;
    ::VariantInit(&value);
    V_VT(&value) = VT_BSTR;
    V_BSTR(&value) = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return Add(value, byReference);
}

Arguments& Arguments::Short(short number, bool byReference)
{
    VARIANT value;
    ::VariantInit(&value);
    V_VT(&value) = VT_I2;
    V_I2(&value) = number;
    return Add(value, byReference);
}

Arguments& Arguments::Omitted(int count, bool byReference)
{
    for (int index = 0; index < count; ++index)
    {
        VARIANT value;
        ::VariantInit(&value);
        V_VT(&value) = VT_ERROR;
        // This error code is how automation marks an optional argument left out by position.
        V_ERROR(&value) = DISP_E_PARAMNOTFOUND;
        Add(value, byReference);
    }
    return *this;
}

std::vector<VARIANT> Arguments::Reversed() const
{
    return std::vector<VARIANT>(m_passed.rbegin(), m_passed.rend());
}

HRESULT CreateByProgId(const wchar_t* progId, Dispatch& object)
{
    CLSID classId{};
    HRESULT result = ::CLSIDFromProgID(progId, &classId);
    if (FAILED(result))
        return result;
    IDispatch* created = nullptr;
    result =
        ::CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&created));
    // A failed creation leaves created null, so object ends up empty.
    object = Dispatch(created);
    return result;
}

namespace
{

CallResult Invoke(IDispatch* object, DISPID member, WORD flags, DISPPARAMS& parameters, VARIANT* result)
{
    EXCEPINFO exception{};
    UINT argumentError = 0;
    CallResult call;
    call.result =
        object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, &exception, &argumentError);
    // The text is copied before its BSTR is freed. SysFreeString accepts null, so the three
    // strings need no checks.
    if (exception.bstrDescription != nullptr)
        call.exceptionDescription = exception.bstrDescription;
    ::SysFreeString(exception.bstrSource);
    ::SysFreeString(exception.bstrDescription);
    ::SysFreeString(exception.bstrHelpFile);
    return call;
}

}  // namespace

CallResult Call(IDispatch* object, DISPID member, WORD flags, const Arguments& arguments, VARIANT& result)
{
    std::vector<VARIANT> passed = arguments.Reversed();
    DISPPARAMS parameters{passed.data(), nullptr, static_cast<UINT>(passed.size()), 0};
    return Invoke(object, member, flags, parameters, &result);
}

CallResult Put(IDispatch* object, DISPID member, VARIANT value)
{
    // A property put has to name its new value DISPID_PROPERTYPUT, hence one argument that is also
    // the one named argument.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{&value, &named, 1, 1};
    return Invoke(object, member, DISPATCH_PROPERTYPUT, parameters, nullptr);
}

Dispatch ObjectOf(IDispatch* object, DISPID member, WORD flags, const Arguments& arguments)
{
    Variant result;
    const CallResult call = Call(object, member, flags, arguments, result);
    EXPECT_EQ(call.result, S_OK) << "member " << member;
    EXPECT_EQ(result.vt, VT_DISPATCH) << "member " << member;
    IDispatch* found = result.Object();
    // The local result releases its own reference on return, so the returned Dispatch needs
    // another.
    if (found != nullptr)
        found->AddRef();
    return Dispatch(found);
}
