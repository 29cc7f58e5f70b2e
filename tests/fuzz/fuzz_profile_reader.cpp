// Any bytes as the settings file: reading never crashes, and a write of one key
// reads back exactly while every other key keeps its value.
//
// Input: section, key and value (each ended by a backslash and another character,
// as FuzzedDataProvider reads strings), then the file's bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "settings/profile_document.h"
#include "settings/profile_store.h"
#include "tests/support/temp_folder.h"
#include "text/windows1252.h"

namespace {

using ambrel::ProfileDocument;
using ambrel::ProfileStore;

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Writable(const std::string& section, const std::string& key, const std::string& value) {
    return ambrel::IsWritableSectionName(section) && ambrel::IsWritableKeyName(key) && ambrel::IsWritableValue(value);
}

bool SameKey(const std::string& section, const std::string& key, const char* otherSection, const char* otherKey) {
    return ambrel::NamesMatch(section, otherSection) && ambrel::NamesMatch(key, otherKey);
}

// The rules on the bytes alone: fast, so most of the run goes here.
void CheckDocument(const std::string& bytes, const std::string& section, const std::string& key,
                   const std::string& value) {
    const ProfileDocument before(bytes);
    const char* others[][2] = {{"Settings", "Format"}, {"Settings", "Custom_1"}, {"A", "k"}, {"", "k"}};
    for (auto& other : others) before.Find(other[0], other[1]);
    if (!Writable(section, key, value)) return;

    std::optional<std::string> written = before.WithValue(section, key, value);
    const ProfileDocument after(written ? *written : bytes);
    Require(after.Find(section, key) == std::optional<std::string_view>(std::string_view(value).substr(0, 4095)));
    for (auto& other : others) {
        if (!SameKey(section, key, other[0], other[1]))
            Require(before.Find(other[0], other[1]) == after.Find(other[0], other[1]));
    }
    // Writing the same again changes nothing more.
    std::optional<std::string> again = after.WithValue(section, key, value);
    Require(!again || *again == after.bytes());

    std::optional<std::string> deleted = after.WithValue(section, key, std::nullopt);
    Require(deleted.has_value() && !ProfileDocument(*deleted).Find(section, key));
}

// The same through the store and a real file.
void CheckStore(const std::string& bytes, const std::string& section, const std::string& key,
                const std::string& value) {
    // One folder for the whole run, removed at exit.
    static const ambrel::test_support::TempFolder folder;
    static const std::filesystem::path file = folder / "fuzz.INI";
    ambrel::test_support::WriteBytes(file, bytes);
    ProfileStore store(file);
    // The store speaks UTF-8 and the file Windows-1252, in which every byte is a character: the
    // fuzzed names and value are taken as the file's bytes.
    const std::string utf8Section = ambrel::Windows1252ToUtf8(section);
    const std::string utf8Key = ambrel::Windows1252ToUtf8(key);
    store.GetProfileInt("Settings", "Format", 0);
    store.GetProfileString(utf8Section, utf8Key, "fallback");
    const bool ok = store.WriteProfileString(utf8Section, utf8Key, ambrel::Windows1252ToUtf8(value));
    Require(ok == Writable(section, key, value));
    if (!ok) return;
    const std::string expected = ambrel::Windows1252ToUtf8(value.substr(0, 4095));
    Require(store.GetProfileString(utf8Section, utf8Key) == expected);
    Require(ProfileStore(file).GetProfileString(utf8Section, utf8Key) == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(64);
    const std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(256);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    CheckDocument(bytes, section, key, value);
    CheckStore(bytes, section, key, value);
    return 0;
}
