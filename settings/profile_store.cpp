#include "settings/profile_store.h"

#include <string>
#include <utility>

#include "settings/profile_document.h"
#include "settings/profile_file.h"
#include "text/windows1252.h"

namespace ambrel {

// The file as last read or written, and the stamp that tells whether it is still current.
struct ProfileStore::Cache {
    bool loaded = false;
    FileStamp stamp;
    timespec seenAt{};
    ProfileDocument document;

    const ProfileDocument& Current(const ProfileStore& store) {
        const std::filesystem::path& file = store.path_;
        const timespec now = Now();
        // A stamp too new to be trusted is not even looked at: the content decides.
        if (loaded && !MayChangeUnseen(stamp, seenAt)) {
            ++store.use_.checks;
            if (StampOf(file) == stamp) return document;
        }
        ++store.use_.reads;
        FileContent content = ReadProfileFile(file);
        if (!loaded || content.bytes != document.bytes()) document = ProfileDocument(std::move(content.bytes));
        Remember(content.stamp, now);
        if (!content.trouble.empty()) {
            store.Report(content.oversized ? ProfileTrouble::Kind::ReadInPart : ProfileTrouble::Kind::NotRead,
                         std::move(content.trouble));
        }
        return document;
    }

    void Remember(const FileStamp& newStamp, const timespec& now) {
        stamp = newStamp;
        seenAt = now;
        loaded = true;
    }
};

// The open batch: how deep it is nested, the changes it collected, and the snapshot its reads
// share (the file as first read in it, with the changes up to `applied`).
struct ProfileStore::Batch {
    int depth = 0;
    std::vector<Change> changes;
    std::optional<ProfileKeys> snapshot;
    std::size_t applied = 0;

    const ProfileKeys& View(const ProfileStore& store) {
        if (!snapshot) snapshot.emplace(store.cache_->Current(store).bytes());
        for (; applied < changes.size(); ++applied) changes[applied](*snapshot);
        return *snapshot;
    }
};

ProfileStore::ProfileStore(std::filesystem::path file)
    : path_(std::move(file)), cache_(std::make_unique<Cache>()), batch_(std::make_unique<Batch>()) {}

ProfileStore::~ProfileStore() = default;

std::optional<std::string_view> ProfileStore::Find(std::string_view section, std::string_view key) const {
    if (batch_->depth > 0) return batch_->View(*this).Find(section, key);
    return cache_->Current(*this).Find(section, key);
}

int ProfileStore::GetProfileInt(std::string_view section, std::string_view key, int fallback) const {
    try {
        const std::optional<std::string> sectionBytes = Utf8ToWindows1252(section);
        const std::optional<std::string> keyBytes = Utf8ToWindows1252(key);
        if (!sectionBytes || !keyBytes) return fallback; // the file holds no such name
        std::optional<std::string_view> value = Find(*sectionBytes, *keyBytes);
        if (!value || value->empty()) return fallback;
        return ReadLeadingInt(*value);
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
        const std::optional<std::string> sectionBytes = Utf8ToWindows1252(section);
        const std::optional<std::string> keyBytes = Utf8ToWindows1252(key);
        if (!sectionBytes || !keyBytes) return std::nullopt; // the file holds no such name
        std::optional<std::string_view> value = Find(*sectionBytes, *keyBytes);
        if (!value) return std::nullopt;
        return Windows1252ToUtf8(*value);
    } catch (...) {
        return std::nullopt;
    }
}

bool ProfileStore::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

bool ProfileStore::WriteProfileString(std::string_view section, std::string_view key,
                                      std::optional<std::string_view> text) {
    if (!IsWritableKey(section, key, text)) return false;
    try {
        return ChangeKeys([section = std::string(section), key = std::string(key),
                           text = text ? std::optional<std::string>(*text) : std::nullopt](ProfileKeys& keys) {
            keys.WriteProfileString(section, key, text);
        });
    } catch (...) { // only memory can run out on the way
        Report(ProfileTrouble::Kind::NotWritten, "out of memory");
        return false;
    }
}

bool ProfileStore::ChangeKeys(Change change) {
    try {
        if (batch_->depth == 0) return Apply({std::move(change)});
        batch_->changes.push_back(std::move(change));
        return true;
    } catch (...) { // only memory can run out on the way
        Report(ProfileTrouble::Kind::NotWritten, "out of memory");
        return false;
    }
}

bool ProfileStore::Apply(const std::vector<Change>& changes) {
    const auto run = [&changes](const std::string& bytes) {
        ProfileKeys keys(bytes);
        for (const Change& change : changes) change(keys);
        return keys;
    };
    std::string failure;
    try {
        // Changes that write nothing to no file (deletions) create nothing, not even a folder for it.
        if (!StampOf(path_).exists && !run({}).written()) return true;
        const timespec now = Now();
        ++use_.updates;
        UpdateResult result =
            UpdateProfileFile(path_, [&run](const FileContent& content) -> std::optional<std::string> {
                ProfileKeys after = run(content.bytes);
                if (!after.written()) return std::nullopt;
                return after.bytes();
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

ProfileBatch::ProfileBatch(ProfileStore& store) : store_(store) { ++store_.batch_->depth; }

ProfileBatch::~ProfileBatch() {
    ProfileStore::Batch& batch = *store_.batch_;
    if (--batch.depth > 0) return;
    std::vector<ProfileStore::Change> changes = std::move(batch.changes);
    batch = ProfileStore::Batch();
    if (!changes.empty()) store_.Apply(changes);
}

} // namespace ambrel
