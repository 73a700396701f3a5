#pragma once
// The one place that changes the user's files: the program's file written whole or not at all,
// or removed. Written to a temporary file of the program's own name beside it, checked, synced
// and renamed over it, so that a full disk, a kill or a crash leaves the old file or the new one,
// never a part; the directories it needs made private (0700) below a home that exists; the file
// never writable by others whatever the umask. Runs that change the file hold its lock
// (FileLock), so a temporary file of the program's that another run left is a killed run's. Throws FixError naming the
// file and the reason; nothing on disk has changed then (bar empty directories it made and
// could not remove).
#include <QByteArray>

#include "fontfix/UserRule.h"

namespace pf::fontfix {

// While one lives, this run alone of all the program's runs on the same home (in this process or
// another, in any PID namespace: a container's, a sandbox's) reads, writes or removes the
// program's file: an exclusive flock(2) on the directory that holds the configuration home, which
// exists wherever the file has a place. Taken again in the process that holds it, it is the same
// lock. Where the file system has no such locks, runs go on unlocked.
class FileLock {
public:
    explicit FileLock(const UserRulePlace& place);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

// Writes contents to place.file; where that is a symbolic link (into a dotfiles directory, say),
// to the file it links to, which stays where it is. The directories it needs are made; how many,
// innermost first (0 to 3, as OwnFile::madeDirectories counts them), is what MissingDirectories
// says before.
void WriteWhole(const UserRulePlace& place, const QByteArray& contents);

// How many of the file's directories (conf.d, fontconfig, the configuration home) are missing now:
// those WriteWhole would make.
int MissingDirectories(const UserRulePlace& place);

// Removes place.file, then the innermost madeDirectories of its directories while they are
// empty; false when there is no file.
bool RemoveFile(const UserRulePlace& place, int madeDirectories);

}  // namespace pf::fontfix
