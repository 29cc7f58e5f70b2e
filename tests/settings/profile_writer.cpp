// Another running copy of the converter, as far as the settings file goes; the tests of
// sharing and crashes start it beside themselves:
//   profile_writer FILE set SECTION KEY VALUE    one write
//   profile_writer FILE keys PREFIX COUNT         keys PREFIX0 ... in the sections Even and Odd
//   profile_writer FILE forever KEYS PADDING      keys k0 ... k<KEYS-1> in section S in turn,
//                                                 each the write's number and PADDING letters p,
//                                                 until it is killed
//   profile_writer FILE favorites NAME COUNT      the favourite pair Distance: NAME -> To 0 added,
//                                                 then each next one added and the one before
//                                                 removed, as Ctrl+D and Remove This Pair do,
//                                                 up to To COUNT-1
// Exits with 0 when every write succeeded, 1 when one was lost, 2 for bad arguments.
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "settings/favorites.h"
#include "settings/profile_store.h"
#include "settings_test_support.h"

namespace {

using ambrel::FavoritePair;
using ambrel::ProfileStore;
using ambrel::test_support::Numbered;

// A copy's pair number `n`: Distance, NAME -> To n.
FavoritePair PairOf(const std::string& name, int n) { return {"Distance", name, Numbered("To ", n)}; }

int Run(const std::filesystem::path& file, const std::vector<std::string>& words) {
    ProfileStore store(file);
    if (words.size() == 4 && words[0] == "set") return store.WriteProfileString(words[1], words[2], words[3]) ? 0 : 1;
    if (words.size() == 3 && words[0] == "keys") {
        bool ok = true;
        for (int i = 0; i < std::stoi(words[2]); ++i) {
            ok = store.WriteProfileInt(i % 2 ? "Odd" : "Even", Numbered(words[1], i), i) && ok;
            // A running copy writes now and then, never back to back for seconds: without a
            // pause, the copy that holds the lock takes it again at once, and on a loaded
            // machine the other one's bounded wait for it can run out.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ok ? 0 : 1;
    }
    if (words.size() == 3 && words[0] == "favorites") {
        bool ok = true;
        for (int n = 0; n < std::stoi(words[2]); ++n) {
            ok =
                ambrel::ChangeFavorites(
                    store, [&](std::vector<FavoritePair>& pairs) { return AddFavorite(pairs, PairOf(words[1], n)); }) &&
                ok;
            if (n > 0) {
                ok = ambrel::ChangeFavorites(store,
                                             [&](std::vector<FavoritePair>& pairs) {
                                                 return RemoveFavorite(pairs, PairOf(words[1], n - 1));
                                             }) &&
                     ok;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // as the keys above
        }
        return ok ? 0 : 1;
    }
    if (words.size() == 3 && words[0] == "forever") {
        const int keys = std::stoi(words[1]);
        const std::string padding(std::stoul(words[2]), 'p');
        for (long i = 0;; ++i) store.WriteProfileString("S", Numbered("k", i % keys), Numbered("", i, padding));
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The file's path as it was given, whatever the ANSI code page can hold.
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    const std::filesystem::path file = argc > 1 ? std::filesystem::path(wide[1]) : std::filesystem::path();
    ::LocalFree(wide);
#else
    const std::filesystem::path file = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path();
#endif
    if (argc < 3) return 2;
    return Run(file, std::vector<std::string>(argv + 2, argv + argc));
}
