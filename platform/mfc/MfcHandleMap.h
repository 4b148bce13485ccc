#pragma once
// Per-thread maps from Windows handles to the wrapper objects of this layer. Permanent entries are
// objects the program made and owns; temporary entries are wrappers made on demand for foreign
// handles (FromHandle) and deleted when the thread goes idle.

#include <windows.h>

#include <unordered_map>

template <class T, class H>
class CHandleMap
{
public:
    using NewTempFn = T* (*)(H);
    using ReleaseTempFn = void (*)(T*);  // forgets the handle and deletes the wrapper

    CHandleMap(NewTempFn newTemp, ReleaseTempFn releaseTemp) : m_newTemp(newTemp), m_releaseTemp(releaseTemp) {}
    ~CHandleMap() { DeleteTemp(); }
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    T* LookupPermanent(H h) const { return Find(m_permanent, h); }
    T* LookupTemporary(H h) const { return Find(m_temporary, h); }
    void SetPermanent(H h, T* object) { m_permanent[h] = object; }
    void RemoveHandle(H h)
    {
        m_permanent.erase(h);
        m_temporary.erase(h);
    }

    // The wrapper of h: the permanent one, else a temporary one (made when needed).
    T* FromHandle(H h)
    {
        if (h == nullptr)
            return nullptr;
        if (T* object = LookupPermanent(h))
            return object;
        if (T* object = LookupTemporary(h))
            return object;
        T* object = m_newTemp(h);
        m_temporary[h] = object;
        return object;
    }

    void DeleteTemp()
    {
        auto temporary = std::move(m_temporary);
        m_temporary.clear();
        for (auto& [handle, object] : temporary)
            m_releaseTemp(object);
    }

private:
    static T* Find(const std::unordered_map<H, T*>& map, H h)
    {
        auto it = map.find(h);
        return it == map.end() ? nullptr : it->second;
    }

    std::unordered_map<H, T*> m_permanent;
    std::unordered_map<H, T*> m_temporary;
    NewTempFn m_newTemp;
    ReleaseTempFn m_releaseTemp;
};

// Deletes every temporary wrapper of the calling thread (windows, DCs, GDI objects, menus, image lists).
void AfxDeleteTempMaps();

// Per-thread state of the layer. It is made on first use and freed by AfxTermThreadState when a
// thread the layer started ends; C++ thread_local objects with destructors are avoided because
// their clean-up is not dependable in threads made with CreateThread.
void AfxRegisterThreadCleanup(void (*cleanup)());
void AfxTermThreadState();

template <class T>
T& AfxThreadObject(T* (*make)())
{
    thread_local T* object = nullptr;
    if (object == nullptr)
    {
        object = make();
        AfxRegisterThreadCleanup(
            []
            {
                delete object;
                object = nullptr;
            });
    }
    return *object;
}
