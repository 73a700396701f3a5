#include "fontfix/FontFix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <map>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fontfix/Writer.h"

#include "fonts/Configuration.h"
#include "fonts/Desktop.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/Packages.h"
#include "fonts/RulesFiles.h"
#include "l10n/LanguageNames.h"
#include "report/Report.h"

namespace pf::fontfix {
namespace {

using Config = fonts::Owned<FcConfig>;

const l10n::Catalogue& M() { return l10n::Messages(); }

// What is read of a file that may be the program's: more than it ever writes.
constexpr qint64 kMaxReadSize = 16 * 1024 * 1024 + 1;

[[noreturn]] void Fail(const QString& message) { throw FixError(AnsiString(message.toStdString())); }

QList<fonts::DesktopChoice> Choices(FcConfig* config, const fonts::Sample& sample) {
    if (!config) {
        // A file of the user's that fontconfig skips makes the whole load fail here: named.
        if (const QString broken = fonts::BrokenUserFile(); !broken.isEmpty()) Fail(broken);
        //: An error of --fix-fonts: fontconfig could not load the system's configuration.
        Fail(M().Translate("FixFonts", "the system's font configuration cannot be loaded"));
    }
    QList<fonts::DesktopChoice> all;
    for (const QList<fonts::DesktopChoice>& language : fonts::DesktopChoices(config, FixLanguages(), sample)) all += language;
    return all;
}

// The program's file as it is now: none when there is none. Throws unless it is exactly what
// the program wrote (ReadOwnFile): a file the user edited is the user's now, and so is one of
// another's; and for anything in its place that is not a regular file or a link to one (a FIFO
// would never end), which is not opened for reading.
std::optional<OwnFile> CheckOurs(const UserRulePlace& place, const QString& file) {
    struct stat st {};
    if (::lstat(place.file.constData(), &st) != 0) return std::nullopt;
    const auto notRegular = [&] {
        //: An error of --fix-fonts and --undo-fix-fonts: what is in the place of the program's
        //: file is not a file (a directory, a FIFO, a device, a link to none of them or to
        //: nothing). %1: the file.
        Fail(M().Translate("FixFonts", "%1 is not a regular file; it is left as it is").arg(file));
    };
    if (::stat(place.file.constData(), &st) != 0 || !S_ISREG(st.st_mode)) notRegular();
    // By the bytes of its name, which need not be UTF-8; without blocking, should a FIFO take
    // its place meanwhile.
    QFile in;
    const int fd = ::open(place.file.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 || !in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) ::close(fd);
        //: An error of --fix-fonts. %1: a file; %2: the system's reason.
        Fail(M().Translate("FixFonts", "%1: cannot read it: %2").arg(file, reason));
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) notRegular();
    const QByteArray contents = in.read(kMaxReadSize);
    if (std::optional<OwnFile> own = ReadOwnFile(contents)) return own;
    if (Marked(contents)) {
        //: An error of --fix-fonts and --undo-fix-fonts: the program's file was changed since the
        //: program wrote it (by the user, say), so it is the user's now. %1: the file.
        Fail(M().Translate("FixFonts", "%1 was changed since captiontest wrote it; it is left as it is (remove it to let captiontest write it again)")
                 .arg(file));
    }
    //: An error of --fix-fonts: a file of the name the program writes is someone else's.
    //: %1: the file; %2: the program's name.
    Fail(M().Translate("FixFonts", "%1 was not written by %2; it is left as it is").arg(file, QLatin1String(kRuleFileWriter)));
}

// Whether a family's name holds what a font rule (XML 1.0) cannot: control characters.
bool Unwritable(const QString& family) {
    return std::any_of(family.begin(), family.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Why the configuration would not read the program's file, in words.
QString Unread() {
    QString why;
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        //: Why fontconfig would not read the program's file: XDG_CONFIG_HOME is set to nothing.
        why = M().Translate("FixFonts", "XDG_CONFIG_HOME is set but empty, and fontconfig then reads nothing of ~/.config");
    } else if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME") && !qgetenv("XDG_CONFIG_HOME").startsWith('/')) {
        //: Why fontconfig would not read the program's file: XDG_CONFIG_HOME names a relative path.
        why = M().Translate("FixFonts", "XDG_CONFIG_HOME is not an absolute path, and fontconfig then reads nothing of ~/.config");
    } else if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
        //: Why fontconfig would not read the program's file. %1: the file FONTCONFIG_FILE names.
        why = M().Translate("FixFonts", "%1, which FONTCONFIG_FILE names, does not include the user's directory")
                  .arg(qEnvironmentVariable("FONTCONFIG_FILE"));
    } else {
        //: Why fontconfig would not read the program's file: no file of the system's includes
        //: the user's directory (as 50-user.conf does).
        why = M().Translate("FixFonts", "no file of the system's font configuration includes the user's directory (as 50-user.conf does)");
    }
    return why;
}

// The user's own rules files that name the face staying where a rule of the program's did not
// win: the user's choice, said as such.
void NameUserRules(Plan& plan, const fonts::RulesFiles& files) {
    const bool outranked = std::any_of(plan.fixes.begin(), plan.fixes.end(),
                                       [](const Fix& f) { return !f.family.isEmpty() && !f.Fixed(); });
    if (!outranked) return;
    for (Fix& fix : plan.fixes) {
        if (fix.family.isEmpty() || fix.Fixed() || !fix.userRules.isEmpty()) continue;
        for (const QString& file : files.Files()) {
            if (fonts::SamePath(file, plan.file) || !files.User(file)) continue;
            if (files.Names(file).contains(fix.after.family, Qt::CaseInsensitive)) fix.userRules << file;
        }
    }
}

// A flagged choice whose face a rule of the user's own names (a rule that can put a font first:
// RulesFiles::Names) is the user's choice, whatever else puts it first too: named, and no rule
// written over it. A file that names generic families or judged languages speaks for those
// alone (an alias of sans-serif says nothing of serif). It is checked: the choice is the user's
// only where leaving those files out gives another face, alone or with the system's files that
// name the face too where those alone do not (the user's rule and a package's both put it
// first); a file that names the face and puts it first for nothing asked (an alias of another
// family) is not. The cause then named is the user's files, and the system's with them where
// only both left out give the language a face made for it.
void HonourUserRules(Plan& plan, const fonts::RulesFiles& files) {
    const QStringList generics{QStringLiteral("sans-serif"), QStringLiteral("serif"), QStringLiteral("monospace")};
    QStringList languages;
    for (const std::string& language : FixLanguages()) languages << QString::fromStdString(language);
    const auto speaksFor = [](const QStringList& names, const QStringList& kinds, const QString& one) {
        return names.contains(one, Qt::CaseInsensitive) ||
               std::none_of(kinds.begin(), kinds.end(), [&](const QString& k) { return names.contains(k, Qt::CaseInsensitive); });
    };
    std::map<QStringList, Config> configurations;  // by the files left out
    for (Fix& fix : plan.fixes) {
        if (fix.family.isEmpty()) continue;
        QStringList users, system;  // the files that name the face
        for (const QString& file : files.Files()) {
            if (fonts::SamePath(file, plan.file)) continue;
            const QStringList names = files.Names(file);
            if (!names.contains(fix.before.family, Qt::CaseInsensitive)) continue;
            if (!files.User(file))
                system << file;
            else if (speaksFor(names, generics, fix.before.generic) && speaksFor(names, languages, fix.before.language))
                users << file;
        }
        if (users.isEmpty()) continue;
        // The face chosen without the files; empty when none or the configuration cannot be built.
        const auto without = [&](const QStringList& out) {
            QStringList left = out;
            left << plan.file;
            left.sort();
            auto built = configurations.find(left);  // the same sets for every choice, as a rule
            if (built == configurations.end())
                built = configurations.emplace(left, files.LoadWithout(QSet<QString>(left.begin(), left.end()))).first;
            return built->second ? fonts::ChosenFamily(built->second.get(), fix.before.language.toStdString(),
                                                       fix.before.generic.toStdString(), plan.sample)
                                 : std::string();
        };
        const auto moves = [&](const QStringList& out) {
            const std::string family = without(out);
            return !family.empty() && QString::fromStdString(family).compare(fix.before.family, Qt::CaseInsensitive) != 0;
        };
        const auto ownFace = [&](const QStringList& out) {
            const std::string family = without(out);
            return !family.empty() && fonts::LanguageOfFamily(family).MadeFor(fix.before.language.toStdString());
        };
        // The user's choice: their files move the face, alone or with the system's.
        if (!moves(users) && (system.isEmpty() || !moves(users + system) || moves(system))) continue;
        fix.userRules = users;
        // What put it first, as the report names it: the user's files, and the system's too where
        // only both left out give the language its own face.
        if (!ownFace(users) && !system.isEmpty() && ownFace(users + system)) fix.systemRules = system;
        plan.rules.removeIf([&](const Rule& r) { return r.language == fix.before.language && r.generic == fix.before.generic; });
    }
}

}  // namespace

const std::vector<std::string>& FixLanguages() {
    // Every language a report can flag (whose faces are told apart: each CJK language, Singapore's
    // and Hong Kong's Chinese among them, under whichever locale they are the locale's own), and
    // English, which a rule must leave as it is.
    static const std::vector<std::string> languages = [] {
        std::vector<std::string> all(fonts::FaceLanguages().begin(), fonts::FaceLanguages().end());
        all.emplace_back("en");
        return all;
    }();
    return languages;
}

bool Fix::Fixed() const {
    return !after.family.isEmpty() && !after.otherLanguage &&
           fonts::LanguageOfFamily(after.family.toStdString()).MadeFor(before.language.toStdString());
}

bool Plan::Complete() const {
    for (const Fix& fix : fixes)
        if (!fix.Fixed()) return false;
    return true;
}

Plan MakePlan(const fonts::Sample& sample) {
    const fonts::AsUnderNoLocale asEachLanguagesLocale;
    Plan plan;
    plan.sample = sample;
    plan.place = UserRuleLocation();
    if (plan.place.file.isEmpty()) Fail(plan.place.problem);
    plan.file = QFile::decodeName(plan.place.file);
    const std::optional<OwnFile> own = CheckOurs(plan.place, plan.file);
    plan.madeDirectories = own ? own->madeDirectories : MissingDirectories(plan.place);
    if (own) plan.onDisk = own->rules;

    // What the user's programs choose without the file, and with the rules in it: the
    // configuration read again in memory, the rules where fontconfig would read the file.
    const Config disk(fonts::LoadConfiguration());
    const fonts::RulesFiles files(disk.get());
    if (!files.Problem().isEmpty()) Fail(files.Problem());
    if (!files.Reads(plan.file)) plan.unread = Unread();
    const Config without(files.LoadWithout({plan.file}));
    const QList<fonts::DesktopChoice> before = Choices(without.get(), sample);
    QList<qsizetype> flagged;  // the indexes of the flagged choices in `before`
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!fonts::Flagged(before[i])) continue;
        flagged << i;
        Fix fix{before[i], fonts::FaceForLanguage(without.get(), before[i], sample), before[i], {}, {}};
        fix.unwritable = Unwritable(fix.family);
        if (!fix.family.isEmpty() && !fix.unwritable) plan.rules << Rule{fix.before.language, fix.before.generic, fix.family};
        plan.fixes << fix;
    }
    HonourUserRules(plan, files);
    // Checked in memory; a rule that fails is left out, and the rest checked again without it.
    for (bool again = !plan.rules.isEmpty(); again;) {
        const Config with(files.LoadWithRulesAt(plan.file, UserRuleXml({plan.rules, plan.madeDirectories}).toStdString()));
        const QList<fonts::DesktopChoice> after = Choices(with.get(), sample);
        again = false;
        const auto leaveOut = [&](const auto& which) {
            again = plan.rules.removeIf(which) > 0 || again;
        };
        for (qsizetype k = 0; k < plan.fixes.size(); ++k) {
            Fix& fix = plan.fixes[k];
            fix.after = after[flagged[k]];
            if (!fix.Fixed())
                leaveOut([&](const Rule& r) { return r.language == fix.before.language && r.generic == fix.before.generic; });
        }
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (flagged.contains(i) || (after[i].family == before[i].family && after[i].style == before[i].style)) continue;
            if (!plan.changed.contains(before[i])) plan.changed << before[i];
            leaveOut([&](const Rule& r) { return r.language == before[i].language; });
        }
        if (plan.rules.isEmpty()) {
            for (Fix& fix : plan.fixes) fix.after = fix.before;
            again = false;
        }
    }
    NameUserRules(plan, files);
    return plan;
}

Written Write(const Plan& plan) {
    const fonts::AsUnderNoLocale asEachLanguagesLocale;
    const FileLock lock(plan.place);
    Written written;
    const std::optional<OwnFile> own = CheckOurs(plan.place, plan.file);
    if (!plan.rules.isEmpty() && own && own->rules == plan.rules) {
        written.inForce = true;  // byte for byte what it would be written again
    } else if (!plan.rules.isEmpty()) {
        // The directories made for the file are those made for it first.
        WriteWhole(plan.place, UserRuleXml({plan.rules, own ? own->madeDirectories : MissingDirectories(plan.place)}));
    } else {
        written.removed = RemoveFile(plan.place, own ? own->madeDirectories : 0);
    }
    // Whether the system reads the file, and what every program chooses now: one configuration
    // from disk for both.
    const Config disk(fonts::LoadConfiguration());
    const fonts::RulesFiles files(disk.get());
    const QStringList read = files.Files();
    written.read = std::any_of(read.begin(), read.end(), [&](const QString& f) { return fonts::SamePath(f, plan.file); });
    written.choices = Choices(disk.get(), plan.sample);
    for (Fix fix : plan.fixes) {
        for (const fonts::DesktopChoice& choice : written.choices)
            if (choice.language == fix.before.language && choice.generic == fix.before.generic) fix.after = choice;
        written.fixes << fix;
    }
    return written;
}

bool Undo() {
    const UserRulePlace place = UserRuleLocation();
    if (place.file.isEmpty()) Fail(place.problem);
    const FileLock lock(place);
    const std::optional<OwnFile> own = CheckOurs(place, QFile::decodeName(place.file));
    return own && RemoveFile(place, own->madeDirectories);
}

FixJudge::FixJudge(fonts::Sample sample) : sample_(std::move(sample)) {}

const Fix* FixJudge::FixOf(const QString& language, const QString& generic) {
    if (!tried_) {
        tried_ = true;
        try {
            plan_ = MakePlan(sample_);
        } catch (const FixError&) {  // the fix says why when it is run
        }
    }
    if (!plan_) return nullptr;
    for (const Fix& fix : plan_->fixes)
        if (fix.before.language == language && fix.before.generic == generic) return &fix;
    return nullptr;
}

fonts::Mending FixJudge::Of(const QString& language, const QString& generic) {
    using Verdict = fonts::Mending::Verdict;
    const Fix* fix = FixOf(language, generic);
    if (!plan_) return {Verdict::CannotRun};
    if (!fix) return {Verdict::NotFlagged};
    if (!fix->userRules.isEmpty()) return {Verdict::UsersRule, {}, fix->userRules};
    if (fix->family.isEmpty()) return {Verdict::NoOwnFace};
    if (fix->unwritable) return {Verdict::Unwritable, fix->family};
    const auto rule = std::find_if(plan_->rules.begin(), plan_->rules.end(),
                                   [&](const Rule& r) { return r.language == language && r.generic == generic; });
    if (rule == plan_->rules.end()) return {Verdict::Outranked, fix->family};  // it did not pass the check
    if (!plan_->unread.isEmpty()) return {Verdict::Unread};
    // In force already, and what is judged still flagged: something outranks it there.
    if (plan_->onDisk.contains(*rule)) return {Verdict::Outranked, fix->family};
    return {Verdict::Mends, fix->after.family};
}

void FixJudge::Judge(QList<fonts::DesktopChoice>& choices) {
    for (fonts::DesktopChoice& choice : choices) {
        if (!fonts::Flagged(choice)) continue;
        choice.mending = Of(choice.language, choice.generic);
        const Fix* fix = FixOf(choice.language, choice.generic);
        if (!choice.cause || !fix || fix->userRules.isEmpty()) continue;
        // The user's choice, as the fix found it: the user's files, and the system's with them.
        choice.cause->files.clear();
        choice.cause->stopped = false;  // the fix's check found them
        for (const QString& file : fix->userRules) choice.cause->files << fonts::RulesFile{file, {}, true};
        const QHash<QString, QString> packages = fonts::PackageOwners(fix->systemRules);
        for (const QString& file : fix->systemRules) choice.cause->files << fonts::RulesFile{file, packages.value(file), false};
    }
}

void FixJudge::Judge(QList<report::ProgramRuns>& runs) {
    for (report::ProgramRuns& generic : runs)
        for (fonts::TextRun& run : generic.runs)
            if (report::OtherForms(run)) run.mending = Of(QString::fromStdString(fonts::FontconfigLanguage(run.language)), generic.generic);
}

void FixJudge::Judge(report::LocaleReport& locale) {
    Judge(locale.desktop);
    Judge(locale.runs);
}

QList<fonts::DesktopChoice> ChoicesNow(const fonts::Sample& sample) {
    const fonts::AsUnderNoLocale asEachLanguagesLocale;
    const Config disk(fonts::LoadConfiguration());
    return Choices(disk.get(), sample);
}

QString Line(const Fix& fix, Said said, const l10n::Catalogue& m) {
    const QString language = l10n::LanguageName(fix.before.language, m);
    if (said == Said::InForce && fix.Fixed()) {
        //: What the rule of --fix-fonts in force already does. %1: a language; %2: a generic family
        //: (sans-serif, serif, monospace); %3: the face other programs draw it in, by the rule;
        //: %4: the face they would draw it in without it.
        return m.Translate("FixFonts", "%1 %2: %3, by the rule in force (%4 without it)")
            .arg(language, fix.before.generic, report::Printable(fix.after.family), report::Printable(fix.before.family));
    }
    if (fix.unwritable && !fix.Fixed()) {
        //: What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif,
        //: monospace); %3: the face other programs draw it in; %4: the face made for the
        //: language, whose name holds control characters (each shown as a backslash, x and its two hexadecimal digits).
        return m.Translate("FixFonts", "%1 %2: stays %3: the name of %4 holds control characters, which no font rule can hold")
            .arg(language, fix.before.generic, report::Printable(fix.before.family), report::Printable(fix.family));
    }
    if (fix.Fixed()) {
        //: What --fix-fonts changes. %1: a language; %2: a generic family (sans-serif, serif,
        //: monospace); %3: the face other programs draw it in before; %4: the face after.
        return m.Translate("FixFonts", "%1 %2: %3 → %4").arg(language, fix.before.generic, report::Printable(fix.before.family), report::Printable(fix.after.family));
    }
    if (fix.family.isEmpty()) {
        //: What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif,
        //: monospace); %3: the face other programs draw it in, made for another language; %4: a
        //: Debian package of fonts.
        return m.Translate("FixFonts", "%1 %2: stays %3: no installed face is made for %1; the package %4 brings some")
            .arg(language, fix.before.generic, report::Printable(fix.before.family), QLatin1String(kFacesPackage));
    }
    if (!fix.userRules.isEmpty()) {
        //: What --fix-fonts leaves as it is. %1: a language; %2: a generic family (sans-serif,
        //: serif, monospace); %3: the face other programs draw it in; %4: the user's own font
        //: rules files that name that face, which outrank the program's rule.
        return m.Translate("FixFonts", "%1 %2: stays %3: your own rule puts it first, and stays as you wrote it: %4")
            .arg(language, fix.before.generic, report::Printable(fix.after.family), fix.userRules.join(m.Translate("Report", ", ")));
    }
    //: What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif,
    //: monospace); %3: the face other programs draw it in; %4: the face a rule of the user's
    //: would prefer.
    return m.Translate("FixFonts", "%1 %2: stays %3: other rules outrank a user rule preferring %4")
        .arg(language, fix.before.generic, report::Printable(fix.after.family), report::Printable(fix.family));
}

}  // namespace pf::fontfix
