/*
 * Answers MSAA's IAccessible calls for one window by asking virtual hooks that derived classes
 * override: Element describes the object or a numbered child, ChildCount bounds the numbers, and
 * Press, TakeFocus, Parent, FocusedChild and ChildAt cover actions and lookups. Most calls that
 * take a child pass it through Check first, which fails with RPC_E_DISCONNECTED once Disconnect
 * has cleared the window or the window is destroyed, and rejects numbers outside 0..ChildCount.
 * The text and number getters either read a field of the element or, where the child has a window
 * of its own, forward the same call to that window's object, asking about CHILDID_SELF. IDispatch
 * is served through type information that is loaded once, on first need, and kept until the object
 * is destroyed.
 */
#pragma once

#include "common/win32/AccessibleElement.h"

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

#include <string>

// One accessible object of a window, as MSAA reads it: the object itself (CHILDID_SELF) and its
// simple children, numbered from 1, each described by an AccessibleElement. A child that is a
// window of its own is handed out as that window's own object, and asked in its stead. Derived
// classes say what the elements are and what pressing one does; this class answers IAccessible
// and IDispatch with it. Counted by COM; the window that handed it out disconnects it as it goes,
// and from then on every call fails as a call to a gone object does. Header-only: the two
// programs link nothing of each other's.
class AccessibleObject : public IAccessible {
public:
    // Spelled here: mingw-w64's liboleacc.a hands its IID_IAccessible out as a function thunk.
    static constexpr GUID kIid{0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    // The type library that TypeInfo loads, at version 1.1, to find the type information behind
    // IDispatch.
    static constexpr GUID kLibrary{0x1ea4dbf0, 0x3c3b, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

    // The object starts with one reference (references is 1), owned by whoever constructed it;
    // AccessibleAnswer gives that one back in its Disconnect.
    explicit AccessibleObject(HWND owner) : window(owner) {}
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    // Clearing the window is the whole switch: Connected tests it, so from here on the calls that
    // go through Check or Connected fail, while the object lives on until its last reference is
    // released.
    void Disconnect() { window = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer and one
        // vtable answer all three interfaces.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kIid)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The count is kept with interlocked operations, and Release deletes the object at zero; the
    // protected destructor is reached only that way.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch, through the system's type library of IAccessible, for the clients that script it.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = TypeInfo() != nullptr ? 1 : 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = index == 0 ? TypeInfo() : nullptr;
        if (*out == nullptr)
            return DISP_E_BADINDEX;
        (*out)->AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        ITypeInfo* info = TypeInfo();
        // Without the type library there is no mapping of names, so scripted clients get E_NOTIMPL
        // while vtable callers are unaffected.
        return info != nullptr ? DispGetIDsOfNames(info, names, count, ids) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT* wrong) override
    {
        ITypeInfo* info = TypeInfo();
        // DispInvoke calls back through the type info onto this object's own IAccessible methods,
        // so a scripted call takes the same paths as a direct one.
        return info != nullptr
            ? DispInvoke(static_cast<IAccessible*>(this), info, id, flags, parameters, result, exception, wrong)
            : E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        // Once disconnected the caller gets a null parent with the error, never a stale one.
        if (!Connected())
            return RPC_E_DISCONNECTED;
        *out = Parent();
        // S_FALSE with null means there is no parent, which is what the base Parent always gives.
        return *out != nullptr ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = Connected() ? ChildCount() : 0;
        // After a disconnect the count is set to 0 as well as the call failing, so a caller
        // ignoring the error sees no children.
        return Connected() ? S_OK : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        long id = 0;
        if (const HRESULT checked = Check(child, id); checked != S_OK)
            return checked;
        // Only a child with a window of its own is an object; for the object itself and for simple
        // children S_FALSE tells the caller to keep using the child number with this object.
        const HWND own = id == CHILDID_SELF ? nullptr : Element(id).window;
        if (own == nullptr)
            return S_FALSE;
        // The child window's client object comes back counted for the caller.
        return AccessibleObjectFromWindow(own, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                          reinterpret_cast<void**>(out));
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override
    {
        // The four text getters share Text; for example, a simple child whose name is empty gets
        // S_FALSE and a null BSTR.
        return Text(child, out, &AccessibleElement::name, &IAccessible::get_accName);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override
    {
        return Text(child, out, &AccessibleElement::value, &IAccessible::get_accValue);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override
    {
        return Text(child, out, &AccessibleElement::description, &IAccessible::get_accDescription);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override
    {
        return Text(child, out, &AccessibleElement::defaultAction, &IAccessible::get_accDefaultAction);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override
    {
        // Role and state share Number, which hands the long out as VT_I4.
        return Number(child, out, &AccessibleElement::role, &IAccessible::get_accRole);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override
    {
        return Number(child, out, &AccessibleElement::state, &IAccessible::get_accState);
    }
    // Help, help topic and keyboard shortcut are never given: S_FALSE with null text, whether
    // connected or not.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override { return Nothing(out); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override
    {
        if (topic != nullptr)
            *topic = 0;
        return Nothing(file);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* out) override { return Nothing(out); }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override
    {
        if (out == nullptr)
            return E_POINTER;
        VariantInit(out);
        if (!Connected())
            return RPC_E_DISCONNECTED;
        // A hook answer of -1 means no focus here; 0 comes back as VT_I4 CHILDID_SELF, a windowed
        // child as its own object.
        const long id = FocusedChild();
        if (id < 0)
            return S_FALSE;
        return Answer(id, out);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override
    {
        if (out == nullptr)
            return E_POINTER;
        VariantInit(out);
        // No selection is ever reported; a connected object answers S_FALSE with an empty VARIANT.
        return Connected() ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        long id = 0;
        if (const HRESULT checked = Check(child, id); checked != S_OK)
            return checked;
        // Only SELFLAG_TAKEFOCUS is acted on; every other selection flag is ignored, and S_FALSE
        // is returned where focus was not taken.
        if ((flags & SELFLAG_TAKEFOCUS) == 0 || !TakeFocus(id))
            return S_FALSE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
            return E_POINTER;
        *left = *top = *width = *height = 0;
        long id = 0;
        if (const HRESULT checked = Check(child, id); checked != S_OK)
            return checked;
        const AccessibleElement element = Element(id);
        RECT place = element.place;
        // A child with its own window is measured from that window at the time of asking; for
        // example a window rectangle of {10, 20, 110, 50} gives left 10, top 20, width 100, height
        // 30.
        if (id != CHILDID_SELF && element.window != nullptr)
            GetWindowRect(element.window, &place);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* out) override
    {
        if (out == nullptr)
            return E_POINTER;
        VariantInit(out);
        long id = 0;
        if (const HRESULT checked = Check(start, id); checked != S_OK)
            return checked;
        // With 3 children, NEXT from child 3 gives 4, past the count, so S_FALSE; FIRSTCHILD with
        // no children gives 1 against a count of 0, also S_FALSE; any other direction leaves 0 and
        // fails the same test.
        const long count = ChildCount();
        long to = 0;
        if (id == CHILDID_SELF && direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (id == CHILDID_SELF && direction == NAVDIR_LASTCHILD)
            to = count;
        else if (id != CHILDID_SELF && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN || direction == NAVDIR_RIGHT))
            to = id + 1;
        else if (id != CHILDID_SELF && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP || direction == NAVDIR_LEFT))
            to = id - 1;
        if (to < 1 || to > count)
            return S_FALSE;
        return Answer(to, out);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override
    {
        if (out == nullptr)
            return E_POINTER;
        VariantInit(out);
        if (!Connected())
            return RPC_E_DISCONNECTED;
        // ChildAt is given screen coordinates, as MSAA passes them.
        const long id = ChildAt(POINT{x, y});
        if (id < 0)
            return S_FALSE;
        return Answer(id, out);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        long id = 0;
        if (const HRESULT checked = Check(child, id); checked != S_OK)
            return checked;
        const AccessibleElement element = Element(id);
        // A windowed child's own object does its default action; for the rest, a Press that
        // returns false becomes DISP_E_MEMBERNOTFOUND, meaning no action.
        if (id != CHILDID_SELF && element.window != nullptr)
            return Forward(id, [](IAccessible& own, VARIANT self) { return own.accDoDefaultAction(self); });
        return Press(id) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }
    // Names and values cannot be set through this object.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

protected:
    // Gives back the reference TypeInfo took; reached only from Release at zero.
    virtual ~AccessibleObject()
    {
        if (typeInfo != nullptr)
            typeInfo->Release();
    }

    HWND Window() const { return window; }
    // IsWindow catches a window destroyed before Disconnect was called.
    bool Connected() const { return window != nullptr && IsWindow(window); }

    // The number of simple children, and the object (0, CHILDID_SELF) or a child described.
    virtual long ChildCount() const { return 0; }
    // Check keeps id within 0..ChildCount before the public calls ask, so an override need only
    // answer that range.
    virtual AccessibleElement Element(long id) const = 0;
    // Does what the element's default action says; false where it has none.
    virtual bool Press(long) { return false; }
    virtual bool TakeFocus(long) { return false; }
    // The object's parent, counted for the caller, or null.
    virtual IDispatch* Parent() const { return nullptr; }
    // The child (or CHILDID_SELF) that has the keyboard focus, or -1.
    virtual long FocusedChild() const { return -1; }
    // The child (or CHILDID_SELF) at a point of the screen, or -1.
    virtual long ChildAt(POINT) const { return -1; }

    // The zero-filled rectangle stays if GetWindowRect fails.
    static RECT ScreenRect(HWND control)
    {
        RECT place{};
        GetWindowRect(control, &place);
        return place;
    }

private:
    using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR*);
    using NumberGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, VARIANT*);

    HRESULT Check(const VARIANT& child, long& id) const
    {
        if (!Connected())
            return RPC_E_DISCONNECTED;
        // Only VT_I4 child numbers are taken; with ChildCount 2, the numbers 0, 1 and 2 pass and 3
        // or -1 give E_INVALIDARG.
        if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > ChildCount())
            return E_INVALIDARG;
        id = child.lVal;
        return S_OK;
    }

    // The child in a VARIANT as MSAA hands children out: its own object, or its number.
    HRESULT Answer(long id, VARIANT* out) const
    {
        // A windowed child goes out as VT_DISPATCH with the reference AccessibleObjectFromWindow
        // gave; anything else, or a failed lookup, goes out as its number in VT_I4.
        const HWND own = id == CHILDID_SELF ? nullptr : Element(id).window;
        IDispatch* object = nullptr;
        if (own != nullptr
            && SUCCEEDED(AccessibleObjectFromWindow(own, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                                    reinterpret_cast<void**>(&object)))
            && object != nullptr) {
            out->vt = VT_DISPATCH;
            out->pdispVal = object;
            return S_OK;
        }
        out->vt = VT_I4;
        out->lVal = id;
        return S_OK;
    }

    // Asks the object of the child's own window, about itself.
    template <class Call>
    HRESULT Forward(long id, Call call) const
    {
        IAccessible* own = nullptr;
        // Any failure to reach the child's object becomes E_FAIL, hiding the system's own error.
        if (FAILED(AccessibleObjectFromWindow(Element(id).window, static_cast<DWORD>(OBJID_CLIENT), kIid,
                                              reinterpret_cast<void**>(&own)))
            || own == nullptr)
            return E_FAIL;
        // The child's own object is asked about itself, so the number this object gave it is
        // replaced by CHILDID_SELF.
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        const HRESULT result = call(*own, self);
        // The reference taken by the lookup is given back once the call returns; anything the call
        // wrote to the caller's out stays the caller's.
        own->Release();
        return result;
    }

    HRESULT Text(const VARIANT& child, BSTR* out, std::wstring AccessibleElement::*field, TextGetter getter) const
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        long id = 0;
        if (const HRESULT checked = Check(child, id); checked != S_OK)
            return checked;
        const AccessibleElement element = Element(id);
        if (id != CHILDID_SELF && element.window != nullptr)
            return Forward(id, [&](IAccessible& own, VARIANT self) { return (own.*getter)(self, out); });
        const std::wstring& text = element.*field;
        if (text.empty())
            return field == &AccessibleElement::defaultAction ? DISP_E_MEMBERNOTFOUND : S_FALSE;
        *out = SysAllocString(text.c_str());
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT Number(const VARIANT& child, VARIANT* out, long AccessibleElement::*field, NumberGetter getter) const
    {
        if (out == nullptr)
            return E_POINTER;
        VariantInit(out);
        long id = 0;
        if (const HRESULT checked = Check(child, id); checked != S_OK)
            return checked;
        const AccessibleElement element = Element(id);
        if (id != CHILDID_SELF && element.window != nullptr)
            return Forward(id, [&](IAccessible& own, VARIANT self) { return (own.*getter)(self, out); });
        out->vt = VT_I4;
        out->lVal = element.*field;
        return S_OK;
    }

    static HRESULT Nothing(BSTR* out)
    {
        if (out == nullptr)
            return E_POINTER;
        *out = nullptr;
        return S_FALSE;
    }

    // IAccessible's type information from the system's type library, once asked for.
    ITypeInfo* TypeInfo()
    {
        // typeInfoTried makes a failed load final: each object tries the registry once.
        if (typeInfo != nullptr || typeInfoTried)
            return typeInfo;
        typeInfoTried = true;
        ITypeLib* library = nullptr;
        // LCID 0 asks for the library's neutral language.
        if (SUCCEEDED(LoadRegTypeLib(kLibrary, 1, 1, 0, &library)) && library != nullptr) {
            library->GetTypeInfoOfGuid(kIid, &typeInfo);
            library->Release();
        }
        return typeInfo;
    }

    // Null once disconnected; also the window Connected checks for life.
    HWND window = nullptr;
    // The constructor's reference; see AddRef and Release.
    LONG references = 1;
    ITypeInfo* typeInfo = nullptr;
    bool typeInfoTried = false;
};
