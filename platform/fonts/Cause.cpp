#include "fonts/Cause.h"

#include <QSet>

#include <algorithm>
#include <string>

#include "fonts/Desktop.h"
#include "fonts/Configuration.h"
#include "fonts/FaceLanguage.h"
#include "fonts/Faces.h"
#include "fonts/Packages.h"
#include "fonts/RulesFiles.h"

namespace pf::fonts {
namespace {

// The configurations the search builds at most, each the whole system's loaded again: on the
// usual systems (a few candidate files) it ends long before; with many it stays within about
// twice a report that has none to search.
constexpr int kMaxConfigurations = 12;

QString Folded(const QString& family) {
    return QString::fromStdString(FoldName(EnglishFamily(family.toStdString())));
}

// The rules files whose rules can change which font comes first and name the choice's face or
// an installed family made for its language (RulesFiles::Names), in the order they were loaded;
// never the top file, without which nothing is left.
QStringList Candidates(const RulesFiles& rules, const DesktopChoice& choice) {
    QSet<QString> families{Folded(choice.family)};
    for (const QString& family : choice.installed) families.insert(Folded(family));
    QStringList candidates;
    const QStringList files = rules.Files();
    for (qsizetype i = 1; i < files.size(); ++i) {
        for (const QString& name : rules.Names(files[i])) {
            if (families.contains(Folded(name))) {
                candidates << files[i];
                break;
            }
        }
    }
    return candidates;
}

// Whether the configuration gives the choice's language a face the report does not flag: one
// made for it, or one whose own rules give its characters the language's forms (Noto Sans CJK JP
// for Macau Chinese), which only the forms judged there tell.
bool GivesOwnFace(FcConfig* config, const DesktopChoice& choice, const Sample& sample) {
    const std::string language = choice.language.toStdString(), generic = choice.generic.toStdString();
    const std::string family = ChosenFamily(config, language, generic, sample);
    if (family.empty() || Folded(QString::fromStdString(family)) == Folded(choice.family)) return false;
    return LanguageOfFamily(family).MadeFor(language) || !Flagged(ChoiceIn(config, language, generic, sample));
}

}  // namespace

void FindCauses(FcConfig* config, const QList<FlaggedChoice>& flagged, const Sample& sample) {
    const RulesFiles rules(config);
    if (!rules.Valid()) return;
    QList<QStringList> candidates;
    for (const FlaggedChoice& f : flagged) candidates << Candidates(rules, *f.choice);
    // Every choice's candidates in the order they were loaded, those that name a flagged face
    // first: where the cause usually is, so that the bound is not spent before it is tried.
    QSet<QString> faces;
    for (const FlaggedChoice& f : flagged) faces.insert(Folded(f.choice->family));
    QStringList naming, others;
    for (const QString& file : rules.Files()) {
        if (std::none_of(candidates.begin(), candidates.end(), [&](const QStringList& c) { return c.contains(file); })) continue;
        const QStringList names = rules.Names(file);
        const bool names_face = std::any_of(names.begin(), names.end(), [&](const QString& n) { return faces.contains(Folded(n)); });
        (names_face ? naming : others) << file;
    }

    // Each set of files left out, one file then two, in one order for every choice: its
    // configuration is built once, asked for every choice still open whose candidates hold
    // the set, and let go before the next, so memory stays that of one. At most
    // kMaxConfigurations are built; choices still open then are said to be so.
    QList<std::optional<QStringList>> found(flagged.size(), QStringList());
    QList<bool> open(flagged.size(), true);
    int built = 0;
    bool stopped = false;
    QSet<QStringList> tried;
    const auto leaveOut = [&](const QStringList& set) {
        if (tried.contains(set)) return;
        tried.insert(set);
        QList<qsizetype> asking;
        for (qsizetype i = 0; i < flagged.size(); ++i) {
            if (open[i] && std::all_of(set.begin(), set.end(), [&](const QString& f) { return candidates[i].contains(f); })) asking << i;
        }
        if (asking.isEmpty()) return;
        if (built == kMaxConfigurations) {
            stopped = true;
            return;
        }
        ++built;
        const Owned<FcConfig> without(rules.LoadWithout(QSet<QString>(set.begin(), set.end())));
        for (const qsizetype i : asking) {
            if (!without) {
                found[i] = std::nullopt;  // cannot be built again: no cause said
                open[i] = false;
            } else if (GivesOwnFace(without.get(), *flagged[i].choice, sample)) {
                found[i] = set;
                open[i] = false;
            }
        }
    };
    const auto anyOpen = [&] { return std::find(open.begin(), open.end(), true) != open.end(); };
    const auto singles = [&](const QStringList& files) {
        for (qsizetype i = 0; i < files.size() && anyOpen() && !stopped; ++i) leaveOut({files[i]});
    };
    const auto pairs = [&](const QStringList& first, const QStringList& second, bool same) {
        for (qsizetype i = 0; i < first.size() && anyOpen() && !stopped; ++i)
            for (qsizetype j = same ? i + 1 : 0; j < second.size() && anyOpen() && !stopped; ++j) leaveOut({first[i], second[j]});
    };
    const auto search = [&](const QStringList& naming, const QStringList& others) {
        singles(naming);
        pairs(naming, naming, true);
        singles(others);
        pairs(naming, others, false);
        pairs(others, others, true);
    };
    // The system's files first, then all: what a package brought is where a choice's cause
    // usually is, and the user's own rules, however many, are judged apart (the font fix checks
    // them), so that they do not spend the bound before the system's are tried.
    const auto system = [&](const QStringList& files) {
        QStringList theirs;
        for (const QString& file : files)
            if (!rules.User(file)) theirs << file;
        return theirs;
    };
    search(system(naming), system(others));
    search(naming, others);

    QStringList asked;
    for (qsizetype i = 0; i < flagged.size(); ++i) asked << flagged[i].faceFile << found[i].value_or(QStringList());
    const QHash<QString, QString> packages = PackageOwners(asked);
    for (qsizetype i = 0; i < flagged.size(); ++i) {
        if (!found[i]) continue;
        ChoiceCause cause{flagged[i].faceFile, packages.value(flagged[i].faceFile), {}};
        cause.searched = int(candidates[i].size());
        cause.stopped = open[i] && stopped;
        for (const QString& file : *found[i]) cause.files << RulesFile{file, packages.value(file), rules.User(file)};
        flagged[i].choice->cause = cause;
    }
}

QList<QList<DesktopChoice>> ChoicesWithCauses(const std::vector<std::string>& languages, const Sample& sample) {
    const Owned<FcConfig> config(LoadConfiguration());
    QList<FlaggedFace> faces;
    QList<QList<DesktopChoice>> choices = DesktopChoices(config.get(), languages, sample, &faces);
    QList<FlaggedChoice> flagged;
    for (const FlaggedFace& face : faces) flagged.append({&choices[face.language][face.generic], face.faceFile});
    if (!flagged.isEmpty()) FindCauses(config.get(), flagged, sample);
    return choices;
}

}  // namespace pf::fonts
