// What a Windows user expects of a program beyond its own behaviour, on the
// real binding under Wine: the version resource's names.
#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The version resource of this test program, which is built from the same
// resource script as wisplet.exe.
std::wstring versionText(const wchar_t* name) {
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::vector<BYTE> data(GetFileVersionInfoSizeW(path.data(), nullptr));
    if (data.empty() || GetFileVersionInfoW(path.data(), 0, static_cast<DWORD>(data.size()),
                                            data.data()) == FALSE) {
        return L"(no version resource)";
    }
    void* text = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (VerQueryValueW(data.data(), query.c_str(), &text, &length) == FALSE) {
        return L"(no value)";
    }
    return static_cast<const wchar_t*>(text);
}

TEST(VersionResource, NamesTheProgramAsTaskManagerShowsIt) {
    EXPECT_EQ(versionText(L"FileDescription"), L"Wisplet");
    EXPECT_EQ(versionText(L"ProductName"), L"Wisplet");
}

}  // namespace
