#include "fontfix/Writer.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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
// fontconfig never reads it; the writer's process id in it, so that the next run can tell a
// temporary file left by a killed run from one another run is writing now.
QByteArray TemporaryPrefix() { return QByteArray(".") + kRuleFileName + "."; }
QByteArray TemporaryName(pid_t pid) { return TemporaryPrefix() + QByteArray::number(pid) + ".tmp"; }

// Removes the temporary files of runs that have ended (killed at the rename, or before it).
void RemoveStale(const QByteArray& dir) {
    DIR* d = ::opendir(dir.constData());
    if (!d) return;
    const QByteArray prefix = TemporaryPrefix();
    while (const dirent* entry = ::readdir(d)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(".tmp")) continue;
        bool number = false;
        const qint64 pid = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&number);
        if (!number || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;  // its writer still runs
        ::unlink((dir + '/' + name).constData());
    }
    ::closedir(d);
}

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

// Makes the directories from the configuration home down to dir that are missing, 0700; those
// this run made, outermost first.
QList<QByteArray> MakeDirectories(const UserRulePlace& place, const QByteArray& dir) {
    QList<QByteArray> chain;
    for (QByteArray d = dir; d.size() >= place.configHome.size(); d = Directory(d)) {
        chain.prepend(d);
        if (d == place.configHome) break;
    }
    QList<QByteArray> made;
    for (const QByteArray& d : chain) {
        if (::mkdir(d.constData(), 0700) == 0) {
            made << d;
            continue;
        }
        const int error = errno;
        struct stat st {};
        if (error == EEXIST && ::stat(d.constData(), &st) == 0 && S_ISDIR(st.st_mode)) continue;  // another run's, or the user's
        RemoveMade(made);
        //: An error of --fix-fonts. %1: a directory that could not be made; %2: the system's reason.
        Fail(M().Translate("FixFonts", "%1: cannot create the directory: %2").arg(Name(d), Reason(error == EEXIST ? ENOTDIR : error)));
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
    const QByteArray dir = Directory(place.file);
    made += MakeDirectories(place, dir);
    RemoveStale(dir);
    const QByteArray temporary = dir + '/' + TemporaryName(::getpid());
    ::unlink(temporary.constData());  // a process of this id before, killed
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno;
    int error = 0;
    if (::fchmod(fd, FileMode()) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno ? errno : EIO;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.constData(), place.file.constData()) != 0) error = errno;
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

bool RemoveFile(const UserRulePlace& place) {
    RemoveStale(Directory(place.file));
    if (::unlink(place.file.constData()) == 0) return true;
    const int error = errno;
    if (error == ENOENT) return false;
    //: An error of --undo-fix-fonts. %1: the file; %2: the system's reason.
    Fail(M().Translate("FixFonts", "%1: cannot remove it: %2").arg(Name(place.file), Reason(error)));
}

}  // namespace pf::fontfix
