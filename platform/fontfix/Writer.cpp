#include "fontfix/Writer.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fontfix/FontFix.h"
#include "l10n/Translations.h"

namespace pf::fontfix {
namespace {

const l10n::Catalogue& M() { return l10n::Messages(); }

QString Name(const QByteArray& path) { return QFile::decodeName(path); }
QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

[[noreturn]] void Fail(const QString& message) { throw FixError(AnsiString(message.toStdString())); }

[[noreturn]] void CannotWrite(const QByteArray& file, int error) {
    //: An error of --fix-fonts. %1: the file; %2: the system's reason.
    Fail(M().Translate("FixFonts", "%1: cannot write it: %2").arg(Name(file), Reason(error)));
}

QByteArray Directory(const QByteArray& file) { return file.left(file.lastIndexOf('/')); }

// What a temporary file of the program's is called: hidden, and not ending in ".conf", so that
// fontconfig never reads it.
QByteArray TemporaryPrefix() { return QByteArray(".") + kRuleFileName + "."; }

// Removes the temporary files of runs that have ended (killed at the rename, or before it): under
// the lock, no other run is writing one. (Version 1.1.0 named them by process id.)
void RemoveStale(const QByteArray& dir) {
    DIR* d = ::opendir(dir.constData());
    if (!d) return;
    const QByteArray prefix = TemporaryPrefix();
    while (const dirent* entry = ::readdir(d)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix) && name.endsWith(".tmp")) ::unlink((dir + '/' + name).constData());
    }
    ::closedir(d);
}

// Where the file's bytes go: the file, or the file a symbolic link in its place links to.
QByteArray Target(const QByteArray& file) {
    struct stat st {};
    if (::lstat(file.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    char* resolved = ::realpath(file.constData(), nullptr);
    if (!resolved) return file;
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}

int held = 0;  // how many FileLocks this process holds, the one flock among them

// The permission bits the user's umask gives a file, never writable by group or others.
mode_t FileMode() {
    mode_t mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("Umask:")) mask = mode_t(line.mid(6).trimmed().toUInt(nullptr, 8));
    }
    return 0644 & ~mask;
}

// Removes the directories this run made, innermost first, each only while empty: another run's
// file keeps its directories.
void RemoveMade(const QList<QByteArray>& made) {
    for (auto m = made.crbegin(); m != made.crend(); ++m) ::rmdir(m->constData());
}

// The directories from the configuration home down to the file's, outermost first.
QList<QByteArray> Chain(const UserRulePlace& place) {
    QList<QByteArray> chain;
    for (QByteArray d = Directory(place.file); d.size() >= place.configHome.size(); d = Directory(d)) {
        chain.prepend(d);
        if (d == place.configHome) break;
    }
    return chain;
}

// Makes the directories from the configuration home down to the file's that are missing, 0700;
// those this run made, outermost first.
QList<QByteArray> MakeDirectories(const UserRulePlace& place) {
    const QList<QByteArray> chain = Chain(place);
    QList<QByteArray> made;
    for (const QByteArray& d : chain) {
        if (::mkdir(d.constData(), 0700) == 0) {
            made << d;
            continue;
        }
        int error = errno;
        struct stat st {};
        if (error == EEXIST) {
            if (::stat(d.constData(), &st) == 0 && S_ISDIR(st.st_mode)) continue;  // another run's, or the user's
            // Something else of that name: a file, or a link to nothing or to itself, which
            // stat says.
            error = ::stat(d.constData(), &st) == 0 ? ENOTDIR : errno;
        }
        RemoveMade(made);
        //: An error of --fix-fonts. %1: a directory that could not be made; %2: the system's reason.
        Fail(M().Translate("FixFonts", "%1: cannot create the directory: %2").arg(Name(d), Reason(error)));
    }
    return made;
}

bool WriteAll(int fd, const QByteArray& contents) {
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t n = ::write(fd, contents.constData() + done, size_t(contents.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// One attempt; ENOENT when a directory went away meanwhile (another run's clean-up).
int TryWrite(const UserRulePlace& place, const QByteArray& contents, QList<QByteArray>& made) {
    made += MakeDirectories(place);
    RemoveStale(Directory(place.file));
    const QByteArray target = Target(place.file);
    const QByteArray dir = Directory(target);
    QByteArray temporary = dir + '/' + TemporaryPrefix() + "XXXXXX.tmp";
    const int fd = ::mkostemps(temporary.data(), 4, O_CLOEXEC);  // 0600, a name no file has
    if (fd < 0) return errno;
    int error = 0;
    if (::fchmod(fd, FileMode()) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0) error = errno;
    if (error) {
        ::unlink(temporary.constData());
        return error;
    }
    if (const int d = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);  // the rename itself on disk
        ::close(d);
    }
    return 0;
}

}  // namespace

void WriteWhole(const UserRulePlace& place, const QByteArray& contents) {
    QList<QByteArray> made;
    int error = ENOENT;
    for (int attempt = 0; attempt < 3 && error == ENOENT; ++attempt) {
        try {
            error = TryWrite(place, contents, made);
        } catch (const FixError&) {
            RemoveMade(made);
            throw;
        }
    }
    if (!error) return;
    RemoveMade(made);
    CannotWrite(place.file, error);
}

int MissingDirectories(const UserRulePlace& place) {
    const QList<QByteArray> chain = Chain(place);
    int missing = 0;
    for (const QByteArray& d : chain) {
        struct stat st {};
        if (::stat(d.constData(), &st) != 0) ++missing;
    }
    return missing;
}

bool RemoveFile(const UserRulePlace& place, int madeDirectories) {
    RemoveStale(Directory(place.file));
    if (::unlink(place.file.constData()) != 0) {
        const int error = errno;
        if (error == ENOENT) return false;
        //: An error of --undo-fix-fonts. %1: the file; %2: the system's reason.
        Fail(M().Translate("FixFonts", "%1: cannot remove it: %2").arg(Name(place.file), Reason(error)));
    }
    const QList<QByteArray> chain = Chain(place);
    RemoveMade(chain.mid(chain.size() - std::min<qsizetype>(madeDirectories, chain.size())));
    return true;
}

FileLock::FileLock(const UserRulePlace& place) {
    if (held++ > 0 || place.parent.isEmpty()) return;
    fd_ = ::open(place.parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(fd_);  // no locks on this file system
        fd_ = -1;
        return;
    }
}

FileLock::~FileLock() {
    --held;
    if (fd_ >= 0) ::close(fd_);  // and with it the lock
}

}  // namespace pf::fontfix
