#pragma once

#include "common/win32/AccessibleObject.h"

#include <windows.h>

#include <functional>
#include <optional>

// A window's answer to WM_GETOBJECT for its client area: its own accessible object, made when
// first asked for, handed out through LresultFromObject; every other object id is the system's.
// The object is disconnected when the answer goes, so that a screen reader still holding it
// gets errors rather than a window that is gone.
class AccessibleAnswer {
public:
    using Factory = std::function<AccessibleObject*()>;

    explicit AccessibleAnswer(Factory factory) : make(std::move(factory)) {}
    AccessibleAnswer(const AccessibleAnswer&) = delete;
    AccessibleAnswer& operator=(const AccessibleAnswer&) = delete;
    ~AccessibleAnswer() { Disconnect(); }

    // The answer to WM_GETOBJECT, or nothing where the system answers.
    std::optional<LRESULT> Answer(WPARAM wParam, LPARAM lParam)
    {
        if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT)
            return std::nullopt;
        if (object == nullptr)
            object = make();
        if (object == nullptr)
            return std::nullopt;
        // COM is started on the window's thread when a screen reader first asks, not before: a
        // program nobody reads this way pays nothing for it. It stays for the thread's life.
        if (!comStarted)
            comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        const LRESULT result = LresultFromObject(AccessibleObject::kIid, wParam, static_cast<IAccessible*>(object));
        if (result < 0)
            return std::nullopt;
        return result;
    }

    void Disconnect()
    {
        if (object == nullptr)
            return;
        object->Disconnect();
        object->Release();
        object = nullptr;
    }

private:
    Factory make;
    AccessibleObject* object = nullptr;
    bool comStarted = false;
};
