#pragma once

#include <cstdint>

#include <sys/stat.h>

namespace platform {

// One version of one file as far as a process can tell: the file itself
// (device and inode), its size and its modification and status-change times.
// Writing into the file changes the times; renaming a new file into its place
// changes the inode as well.
struct FileIdentity {
    bool exists = false; // false when no file was looked at, or there was none
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    timespec modified {};
    timespec changed {};

    static FileIdentity of(const struct stat& st)
    {
        FileIdentity id;
        id.exists = true;
        id.device = std::uint64_t(st.st_dev);
        id.inode = std::uint64_t(st.st_ino);
        id.size = std::int64_t(st.st_size);
        id.modified = st.st_mtim;
        id.changed = st.st_ctim;
        return id;
    }

    // The same size and times: the same version, when both describe one file.
    bool sameVersion(const FileIdentity& other) const
    {
        return size == other.size && sameTime(modified, other.modified) && sameTime(changed, other.changed);
    }

    // The same file in the same version (or no file on either side).
    bool operator==(const FileIdentity& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode && sameVersion(other);
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }

private:
    static bool sameTime(const timespec& a, const timespec& b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
};

} // namespace platform
