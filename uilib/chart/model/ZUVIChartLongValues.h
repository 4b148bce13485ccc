#pragma once
// The numbers of long data: a vector of doubles that can also drop its first value in constant
// time, so that a window sliding over a feed does not move all it holds at every new value. The
// values count their changes, so that what was computed from them can tell when to compute again.

#include <cstddef>
#include <vector>

class CZUVIChartLongValues
{
public:
    using iterator = std::vector<double>::iterator;
    using const_iterator = std::vector<double>::const_iterator;

    CZUVIChartLongValues() = default;
    // A copy holds its source's values under its source's count; taking other values is a change.
    // Declared, these leave no moves: a moved-from source would keep its count without its values.
    CZUVIChartLongValues(const CZUVIChartLongValues&) = default;
    CZUVIChartLongValues& operator=(const CZUVIChartLongValues& other)
    {
        m_values = other.m_values;
        m_first = other.m_first;
        ++m_changes;
        return *this;
    }

    // The same count means the same values. Every access that could write counts as a change.
    unsigned long long GetChangeCount() const { return m_changes; }

    size_t size() const { return m_values.size() - m_first; }
    bool empty() const { return size() == 0; }
    double& operator[](size_t index)
    {
        ++m_changes;
        return m_values[m_first + index];
    }
    const double& operator[](size_t index) const { return m_values[m_first + index]; }
    double& back()
    {
        ++m_changes;
        return m_values.back();
    }
    const double& back() const { return m_values.back(); }
    iterator begin()
    {
        ++m_changes;
        return m_values.begin() + std::ptrdiff_t(m_first);
    }
    iterator end()
    {
        ++m_changes;
        return m_values.end();
    }
    const_iterator begin() const { return m_values.begin() + std::ptrdiff_t(m_first); }
    const_iterator end() const { return m_values.end(); }

    void push_back(double value)
    {
        ++m_changes;
        m_values.push_back(value);
    }
    template <class Input>
    void insert(const_iterator at, Input first, Input last)
    {
        ++m_changes;
        m_values.insert(at, first, last);
    }
    void resize(size_t count, double value = 0.)
    {
        ++m_changes;
        m_values.resize(m_first + count, value);
    }
    void assign(size_t count, double value)
    {
        ++m_changes;
        m_first = 0;
        m_values.assign(count, value);
    }
    void clear()
    {
        ++m_changes;
        m_first = 0;
        m_values.clear();
    }
    void reserve(size_t count) { m_values.reserve(m_first + count); }
    void shrink_to_fit()
    {
        Compact();
        m_values.shrink_to_fit();
    }
    // The dropped values are given back once they are as many as the kept ones, so each value is
    // moved at most once on average.
    void pop_front()
    {
        if (empty())
            return;
        ++m_changes;
        ++m_first;
        if (m_first >= m_values.size() - m_first)
            Compact();
    }

private:
    void Compact()
    {
        m_values.erase(m_values.begin(), m_values.begin() + std::ptrdiff_t(m_first));
        m_first = 0;
    }

    std::vector<double> m_values;
    size_t m_first = 0;
    unsigned long long m_changes = 0;
};
