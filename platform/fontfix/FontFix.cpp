#include "fontfix/FontFix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

#include "report/Desktop.h"
#include "report/FaceLanguage.h"
#include "report/Faces.h"
#include "report/RulesFiles.h"

namespace pf::fontfix {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

const l10n::Catalogue& M() { return l10n::Messages(); }

[[noreturn]] void Fail(const QString& message) { throw FixError(AnsiString(message.toStdString())); }

QList<report::DesktopChoice> Choices(FcConfig* config) {
    if (!config) {
        //: An error of --fix-fonts: fontconfig could not load the system's configuration.
        Fail(M().Translate("FixFonts", "the system's font configuration cannot be loaded"));
    }
    QList<report::DesktopChoice> all;
    for (const QList<report::DesktopChoice>& language : report::DesktopChoices(config, FixLanguages())) all += language;
    return all;
}

// The face made for the choice's language that the configuration puts first for its generic
// family, so that serif text gets a serif face where one is installed; empty when none made for
// it has the language's characters.
QString Preferred(FcConfig* config, const report::DesktopChoice& choice) {
    return QString::fromStdString(
        report::ChosenFamily(config, choice.language.toStdString(), choice.generic.toStdString(), &choice.installed));
}

bool Exists(const QString& file) { return QFileInfo(file).exists() || QFileInfo(file).isSymLink(); }

// Throws unless the file is absent or the program's.
void CheckOurs(const QString& file, const std::string& program) {
    if (!Exists(file)) return;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        //: An error of --fix-fonts. %1: a file; %2: the system's reason.
        Fail(M().Translate("FixFonts", "%1: cannot read it: %2").arg(file, in.errorString()));
    }
    if (!WrittenBy(in.readAll(), program)) {
        //: An error of --fix-fonts: a file of the name the program writes is someone else's.
        //: %1: the file; %2: the program's name.
        Fail(M().Translate("FixFonts", "%1 was not written by %2; it is left as it is")
                 .arg(file, QString::fromStdString(program)));
    }
}

// Writes the file, with the directories it needs; on failure removes the directories it made.
void WriteFile(const QString& file, const QByteArray& contents) {
    QStringList made;  // the directories made, innermost last
    for (QDir dir = QFileInfo(file).dir(); !dir.exists(); dir.setPath(QFileInfo(dir.path()).path())) made.prepend(dir.path());
    const auto undoDirectories = [&] {
        for (auto d = made.crbegin(); d != made.crend(); ++d) QDir().rmdir(*d);
    };
    for (const QString& dir : made) {
        if (!QDir().mkdir(dir)) {
            undoDirectories();
            //: An error of --fix-fonts. %1: a directory that could not be made.
            Fail(M().Translate("FixFonts", "%1: cannot create the directory").arg(dir));
        }
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size() || !out.commit()) {
        undoDirectories();
        //: An error of --fix-fonts. %1: the file; %2: the system's reason.
        Fail(M().Translate("FixFonts", "%1: cannot write it: %2").arg(file, out.errorString()));
    }
}

void Remove(const QString& file) {
    QFile f(file);
    //: An error of --undo-fix-fonts. %1: the file; %2: the system's reason.
    if (!f.remove()) Fail(M().Translate("FixFonts", "%1: cannot remove it: %2").arg(file, f.errorString()));
}

// The user's own rules files that name the face staying where a rule of the program's did not
// win: the user's choice, said as such.
void NameUserRules(Plan& plan, const report::RulesFiles& files) {
    const bool outranked = std::any_of(plan.fixes.begin(), plan.fixes.end(),
                                       [](const Fix& f) { return !f.family.isEmpty() && !f.Fixed(); });
    if (!outranked) return;
    for (Fix& fix : plan.fixes) {
        if (fix.family.isEmpty() || fix.Fixed()) continue;
        for (const QString& file : files.Files()) {
            if (file == plan.file || !report::UserRulesFile(file)) continue;
            if (files.Names(file).contains(fix.after.family, Qt::CaseInsensitive)) fix.userRules << file;
        }
    }
}

// Whether the report's search left a choice to no file or to the user's own: only then can the
// fix leave it to the user's rules. Where packages' files alone put the face first, the language
// gets its face without them, so no rule of the user's keeps the face first; and the plan's
// configurations cost more than the rest of the report.
bool OpenToTheUser(const report::DesktopChoice& choice) {
    return choice.cause && (choice.cause->files.isEmpty() ||
                            std::any_of(choice.cause->files.begin(), choice.cause->files.end(),
                                        [](const report::RulesFile& f) { return f.user; }));
}

}  // namespace

const std::vector<std::string>& FixLanguages() {
    // Every language a report can flag (whose faces are told apart: each CJK language, Singapore's
    // and Hong Kong's Chinese among them, under whichever locale they are the locale's own), and
    // English, which a rule must leave as it is.
    static const std::vector<std::string> languages = {"ja", "ko", "zh-cn", "zh-sg", "zh-tw", "zh-hk", "zh-mo", "en"};
    return languages;
}

bool Fix::Fixed() const {
    return !after.family.isEmpty() && !after.otherLanguage &&
           report::LanguageOfFamily(after.family.toStdString()).MadeFor(before.language.toStdString());
}

bool Plan::Complete() const {
    for (const Fix& fix : fixes)
        if (!fix.Fixed()) return false;
    return true;
}

Plan MakePlan(const std::string& program) {
    Plan plan;
    plan.file = UserRuleFile(program);
    //: An error of --fix-fonts: there is nowhere to write the user's font rules.
    if (plan.file.isEmpty()) Fail(M().Translate("FixFonts", "no home directory: neither XDG_CONFIG_HOME nor HOME is set"));
    CheckOurs(plan.file, program);

    // What the user's programs choose without the file, and with the rules in it: the
    // configuration read again in memory, the rules where fontconfig would read the file.
    const Config disk(report::LoadConfiguration());
    const report::RulesFiles files(disk.get());
    const Config without(files.LoadWithout({plan.file}, plan.file));
    const QList<report::DesktopChoice> before = Choices(without.get());
    QList<qsizetype> flagged;  // the indexes of the flagged choices in `before`
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!before[i].otherLanguage) continue;
        flagged << i;
        Fix fix{before[i], Preferred(without.get(), before[i]), before[i], {}};
        if (!fix.family.isEmpty()) plan.rules << Rule{fix.before.language, fix.before.generic, fix.family};
        plan.fixes << fix;
    }
    // Checked in memory; a rule that fails is left out, and the rest checked again without it.
    for (bool again = !plan.rules.isEmpty(); again;) {
        const Config with(files.LoadWithout({plan.file}, plan.file, UserRuleXml(plan.rules, program).toStdString()));
        const QList<report::DesktopChoice> after = Choices(with.get());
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

Written Write(const Plan& plan, const std::string& program) {
    CheckOurs(plan.file, program);
    if (!plan.rules.isEmpty()) {
        WriteFile(plan.file, UserRuleXml(plan.rules, program));
    } else if (Exists(plan.file)) {
        Remove(plan.file);
    }
    // Whether the system reads the file, and what every program chooses now: one configuration
    // from disk for both.
    Written written;
    const Config disk(report::LoadConfiguration());
    written.read = report::RulesFiles(disk.get()).Files().contains(plan.file);
    written.choices = Choices(disk.get());
    for (Fix fix : plan.fixes) {
        for (const report::DesktopChoice& choice : written.choices)
            if (choice.language == fix.before.language && choice.generic == fix.before.generic) fix.after = choice;
        written.fixes << fix;
    }
    return written;
}

bool Undo(const std::string& program) {
    const QString file = UserRuleFile(program);
    //: An error of --undo-fix-fonts: there is no home, so no file of the program's either.
    if (file.isEmpty()) Fail(M().Translate("FixFonts", "no home directory: neither XDG_CONFIG_HOME nor HOME is set"));
    if (!Exists(file)) return false;
    CheckOurs(file, program);
    Remove(file);
    return true;
}

void JudgeAsTheFix(QList<report::DesktopChoice>& choices, const std::string& program) {
    if (std::none_of(choices.begin(), choices.end(), OpenToTheUser)) return;
    Plan plan;
    try {
        plan = MakePlan(program);
    } catch (const FixError&) {
        return;
    }
    for (report::DesktopChoice& choice : choices) {
        if (!choice.cause) continue;
        for (const Fix& fix : plan.fixes) {
            if (fix.before.language != choice.language || fix.before.generic != choice.generic) continue;
            if (fix.userRules.isEmpty()) continue;
            choice.cause->files.clear();
            for (const QString& file : fix.userRules) choice.cause->files << report::RulesFile{file, {}, true};
        }
    }
}

QList<report::DesktopChoice> ChoicesNow() {
    const Config disk(report::LoadConfiguration());
    return Choices(disk.get());
}

QString Line(const Fix& fix, const l10n::Catalogue& m) {
    const QString language = report::LanguageName(fix.before.language, m);
    if (fix.Fixed()) {
        //: What --fix-fonts changes. %1: a language; %2: a generic family (sans-serif, serif,
        //: monospace); %3: the face other programs draw it in before; %4: the face after.
        return m.Translate("FixFonts", "%1 %2: %3 → %4").arg(language, fix.before.generic, fix.before.family, fix.after.family);
    }
    if (fix.family.isEmpty()) {
        //: What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif,
        //: monospace); %3: the face other programs draw it in, made for another language; %4: a
        //: Debian package of fonts.
        return m.Translate("FixFonts", "%1 %2: stays %3: no installed face is made for %1; the package %4 brings some")
            .arg(language, fix.before.generic, fix.before.family, QLatin1String(kFacesPackage));
    }
    if (!fix.userRules.isEmpty()) {
        //: What --fix-fonts leaves as it is. %1: a language; %2: a generic family (sans-serif,
        //: serif, monospace); %3: the face other programs draw it in; %4: the user's own font
        //: rules files that name that face, which outrank the program's rule.
        return m.Translate("FixFonts", "%1 %2: stays %3: your own rule puts it first, and stays as you wrote it: %4")
            .arg(language, fix.before.generic, fix.after.family, fix.userRules.join(m.Translate("Report", ", ")));
    }
    //: What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif,
    //: monospace); %3: the face other programs draw it in; %4: the face a rule of the user's
    //: would prefer.
    return m.Translate("FixFonts", "%1 %2: stays %3: other rules outrank a user rule preferring %4")
        .arg(language, fix.before.generic, fix.after.family, fix.family);
}

}  // namespace pf::fontfix
