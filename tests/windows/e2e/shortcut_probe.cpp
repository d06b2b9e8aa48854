// Reads a Windows shortcut (.lnk) as the shell does, for the wine tests of the installer: a Win32
// console program run in the test's prefix.
//   shortcut_probe FILE.lnk   prints target=, arguments=, workdir= and icon= lines
// Exits with 2 when the shortcut cannot be read.
#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

void PrintLine(const char* name, const wchar_t* value)
{
    // The console's code page would mangle what the test compares: UTF-8, as the test reads it.
    char text[4 * MAX_PATH] = {};
    WideCharToMultiByte(CP_UTF8, 0, value, -1, text, sizeof text, nullptr, nullptr);
    std::printf("%s=%s\n", name, text);
}

int Describe(const wchar_t* path)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return 2;
    IPersistFile* file = nullptr;
    int result = 2;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        if (SUCCEEDED(file->Load(path, STGM_READ))) {
            wchar_t text[MAX_PATH] = {};
            link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
            PrintLine("target", text);
            text[0] = 0;
            link->GetArguments(text, MAX_PATH);
            PrintLine("arguments", text);
            text[0] = 0;
            link->GetWorkingDirectory(text, MAX_PATH);
            PrintLine("workdir", text);
            text[0] = 0;
            int index = 0;
            link->GetIconLocation(text, MAX_PATH, &index);
            PrintLine("icon", (std::wstring(text) + L"," + std::to_wstring(index)).c_str());
            result = 0;
        }
        file->Release();
    }
    link->Release();
    return result;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2)
        return 1;
    CoInitialize(nullptr);
    const int result = Describe(argv[1]);
    std::fflush(stdout);
    CoUninitialize();
    return result;
}
