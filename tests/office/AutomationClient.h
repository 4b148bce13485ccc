#pragma once
// Late-bound calls as the import makes them: objects created by programmatic id, members called
// by dispatch id with positional arguments given first to last.
#include <oaidl.h>
#include <windows.h>

#include <deque>
#include <string>
#include <vector>

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kMethod = DISPATCH_METHOD;

// One COM apartment for the test's thread.
class ComApartment
{
public:
    ComApartment() { ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComApartment() { ::CoUninitialize(); }
};

class Variant : public VARIANT
{
public:
    Variant() { ::VariantInit(this); }
    ~Variant() { ::VariantClear(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;

    IDispatch* Object() const { return vt == VT_DISPATCH ? pdispVal : nullptr; }
};

class Dispatch
{
public:
    Dispatch() = default;
    explicit Dispatch(IDispatch* object) : m_object(object) {}  // takes the reference
    Dispatch(Dispatch&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    Dispatch& operator=(Dispatch&& other) noexcept;
    ~Dispatch();

    IDispatch* Get() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    IDispatch* m_object = nullptr;
};

// Arguments of one call; by-reference ones point at values the list keeps.
class Arguments
{
public:
    Arguments() = default;
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments();

    Arguments& Text(const std::wstring& text, bool byReference = false);
    Arguments& Short(short value, bool byReference = false);
    Arguments& Omitted(int count = 1, bool byReference = false);

    // In DISPPARAMS order: last argument first.
    std::vector<VARIANT> Reversed() const;

private:
    Arguments& Add(VARIANT value, bool byReference);

    std::deque<VARIANT> m_values;
    std::vector<VARIANT> m_passed;
};

struct CallResult
{
    HRESULT result = E_FAIL;
    std::wstring exceptionDescription;
};

// The programmatic id's class, created in-process, as IDispatch.
HRESULT CreateByProgId(const wchar_t* progId, Dispatch& object);
CallResult Call(IDispatch* object, DISPID member, WORD flags, const Arguments& arguments, VARIANT& result);
CallResult Put(IDispatch* object, DISPID member, VARIANT value);
// A property get or method call that must succeed and give an object.
Dispatch ObjectOf(IDispatch* object, DISPID member, WORD flags, const Arguments& arguments = {});
