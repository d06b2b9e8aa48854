/*
 * Logs, for tests, the accessibility events of this process's own windows to the file an
 * environment variable names. The constructor opens the file and hooks the events; Heard filters
 * them, and Write asks the element for its role, name and description and appends one line. The
 * open file sits in a namespace-level pointer, since the static callbacks have no object of their
 * own.
 */
#include "pet/window/win32/AccessibilityEventLog.h"

#include <ole2.h>
#include <oleacc.h>

#include <string>

namespace {

constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
std::FILE* file = nullptr;

// Takes ownership of the BSTR and frees it; a null one gives an empty string.
std::string Narrow(BSTR text)
{
    if (text == nullptr)
        return {};
    char narrow[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow - 1, nullptr, nullptr);
    SysFreeString(text);
    return narrow;
}

} // namespace

AccessibilityEventLog::AccessibilityEventLog()
{
    char path[MAX_PATH] = {};
    if (GetEnvironmentVariableA("QUIBBLON_ACCESSIBILITY_LOG", path, MAX_PATH) == 0)
        return;
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    file = std::fopen(path, "w");
    if (file == nullptr)
        return;
    // The range takes in every object event from creation up to live-region changes, for this
    // process on any of its threads; Heard keeps only those that EventName names.
    hook = SetWinEventHook(EVENT_OBJECT_CREATE, kLiveRegionChanged, nullptr, Heard, GetCurrentProcessId(), 0,
                           WINEVENT_OUTOFCONTEXT);
}

AccessibilityEventLog::~AccessibilityEventLog()
{
    if (hook != nullptr)
        UnhookWinEvent(hook);
    if (file != nullptr)
        std::fclose(file);
    // Cleared so that a callback arriving later writes nothing.
    file = nullptr;
}

const char* AccessibilityEventLog::EventName(DWORD event)
{
    switch (event) {
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_STATECHANGE: return "statechange";
    case EVENT_OBJECT_NAMECHANGE: return "namechange";
    case EVENT_OBJECT_DESCRIPTIONCHANGE: return "descriptionchange";
    case EVENT_OBJECT_REORDER: return "reorder";
    case kLiveRegionChanged: return "liveregionchanged";
    default: return nullptr;
    }
}

void CALLBACK AccessibilityEventLog::Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                                           DWORD)
{
    if (file != nullptr && object == OBJID_CLIENT && EventName(event) != nullptr)
        Write(event, window, child);
}

// One line: the event, the element's number, role, name and description, tab-separated.
void AccessibilityEventLog::Write(DWORD event, HWND window, LONG child)
{
    IAccessible* element = nullptr;
    VARIANT which;
    VariantInit(&which);
    long role = 0;
    std::string name;
    std::string description;
    if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                                            &element, &which))
        && element != nullptr) {
        VARIANT answer;
        VariantInit(&answer);
        if (element->get_accRole(which, &answer) == S_OK && answer.vt == VT_I4)
            role = answer.lVal;
        BSTR text = nullptr;
        if (element->get_accName(which, &text) == S_OK)
            name = Narrow(text);
        // Reset because Narrow has freed the name's string; a description call that sets nothing
        // then leaves no freed pointer behind.
        text = nullptr;
        if (element->get_accDescription(which, &text) == S_OK)
            description = Narrow(text);
        element->Release();
        VariantClear(&which);
    }
    // Written also when the element cannot be reached, with role 0 and empty texts.
    std::fprintf(file, "%s\t%ld\t%ld\t%s\t%s\n", EventName(event), static_cast<long>(child), role, name.c_str(),
                 description.c_str());
    std::fflush(file);
}
