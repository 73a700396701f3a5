#include "cli/PictureCommand.h"

#include <QGuiApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "l10n/Translations.h"
#include "cli/Offscreen.h"
#include "cli/Reporting.h"
#include "qt/Picture.h"

namespace pf::cli {

using namespace pf::qt;
namespace {

// Writes the PNG whole to file, or to standard output for "-"; what went wrong when it could
// not, in the messages' language. A file is replaced only once all of it is written; what is
// no file (a device, a pipe) is written to as it is, never replaced.
QString Write(const QByteArray& png, const std::string& file) {
    const l10n::Catalogue& m = l10n::Messages();
    if (file == "-") {
        if (std::fwrite(png.constData(), 1, std::size_t(png.size()), stdout) == std::size_t(png.size()) &&
            std::fflush(stdout) == 0)
            return {};
        //: %1: the system's reason.
        return m.Translate("Command", "cannot write the picture to standard output: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // By the bytes of its name, which need not be UTF-8.
    //: %1: the file --picture was to write; %2: the reason.
    const QString failure = m.Translate("Command", "cannot write %1: %2");
    const auto failed = [&](int error) {
        return failure.arg(QString::fromLocal8Bit(file.c_str()), QString::fromLocal8Bit(std::strerror(error)));
    };
    const auto writeAll = [&](int fd) {
        for (qsizetype done = 0; done < png.size();) {
            const ssize_t n = ::write(fd, png.constData() + done, std::size_t(png.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return n < 0 ? errno : EIO;
            done += n;
        }
        return 0;
    };
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return failed(EISDIR);
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return failed(errno);
        const int error = writeAll(fd);
        ::close(fd);
        return error ? failed(error) : QString();
    }
    const std::size_t slash = file.rfind('/');
    std::string temporary = (slash == std::string::npos ? std::string(".") : file.substr(0, std::max<std::size_t>(slash, 1))) +
                            "/.captiontest-picture.XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return failed(errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, 0666 & ~mask) != 0 ? errno : writeAll(fd);
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error) ::unlink(temporary.c_str());
    return error ? failed(error) : QString();
}

QString CheckTheme(const std::string& value) {
    if (value == "light" || value == "dark" || value == "both") return {};
    //: %1: what was given as a theme. light, dark and both stay as they are.
    return l10n::Messages().Translate("Command", "'%1' is not a theme (light, dark or both)").arg(QString::fromLocal8Bit(value.c_str()));
}

QString Refuse(const Action&, const std::string& option) {
    //: %1: an option, --report, --json or --compare, given with --picture.
    return l10n::Messages().Translate("Command", "%1 does not go with --picture").arg(QString::fromStdString(option));
}

int Run(const Given& given, const std::string& program, const ProgramRunner& runProgram) {
    PictureOptions options = PictureOptions::Of(given);
    if (!UserText(given, program, options.text)) return 2;
    return RunPicture(options, program, runProgram);
}

}  // namespace

const Job& PictureJob() {
    static const Job job{
        .actions = {{.option = {.name = "picture",
                                //: The name of an option's value in the help (--picture FILE, --compare FILE,
                                //: --text-file FILE): a file's name.
                                .value = QT_TRANSLATE_NOOP("Command", "FILE"),
                                .file = true,
                                //: What --picture FILE does, in the help's list of options: lines of
                                //: at most 57 columns, which the help indents.
                                .help = QT_TRANSLATE_NOOP("Command", "draw the window under each locale (as with --locale; the\n"
                                                                     "current one without) into one PNG, FILE ('-': standard\n"
                                                                     "output): each window with what draws each line and how\n"
                                                                     "other programs draw the sample (or the text of --text\n"
                                                                     "or --text-file); needs no display")},
                     .takes = {"theme", "locale", "text", "text-file"},
                     .run = Run}},
        .options = {{.name = "theme",
                     //: The name of the value of --theme THEME in the help: light, dark or both.
                     .value = QT_TRANSLATE_NOOP("Command", "THEME"),
                     .check = CheckTheme,
                     //: What --theme THEME does, in the help's list of options: lines of at most 57
                     //: columns, which the help indents. light, dark and both stay as they are.
                     .help = QT_TRANSLATE_NOOP("Command", "draw it in the desktop's light colours, dark ones, or\n"
                                                          "both (light, dark or both; default: light)")}},
        //: A usage line of the help, after the program's name. The options and light|dark|both stay
        //: as they are; the names of the other values are those of the help's options.
        .usage = {QT_TRANSLATE_NOOP("Command", "--picture FILE [--locale NAME]... [--theme light|dark|both] [--text TEXT | --text-file FILE]")},
        //: A line of --help, after the exit statuses of --report and --compare.
        .status = {QT_TRANSLATE_NOOP("Command", "--picture exits as --report does, and with 2 when FILE cannot be written.")},
        .refuse = Refuse,
        .check = CheckLocalesAndText,
    };
    return job;
}

PictureOptions PictureOptions::Of(const Given& given) {
    PictureOptions options;
    options.picture = given.Last("picture");
    options.locales = Locales(given);
    const std::string theme = given.Last("theme");
    if (theme == "dark") options.themes = {Theme::Dark};
    if (theme == "both") options.themes = {Theme::Light, Theme::Dark};
    return options;
}

int RunPicture(const PictureOptions& command, const std::string& program, const ProgramRunner& runProgram) {
    // Per locale, a window in each theme, one after another.
    std::vector<OffscreenJob> jobs;
    std::vector<std::optional<std::string>> locales(command.locales.begin(), command.locales.end());
    if (locales.empty()) locales.emplace_back();
    for (const std::optional<std::string>& locale : locales)
        for (Theme theme : command.themes) jobs.push_back({locale, true, theme, command.text});
    const std::optional<std::vector<OffscreenWindow>> windows = MakeOffscreen(jobs, program, runProgram);
    if (!windows) return 2;
    const report::Report report = Merged(*windows, command.themes.size());

    // Drawn in an application of this process's own, on the offscreen platform: the windows'
    // are gone with their processes.
    UseOffscreenPlatform();
    int argc = 1;
    std::string name = program;
    char* argv[] = {name.data(), nullptr};
    QGuiApplication app(argc, argv);
    QList<QImage> tiles;
    for (qsizetype l = 0; l < report.locales.size(); ++l) {
        QList<QImage> drawn;
        for (std::size_t t = 0; t < command.themes.size(); ++t)
            drawn << (*windows)[std::size_t(l) * command.themes.size() + t].picture;
        tiles << Tile(report.locales[l], drawn);
    }
    const QString error = Write(Png(Composed(tiles)), command.picture);
    if (!error.isEmpty()) {
        Complain(program, error);
        return 2;
    }
    return report.Problems() ? 1 : 0;
}

}  // namespace pf::cli
