/*
 * Implements the IDispatch side shared by the automation objects, and the reading of their call
 * arguments. Invoke takes a single shared lock, wraps the raw parameters in CallArguments and
 * hands them to the derived class's Call, which fills a variant that Invoke owns. Argument checks
 * and Call both fail by throwing AutomationError, which Report turns into the HRESULT, EXCEPINFO
 * and argument index a dispatch caller reads. An object starts with one reference and deletes
 * itself when Release drops the last.
 */
#include "platform/office/AutomationObject.h"

#include "platform/border/CallBorder.h"
#include "platform/office/OfficeFile.h"
#include "platform/office/ServerModule.h"

#include <mutex>
#include <new>

namespace office
{

namespace
{

// The objects share the workbooks and documents they read: one call at a time, whatever the
// apartment of the thread that calls.
std::mutex& CallLock()
{
    static std::mutex lock;
    return lock;
}

// Frees a string or releases an object still held when the scope ends, also during unwinding. A
// copy would clear the same contents twice, so copying is disabled.
struct ScopedVariant : VARIANT
{
    ScopedVariant() { ::VariantInit(this); }
    ~ScopedVariant() { ::VariantClear(this); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;
};

}  // namespace

CallArguments::CallArguments(const DISPPARAMS& parameters) : m_parameters(parameters)
{
    // A property put names its value; other named arguments are not taken.
    const bool namedPut = parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs != nullptr &&
                          parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    if (parameters.cNamedArgs != 0 && !namedPut)
        throw AutomationError(DISP_E_NONAMEDARGS);
    // Checked once here because Argument indexes rgvarg without testing the pointer.
    if (parameters.cArgs != 0 && parameters.rgvarg == nullptr)
        throw AutomationError(E_INVALIDARG);
}

void CallArguments::RequireAtMost(std::size_t count) const
{
    if (Count() > count)
        throw AutomationError(DISP_E_BADPARAMCOUNT);
}

const VARIANT& CallArguments::Argument(std::size_t index) const
{
    // DISPPARAMS stores arguments last first: with three arguments, index 0 reads rgvarg[2]. The
    // index must be below Count(), or the unsigned subtraction wraps.
    const VARIANT* argument = &m_parameters.rgvarg[ParameterIndex(index)];
    // Unwraps one level of reference, so IsOmitted also recognises a missing-argument marker held
    // in a referenced variant.
    if (V_VT(argument) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(argument) != nullptr)
        argument = V_VARIANTREF(argument);
    return *argument;
}

bool CallArguments::IsOmitted(std::size_t index) const
{
    if (index >= Count())
        return true;
    const VARIANT& argument = Argument(index);
    return V_VT(&argument) == VT_ERROR && V_ERROR(&argument) == DISP_E_PARAMNOTFOUND;
}

void CallArguments::Convert(std::size_t index, VARTYPE type, VARIANT& converted) const
{
    // An index past the end has no slot in rgvarg, so 0 is reported instead of a wrapped position.
    if (IsOmitted(index))
        throw AutomationError(DISP_E_PARAMNOTOPTIONAL, {}, index < Count() ? ParameterIndex(index) : 0);
    // VariantChangeType follows references itself
    if (FAILED(::VariantChangeType(&converted, const_cast<VARIANT*>(&Argument(index)), 0, type)))
        throw AutomationError(DISP_E_TYPEMISMATCH, {}, ParameterIndex(index));
}

std::wstring CallArguments::String(std::size_t index) const
{
    ScopedVariant converted;
    Convert(index, VT_BSTR, converted);
    // Taking the length from the BSTR keeps embedded null characters, which a terminator scan
    // would cut off.
    return std::wstring(V_BSTR(&converted), ::SysStringLen(V_BSTR(&converted)));
}

long CallArguments::Integer(std::size_t index) const
{
    ScopedVariant converted;
    Convert(index, VT_I4, converted);
    return V_I4(&converted);
}

bool CallArguments::PutBoolean() const
{
    if (Count() != 1)
        throw AutomationError(DISP_E_BADPARAMCOUNT);
    ScopedVariant converted;
    Convert(0, VT_BOOL, converted);
    // VARIANT_TRUE is -1, not 1, so the test is against VARIANT_FALSE.
    return V_BOOL(&converted) != VARIANT_FALSE;
}

AutomationObject::AutomationObject(const wchar_t* source) : m_source(source)
{
    ObjectCreated();
}

AutomationObject::~AutomationObject()
{
    ObjectDestroyed();
}

HRESULT STDMETHODCALLTYPE AutomationObject::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IDispatch)
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<IDispatch*>(this);
    return S_OK;
}

ULONG STDMETHODCALLTYPE AutomationObject::AddRef()
{
    return ++m_references;
}

ULONG STDMETHODCALLTYPE AutomationObject::Release()
{
    // The count is kept in a local because m_references is gone once the object has deleted
    // itself.
    const ULONG references = --m_references;
    if (references == 0)
        delete this;
    return references;
}

HRESULT STDMETHODCALLTYPE AutomationObject::GetTypeInfoCount(UINT* count)
{
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE AutomationObject::GetTypeInfo(UINT, LCID, ITypeInfo** typeInfo)
{
    if (typeInfo != nullptr)
        *typeInfo = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT STDMETHODCALLTYPE AutomationObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids)
{
    for (UINT index = 0; ids != nullptr && index < count; ++index)
        ids[index] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

HRESULT STDMETHODCALLTYPE AutomationObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters,
                                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    return CallBorder(E_UNEXPECTED,
                      [&]() -> HRESULT
                      {
                          // CallArguments keeps a reference to the parameters, so this empty set
                          // must outlive the call when the caller passes null.
                          DISPPARAMS none{};
                          ScopedVariant answer;
                          try
                          {
                              // The mutex is not recursive: a Call that invokes another of these
                              // objects on the same thread would try to lock it again. The lock
                              // ends with the try block, before Report runs or the answer is
                              // cleared.
                              const std::lock_guard<std::mutex> lock(CallLock());
                              Call(member, flags, CallArguments(parameters != nullptr ? *parameters : none), answer);
                          }
                          catch (const AutomationError& error)
                          {
                              return Report(error, exception, argumentError);
                          }
                          catch (const std::bad_alloc&)
                          {
                              return E_OUTOFMEMORY;
                          }
                          // Moves ownership by copying the bits and then resetting the local, so
                          // its destructor does not free what the caller now holds. With no result
                          // pointer, the destructor releases the answer instead.
                          if (result != nullptr)
                          {
                              *result = answer;
                              ::VariantInit(&answer);
                          }
                          return S_OK;
                      });
}

HRESULT AutomationObject::Report(const AutomationError& error, EXCEPINFO* exception, UINT* argumentError) const
{
    if (error.Result() == DISP_E_EXCEPTION && exception != nullptr)
    {
        *exception = EXCEPINFO{};
        exception->bstrSource = ::SysAllocString(m_source);
        exception->bstrDescription = ::SysAllocString(Utf8ToWide(error.what()).c_str());
        // The zeroed wCode leaves scode to carry the error. Both strings above pass to the caller,
        // who frees them.
        exception->scode = E_FAIL;
    }
    if ((error.Result() == DISP_E_TYPEMISMATCH || error.Result() == DISP_E_PARAMNOTOPTIONAL) &&
        argumentError != nullptr)
        *argumentError = error.Argument();
    return error.Result();
}

void AutomationObject::Require(WORD flags, Access access)
{
    // Late-bound callers often cannot tell a property read from a method call, so Get accepts
    // either flag. A put by reference matches none of the three and is refused.
    const WORD allowed = access == Access::Put      ? DISPATCH_PROPERTYPUT
                         : access == Access::Method ? DISPATCH_METHOD
                                                    : DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    if ((flags & allowed) == 0)
        throw AutomationError(DISP_E_MEMBERNOTFOUND);
}

void AutomationObject::ReturnObject(VARIANT& result, AutomationObject* object)
{
    // Overwrites without clearing, which relies on the result starting empty. No AddRef is needed
    // because the object's initial reference moves into the variant.
    V_VT(&result) = VT_DISPATCH;
    V_DISPATCH(&result) = object;
}

}  // namespace office
