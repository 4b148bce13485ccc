#pragma once
// The late-bound face every object of the stand-in shows: IDispatch answered by dispatch id only
// (callers bind by the fixed ids, so there are no names and no type information), positional
// arguments as callers pass them (by value or by reference, omitted ones as DISP_E_PARAMNOTFOUND
// errors), and failures as dispatch errors or exceptions with a description.
#include <oaidl.h>
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace office
{

// How a call fails: DISP_E_EXCEPTION carries a description; argument errors name the argument.
class AutomationError : public std::runtime_error
{
public:
    explicit AutomationError(HRESULT result, const std::string& description = {}, UINT argument = 0)
        : std::runtime_error(description), m_result(result), m_argument(argument)
    {
    }

    HRESULT Result() const { return m_result; }
    // The failing argument's index in DISPPARAMS order (last argument first).
    UINT Argument() const { return m_argument; }

private:
    HRESULT m_result;
    UINT m_argument;
};

// The positional arguments of one call, numbered from the first the caller wrote.
class CallArguments
{
public:
    explicit CallArguments(const DISPPARAMS& parameters);

    std::size_t Count() const { return m_parameters.cArgs; }
    void RequireAtMost(std::size_t count) const;
    bool IsOmitted(std::size_t index) const;
    std::wstring String(std::size_t index) const;
    long Integer(std::size_t index) const;
    // The value a property put assigns.
    bool PutBoolean() const;

private:
    const VARIANT& Argument(std::size_t index) const;
    void Convert(std::size_t index, VARTYPE type, VARIANT& converted) const;
    UINT ParameterIndex(std::size_t index) const { return static_cast<UINT>(m_parameters.cArgs - 1 - index); }

    const DISPPARAMS& m_parameters;
};

enum class Access
{
    Get,
    Put,
    Method
};

class AutomationObject : public IDispatch
{
public:
    AutomationObject(const AutomationObject&) = delete;
    AutomationObject& operator=(const AutomationObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** typeInfo) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

protected:
    // `source` names the application in the exceptions the object raises.
    explicit AutomationObject(const wchar_t* source);
    virtual ~AutomationObject();

    // Answers one call; throws AutomationError. `result` starts empty.
    virtual void Call(DISPID member, WORD flags, const CallArguments& arguments, VARIANT& result) = 0;

    // Throws DISP_E_MEMBERNOTFOUND unless the call's flags allow the access.
    static void Require(WORD flags, Access access);
    // Hands a new object (its one reference) to the caller.
    static void ReturnObject(VARIANT& result, AutomationObject* object);

private:
    HRESULT Report(const AutomationError& error, EXCEPINFO* exception, UINT* argumentError) const;

    std::atomic<ULONG> m_references{1};
    const wchar_t* m_source;
};

}  // namespace office
