#include "settings/profile_store.h"

#include <string>

#include "settings/profile_document.h"
#include "settings/profile_file.h"

namespace ambrel {

using profile::FileContent;
using profile::ProfileDocument;

// The file as last read or written, and the stamp that tells whether it is still current.
struct ProfileStore::Cache {
    bool loaded = false;
    profile::FileStamp stamp;
    timespec seenAt{};
    ProfileDocument document;

    const ProfileDocument& Current(const ProfileStore& store) {
        const std::filesystem::path& file = store.path_;
        const timespec now = profile::Now();
        // A stamp too new to be trusted is not even looked at: the content decides.
        if (loaded && !profile::MayChangeUnseen(stamp, seenAt) && profile::StampOf(file) == stamp) return document;
        FileContent content = profile::ReadProfileFile(file);
        if (!loaded || content.bytes != document.bytes()) document = ProfileDocument(std::move(content.bytes));
        Remember(content.stamp, now);
        if (!content.trouble.empty()) {
            store.Report(content.oversized ? ProfileTrouble::Kind::ReadInPart : ProfileTrouble::Kind::NotRead,
                         std::move(content.trouble));
        }
        return document;
    }

    void Remember(const profile::FileStamp& newStamp, const timespec& now) {
        stamp = newStamp;
        seenAt = now;
        loaded = true;
    }
};

ProfileStore::ProfileStore(std::filesystem::path file) : path_(std::move(file)), cache_(std::make_unique<Cache>()) {}

ProfileStore::~ProfileStore() = default;

int ProfileStore::GetProfileInt(std::string_view section, std::string_view key, int fallback) const {
    try {
        std::optional<std::string_view> value = cache_->Current(*this).Find(section, key);
        if (!value || value->empty()) return fallback;
        return profile::ReadLeadingInt(*value);
    } catch (...) { // out of memory on a monstrous file: as if the key were missing
        return fallback;
    }
}

std::string ProfileStore::GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view fallback) const {
    std::optional<std::string> value = FindProfileString(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

std::optional<std::string> ProfileStore::FindProfileString(std::string_view section, std::string_view key) const {
    try {
        std::optional<std::string_view> value = cache_->Current(*this).Find(section, key);
        if (!value) return std::nullopt;
        return std::string(*value);
    } catch (...) {
        return std::nullopt;
    }
}

bool ProfileStore::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

bool ProfileStore::WriteProfileString(std::string_view section, std::string_view key,
                                      std::optional<std::string_view> text) {
    if (!profile::IsWritableSectionName(section) || !profile::IsWritableKeyName(key) ||
        (text && !profile::IsWritableValue(*text))) {
        return false;
    }
    std::string failure;
    try {
        // Deleting from a file that does not exist changes nothing: create no folder for it.
        if (!text && !profile::StampOf(path_).exists) return true;
        const timespec now = profile::Now();
        profile::UpdateResult result =
            profile::UpdateProfileFile(path_, [&](const FileContent& content) -> std::optional<std::string> {
                return ProfileDocument(content.bytes).WithValue(section, key, text);
            });
        if (result.content) {
            FileContent& written = *result.content;
            if (written.bytes != cache_->document.bytes()) cache_->document = ProfileDocument(std::move(written.bytes));
            cache_->Remember(written.stamp, now);
            return true;
        }
        failure = std::move(result.failure);
    } catch (...) { // only memory can run out on the way
        failure = "out of memory";
    }
    Report(ProfileTrouble::Kind::NotWritten, std::move(failure));
    return false;
}

void ProfileStore::ReportTroubleTo(std::function<void(const ProfileTrouble&)> reporter) {
    reporter_ = std::move(reporter);
}

void ProfileStore::Report(ProfileTrouble::Kind kind, std::string reason) const {
    if (reporter_) reporter_(ProfileTrouble{kind, std::move(reason)});
}

} // namespace ambrel
