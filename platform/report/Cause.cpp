#include "report/Cause.h"

#include <QSet>

#include <map>
#include <memory>
#include <string>

#include "report/Desktop.h"
#include "report/FaceLanguage.h"
#include "report/Faces.h"
#include "report/Packages.h"
#include "report/RulesFiles.h"

namespace pf::report {
namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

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

// The configurations without sets of files, each built once for every choice that needs it.
class Configurations {
public:
    explicit Configurations(const RulesFiles& rules) : rules_(rules) {}

    // Whether the configuration without the files gives the choice's language a face made for it;
    // nullopt when that configuration cannot be built.
    std::optional<bool> GivesOwnFace(const QStringList& without, const DesktopChoice& choice) {
        auto found = built_.find(without);
        if (found == built_.end())
            found = built_.emplace(without, Config(rules_.LoadWithout(QSet<QString>(without.begin(), without.end())), FcConfigDestroy)).first;
        if (!found->second) return std::nullopt;
        const std::string language = choice.language.toStdString();
        const std::string family = ChosenFamily(found->second.get(), language, choice.generic.toStdString());
        return !family.empty() && LanguageOfFamily(family).MadeFor(language);
    }

private:
    const RulesFiles& rules_;
    std::map<QStringList, Config> built_;
};

// The first set of one, then two candidates that, left out, gives the choice's language its own
// face; empty when none does; nullopt when a configuration cannot be built.
std::optional<QStringList> Cause(Configurations& configurations, const QStringList& candidates, const DesktopChoice& choice) {
    QList<QStringList> sets;
    for (const QString& file : candidates) sets << QStringList{file};
    for (qsizetype i = 0; i < candidates.size(); ++i)
        for (qsizetype j = i + 1; j < candidates.size(); ++j) sets << QStringList{candidates[i], candidates[j]};
    for (const QStringList& set : sets) {
        const std::optional<bool> gives = configurations.GivesOwnFace(set, choice);
        if (!gives) return std::nullopt;
        if (*gives) return set;
    }
    return QStringList();
}

}  // namespace

void FindCauses(FcConfig* config, const QList<FlaggedChoice>& flagged) {
    const RulesFiles rules(config);
    if (!rules.Valid()) return;
    QList<QStringList> candidates;
    for (const FlaggedChoice& f : flagged) candidates << Candidates(rules, *f.choice);
    Configurations configurations(rules);
    QList<std::optional<QStringList>> found;
    for (qsizetype i = 0; i < flagged.size(); ++i) found << Cause(configurations, candidates[i], *flagged[i].choice);
    QStringList asked;
    for (qsizetype i = 0; i < flagged.size(); ++i) asked << flagged[i].faceFile << found[i].value_or(QStringList());
    const QHash<QString, QString> packages = PackageOwners(asked);
    for (qsizetype i = 0; i < flagged.size(); ++i) {
        if (!found[i]) continue;
        ChoiceCause cause{flagged[i].faceFile, packages.value(flagged[i].faceFile), {}};
        for (const QString& file : *found[i]) cause.files << RulesFile{file, packages.value(file), UserRulesFile(file)};
        flagged[i].choice->cause = cause;
    }
}

}  // namespace pf::report
