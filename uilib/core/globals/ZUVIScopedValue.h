#pragma once
// A variable set for the length of a scope: the value it had comes back when the scope ends,
// however it ends, so that a nested scope of the same variable leaves the outer one's value.

#include <type_traits>
#include <utility>

template <class T>
class CZUVIScopedValue
{
public:
    // Keeps the present value, to be put back whatever the scope sets meanwhile.
    explicit CZUVIScopedValue(T& target) : m_target(target), m_previous(target) {}
    CZUVIScopedValue(T& target, std::type_identity_t<T> value) : m_target(target), m_previous(target)
    {
        m_target = std::move(value);
    }
    ~CZUVIScopedValue() { m_target = std::move(m_previous); }
    CZUVIScopedValue(const CZUVIScopedValue&) = delete;
    CZUVIScopedValue& operator=(const CZUVIScopedValue&) = delete;

private:
    T& m_target;
    T m_previous;
};
