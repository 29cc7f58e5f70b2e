// Parts of tests where file permissions must bind run in a child process without the
// superuser's rights: as nobody when the tests run as root, else as the user running them.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel::test_support {

namespace unprivileged_detail {

inline bool GiveUpRoot() {
    if (::geteuid() != 0) return true;
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

inline void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

inline std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

inline std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace unprivileged_detail

// Runs `work(folder)` in a child process without the superuser's rights, in a new empty folder
// of the child's own under the temporary folder (removed afterwards, whatever its permissions),
// and returns the text `work` returns with that folder's path written "<folder>"; or, when the
// child could not do so, a text that says what went wrong.
template <class Work>
std::string InUnprivilegedChild(Work work) {
    namespace detail = unprivileged_detail;
    int ends[2];
    if (::pipe(ends) != 0) return "<no pipe>";
    const pid_t child = ::fork();
    if (child < 0) return "<no child process>";
    if (child == 0) {
        ::close(ends[0]);
        std::string text = "<could not give up the superuser's rights>";
        if (detail::GiveUpRoot()) {
            std::string folder = (std::filesystem::temp_directory_path() / "ambrel-unprivileged-XXXXXX").string();
            if (::mkdtemp(folder.data()) == nullptr) {
                text = "<no temporary folder>";
            } else {
                try {
                    text = detail::ReplacedAll(work(std::filesystem::path(folder)), folder, "<folder>");
                } catch (...) {
                    text = "<the work threw>";
                }
                ::chmod(folder.c_str(), 0700);
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        }
        detail::WriteAll(ends[1], text);
        ::_exit(0); // no clean-up of the parent's copy: that is the parent's
    }
    ::close(ends[1]);
    std::string text = detail::ReadAll(ends[0]);
    ::close(ends[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        text += "<the child process failed>";
    }
    return text;
}

// The entries of a folder, one a line in name order: name, kind and permissions, inode, size
// and modification time, and the bytes of small regular files; to tell that nothing changed.
inline std::string FolderListing(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> lines;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat st;
        if (::lstat(entry.path().c_str(), &st) != 0) continue;
        std::string line = entry.path().filename().string() + " mode " + std::to_string(st.st_mode) + " inode " +
                           std::to_string(st.st_ino) + " size " + std::to_string(st.st_size) + " modified " +
                           std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
        if (S_ISREG(st.st_mode) && st.st_size < 4096 && (st.st_mode & S_IRUSR)) {
            std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
            if (FILE* file = std::fopen(entry.path().c_str(), "rb")) {
                bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
                std::fclose(file);
            }
            line += " bytes " + bytes;
        }
        lines.push_back(line);
    }
    if (error) return "<cannot list: " + error.message() + ">";
    std::sort(lines.begin(), lines.end());
    std::string listing;
    for (const auto& line : lines) listing += line + '\n';
    return listing;
}

} // namespace ambrel::test_support
