#include "report/ReportJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringEncoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "report/UserText.h"
#include "system/Exception.h"

namespace pf::report {
namespace {

[[noreturn]] void Fail(const QString& message) { throw Exception(AnsiString(message.toStdString())); }

// The shift turns bytes into MiB: 16 * 1024 * 1024 >> 20 gives 16, so the message follows the
// constant.
[[noreturn]] void TooLarge() { Fail(QStringLiteral("larger than %1 MiB, which no report is").arg(kMaxReportBytes >> 20)); }

// A value of the document and where it is: its path from the root, as "locales[2].buttons[0]".
// Reading it as what it is not fails with that path; so does reading a field that is not there.
class Field {
public:
    Field(QJsonValue value, QString path, ReportSource source = ReportSource::File)
        : value_(std::move(value)), path_(std::move(path)), source_(source) {}

    // Undefined is what Qt returns for an absent key, and it is distinct from an explicit null;
    // several readers below depend on that difference.
    bool Missing() const { return value_.isUndefined(); }
    bool IsNull() const { return value_.isNull(); }
    const QString& Path() const { return path_; }

    // A field of an object.
    Field operator[](const char* key) const {
        if (!value_.isObject()) Wrong("%1: expected an object");
        const QString name = QLatin1String(key);
        return Field(value_.toObject().value(name), path_.isEmpty() ? name : path_ + QLatin1Char('.') + name, source_);
    }

    // Each item of an array, in order.
    template <typename Read>
    void Each(Read read) const {
        if (!value_.isArray()) Wrong("%1: expected an array");
        const QJsonArray array = value_.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) read(Field(array.at(i), QStringLiteral("%1[%2]").arg(path_).arg(i), source_));
    }
    qsizetype Size() const {
        if (!value_.isArray()) Wrong("%1: expected an array");
        return value_.toArray().size();
    }

    QString String() const { return Checked(Text()); }
    // A string as it is, for a reader that checks it by rules of its own (the user's text).
    QString Text() const {
        if (!value_.isString()) Wrong("%1: expected a string");
        return value_.toString();
    }
    // Empty for null, as the report writes an empty name.
    QString StringOrNull() const {
        if (!value_.isString() && !value_.isNull()) Wrong("%1: expected a string or null");
        return Checked(value_.toString());
    }
    QStringList Strings() const {
        QStringList list;
        Each([&](const Field& item) { list << item.String(); });
        return list;
    }
    // A string of a report holds no lone surrogate, which nothing writes; and a report file no
    // control character (a line break neither: every name, path and character is said within a
    // line). A process of the program's own says the names the system gave it as they are, an
    // escape sequence in a font's file name too: the report's text escapes them.
    QString Checked(const QString& text) const {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            if (source_ == ReportSource::File && (u < 0x20 || (u >= 0x7F && u < 0xA0)))
                Fail(QStringLiteral("%1: a control character, U+%2").arg(path_, QString::number(unsigned(u), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
            } else if (text[i].isSurrogate()) {
                Fail(QStringLiteral("%1: a lone surrogate").arg(path_));
            }
        }
        return text;
    }
    void Null() const {
        if (!value_.isNull()) Wrong("%1: expected null");
    }
    bool Bool() const {
        if (!value_.isBool()) Wrong("%1: expected true or false");
        return value_.toBool();
    }
    double Positive() const {
        if (!value_.isDouble()) Wrong("%1: expected a number");
        if (!(value_.toDouble() > 0)) Wrong("%1: expected a number above 0");
        return value_.toDouble();
    }
    int Integer(int least, int most) const {
        if (!value_.isDouble()) Wrong("%1: expected a number");
        const double number = value_.toDouble();
        if (number != std::trunc(number) || number < least || number > most) {
            Fail(QStringLiteral("%1: expected a whole number from %2 to %3").arg(path_).arg(least).arg(most));
        }
        return int(number);
    }

private:
    // Absence takes precedence over the expected type, so each accessor needs only its type test
    // to report a missing field properly. The text passed in must contain %1 for the path.
    [[noreturn]] void Wrong(const char* expected) const {
        Fail(Missing() ? QStringLiteral("%1: missing").arg(path_) : QString::fromUtf8(expected).arg(path_));
    }

    QJsonValue value_;
    QString path_;
    ReportSource source_;
};

// The kinds of a code page's origin as the JSON names them.
constexpr struct {
    CodePageOrigin::Kind kind;
    const char* name;
} kOriginKinds[] = {{CodePageOrigin::Kind::Variable, "variable"},
                    {CodePageOrigin::Kind::NoneSet, "none"},
                    {CodePageOrigin::Kind::Program, "program"}};

bool IsLocaleVariable(const std::string& name) {
    return std::find(std::begin(kLocaleVariables), std::end(kLocaleVariables), name) != std::end(kLocaleVariables);
}

// An origin as Json() writes it: its kind, and for a locale variable its name and value.
CodePageOrigin ReadOriginObject(const Field& o) {
    const Field kind = o["kind"];
    const QString name = kind.String();
    const auto known = std::find_if(std::begin(kOriginKinds), std::end(kOriginKinds),
                                    [&](const auto& k) { return name == QLatin1String(k.name); });
    if (known == std::end(kOriginKinds))
        Fail(QStringLiteral("%1: expected \"variable\", \"none\" or \"program\"").arg(kind.Path()));
    if (known->kind != CodePageOrigin::Kind::Variable) {
        o["variable"].Null();
        o["value"].Null();
        return {known->kind, {}, {}};
    }
    const Field variable = o["variable"], value = o["value"];
    CodePageOrigin origin{CodePageOrigin::Kind::Variable, variable.String().toStdString(), value.String().toStdString()};
    if (!IsLocaleVariable(origin.variable)) Fail(QStringLiteral("%1: expected LC_ALL, LC_CTYPE or LANG").arg(variable.Path()));
    if (origin.value.empty()) Fail(QStringLiteral("%1: expected the variable's value, not an empty string").arg(value.Path()));
    return origin;
}

// An origin as format version 1 wrote it, as Origin() words it in English: a locale variable
// with its value, or one of the sentences of the other kinds.
CodePageOrigin ReadOriginWords(const Field& o) {
    const QString text = o.String();
    for (const auto kind : {CodePageOrigin::Kind::NoneSet, CodePageOrigin::Kind::Program})
        if (text == Origin({kind, {}, {}}, l10n::Catalogue::English())) return {kind, {}, {}};
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    const std::string variable = text.left(equals).toStdString(), value = text.mid(equals + 1).toStdString();
    if (equals < 0 || !IsLocaleVariable(variable) || value.empty()) {
        Fail(QStringLiteral("%1: expected a locale variable and its value (such as LANG=ja_JP.UTF-8), "
                            "\"%2\" or \"%3\"")
                 .arg(o.Path(), Origin({CodePageOrigin::Kind::NoneSet, {}, {}}, l10n::Catalogue::English()),
                      Origin({CodePageOrigin::Kind::Program, {}, {}}, l10n::Catalogue::English())));
    }
    return {CodePageOrigin::Kind::Variable, variable, value};
}

CodePageOrigin ReadOrigin(const Field& o, int format) { return format == 1 ? ReadOriginWords(o) : ReadOriginObject(o); }

FaceUse ReadFace(const Field& f) {
    // The values are positional and must follow the member order of FaceUse. Braces evaluate left
    // to right, so the first bad field in this order is the one reported.
    return FaceUse{f["family"].String(),
                   f["style"].String(),
                   f["language"].StringOrNull(),
                   f["language_source"].StringOrNull(),
                   f["glyphs"].Integer(0, INT_MAX),
                   f["ascii_glyphs"].Integer(0, INT_MAX),
                   f["characters"].Strings()};
}

LanguageNote ReadNote(const Field& n) {
    return LanguageNote{n["script"].String(), n["characters"].Strings(), n["face_language"].String(),
                        n["wanted_language"].String()};
}

ButtonReport ReadButton(const Field& b, int format) {
    ButtonReport button;
    button.name = b["name"].String();
    button.className = b["class"].String();
    button.caption = b["caption"].String();
    button.font = b["font"].String();
    button.installed = b["installed"].Bool();
    button.standIn = b["stand_in"].StringOrNull();
    b["faces"].Each([&](const Field& f) { button.faces << ReadFace(f); });
    button.missing = b["missing"].Strings();
    b["language_notes"].Each([&](const Field& n) { button.notes << ReadNote(n); });
    const Field narrow = b["code_page"];
    if (!narrow.IsNull()) {
        button.narrow = CodePageUse{narrow["code_page"].Integer(0, 65535), ReadOrigin(narrow["origin"], format),
                                    narrow["unheld"].Integer(0, INT_MAX)};
    }
    return button;
}

// A choice's cause: absent (a report of a version before causes) or null when none was worked out.
std::optional<ChoiceCause> ReadCause(const Field& c) {
    if (c.Missing() || c.IsNull()) return std::nullopt;
    ChoiceCause cause{c["face_file"].String(), c["face_package"].StringOrNull(), {}};
    const Field files = c["files"];
    if (files.Size() > 2) Fail(QStringLiteral("%1: %2 files, more than the 2 a cause has").arg(files.Path()).arg(files.Size()));
    files.Each([&](const Field& f) { cause.files << RulesFile{f["file"].String(), f["package"].StringOrNull(), f["user"].Bool()}; });
    // Absent from a report of a version before the search's bound.
    if (!c["searched"].Missing()) cause.searched = c["searched"].Integer(0, INT_MAX);
    if (!c["stopped"].Missing()) cause.stopped = c["stopped"].Bool();
    return cause;
}

// What the font fix does for a flagged choice or run: absent (a report of a version before the
// fix judged them) or null when it was not judged.
constexpr std::pair<fonts::Mending::Verdict, const char*> kVerdicts[] = {
    {fonts::Mending::Verdict::Mends, "mends"},           {fonts::Mending::Verdict::UsersRule, "your_rule"},
    {fonts::Mending::Verdict::NoOwnFace, "no_face"},     {fonts::Mending::Verdict::Outranked, "outranked"},
    {fonts::Mending::Verdict::Unwritable, "unwritable"}, {fonts::Mending::Verdict::Unread, "unread"},
    {fonts::Mending::Verdict::NotFlagged, "not_flagged"}, {fonts::Mending::Verdict::CannotRun, "cannot_run"},
};

std::optional<fonts::Mending> ReadMending(const Field& f, bool flagged) {
    if (f.Missing() || f.IsNull()) return std::nullopt;
    if (!flagged) Fail(QStringLiteral("%1: what the fix does for what is not flagged").arg(f.Path()));
    const QString name = f["verdict"].String();
    QStringList names;
    for (const auto& [verdict, known] : kVerdicts) {
        if (name == QLatin1String(known)) return fonts::Mending{verdict, f["family"].StringOrNull(), f["files"].Strings()};
        names << QLatin1String(known);
    }
    Fail(QStringLiteral("%1: expected one of %2").arg(f["verdict"].Path(), names.join(QStringLiteral(", "))));
}

// A character is of other forms or of the same, not both, and a space has no forms to judge.
void CheckForms(const Field& at, const QList<char32_t>& other, const QList<char32_t>& same) {
    for (const char32_t c : other + same) {
        if (QChar::isSpace(c)) Fail(QStringLiteral("%1: %2, a space, among the forms").arg(at.Path(), CodePoint(c)));
        if (other.contains(c) && same.contains(c))
            Fail(QStringLiteral("%1: %2 in both other_forms and same_forms").arg(at.Path(), CodePoint(c)));
    }
}

// A list of characters, each a string of one.
QList<char32_t> ReadCharacters(const Field& list) {
    QList<char32_t> characters;
    list.Each([&](const Field& c) {
        const QList<uint> points = c.String().toUcs4();
        if (points.size() != 1) Fail(QStringLiteral("%1: expected one character").arg(c.Path()));
        characters << char32_t(points[0]);
    });
    return characters;
}

// The faces that stand for a language's forms of the characters in other forms, each of them in
// one face at most.
QList<FormsFace> ReadOwnFaces(const Field& list, const QList<char32_t>& otherForms) {
    QList<FormsFace> faces;
    // Absent from a report of a version before the picture drew the forms.
    if (list.Missing()) return faces;
    QList<char32_t> seen;
    list.Each([&](const Field& f) {
        FormsFace face{f["family"].String(), f["style"].String(), f["file"].String(), f["index"].Integer(0, INT_MAX),
                              ReadCharacters(f["characters"])};
        if (face.characters.isEmpty()) Fail(QStringLiteral("%1: a face that stands for no character").arg(f["characters"].Path()));
        for (const char32_t c : face.characters) {
            if (!otherForms.contains(c))
                Fail(QStringLiteral("%1: %2 is not among other_forms").arg(f["characters"].Path(), CodePoint(c)));
            if (seen.contains(c)) Fail(QStringLiteral("%1: %2 in a face before this one").arg(f["characters"].Path(), CodePoint(c)));
            seen << c;
        }
        faces << face;
    });
    return faces;
}

DesktopChoice ReadDesktop(const Field& d) {
    DesktopChoice choice{d["language"].String(),          d["generic"].String(),
                         d["family"].StringOrNull(),      d["style"].StringOrNull(),
                         d["face_language"].StringOrNull(), d["language_source"].StringOrNull(),
                         d["other_language"].Bool(),      d["installed"].Strings()};
    choice.cause = ReadCause(d["cause"]);
    if (choice.cause && !choice.otherLanguage)
        Fail(QStringLiteral("%1: a cause of a face made for the language asked for").arg(d["cause"].Path()));
    // Absent from a report of a version before forms were judged.
    if (!d["other_forms"].Missing()) choice.otherForms = ReadCharacters(d["other_forms"]);
    if (!d["same_forms"].Missing()) choice.sameForms = ReadCharacters(d["same_forms"]);
    CheckForms(d, choice.otherForms, choice.sameForms);
    choice.ownFaces = ReadOwnFaces(d["own_faces"], choice.otherForms);
    if (!d["forms_by_script"].Missing()) choice.formsByScript = d["forms_by_script"].Bool();
    if (!d["file"].Missing()) choice.file = d["file"].StringOrNull();
    if (!d["index"].Missing()) choice.index = d["index"].Integer(0, INT_MAX);
    choice.mending = ReadMending(d["fix"], fonts::Flagged(choice));
    return choice;
}

// The user's text, to the rules it was given by: a report holds no text the command line refuses.
// A JSON string may spell a lone surrogate, which no UTF-8 holds.
QString ReadText(const Field& t) {
    const QString text = t.Text();
    QStringEncoder utf8(QStringEncoder::Utf8);
    const QByteArray bytes = utf8(text);
    if (utf8.hasError()) Fail(QStringLiteral("%1: not Unicode text: it holds a lone surrogate").arg(t.Path()));
    try {
        ReadUserText(std::string_view(bytes.constData(), std::size_t(bytes.size())), TextSource::Argument,
                     l10n::Catalogue::English());
    } catch (const ETextError& e) {
        Fail(t.Path() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    return text;
}

// The runs of a text, which follow one another along it from its start.
QList<TextRun> ReadRuns(const Field& list) {
    QList<TextRun> runs;
    qsizetype next = 0;  // where the next run begins
    list.Each([&](const Field& r) {
        TextRun run;
        run.text = r["text"].String();
        if (run.text.isEmpty()) Fail(QStringLiteral("%1: a run of no characters").arg(r["text"].Path()));
        run.start = r["start"].Integer(0, INT_MAX);
        if (run.start != next)
            Fail(QStringLiteral("%1: %2, not %3, where the run before it ends").arg(r["start"].Path()).arg(run.start).arg(next));
        next += run.text.size();
        run.script = r["script"].String();
        run.language = r["language"].StringOrNull();
        run.family = r["family"].StringOrNull();
        run.style = r["style"].StringOrNull();
        run.file = r["file"].StringOrNull();
        run.faceLanguage = r["face_language"].StringOrNull();
        run.languageSource = r["language_source"].StringOrNull();
        run.missing = ReadCharacters(r["missing"]);
        // Absent from a report of a version before forms were judged.
        if (!r["other_forms"].Missing()) run.otherForms = ReadCharacters(r["other_forms"]);
        if (!r["same_forms"].Missing()) run.sameForms = ReadCharacters(r["same_forms"]);
        const QList<uint> own = run.text.toUcs4();
        for (const char32_t c : run.otherForms + run.sameForms)
            if (!own.contains(uint(c)))
                Fail(QStringLiteral("%1: %2 is not a character of the run").arg(r.Path(), CodePoint(c)));
        CheckForms(r, run.otherForms, run.sameForms);
        run.ownFaces = ReadOwnFaces(r["own_faces"], run.otherForms);
        if (!r["forms_by_script"].Missing()) run.formsByScript = r["forms_by_script"].Bool();
        if (!r["index"].Missing()) run.index = r["index"].Integer(0, INT_MAX);
        run.mending = ReadMending(r["fix"], OtherForms(run));
        runs << run;
    });
    return runs;
}

ProgramRuns ReadGenericRuns(const Field& g) {
    ProgramRuns runs{g["generic"].String(), ReadRuns(g["runs"])};
    const Field without = g["without_locale"];
    if (!without.IsNull()) runs.withoutLocale = ReadRuns(without);
    return runs;
}

QList<ProgramRuns> ReadAllRuns(const Field& list) {
    QList<ProgramRuns> all;
    // Absent from a report of a version before runs.
    if (!list.Missing()) list.Each([&](const Field& g) { all << ReadGenericRuns(g); });
    return all;
}

// What no installed face covers: a language or a script, not both, with a package at least.
QList<Uncovered> ReadUncovered(const Field& list) {
    QList<Uncovered> all;
    // Absent from a report of a version before the catalogue was read.
    if (list.Missing()) return all;
    list.Each([&](const Field& u) {
        Uncovered uncovered{u["language"].StringOrNull(), u["script"].StringOrNull(), u["packages"].Strings()};
        if (uncovered.language.isEmpty() == uncovered.script.isEmpty())
            Fail(QStringLiteral("%1: expected a language or a script, not both nor neither").arg(u.Path()));
        if (uncovered.packages.isEmpty()) Fail(QStringLiteral("%1: no package").arg(u["packages"].Path()));
        all << uncovered;
    });
    return all;
}

LocaleReport ReadLocale(const Field& l, int format) {
    LocaleReport locale;
    const Field name = l["locale"];
    locale.locale = name.StringOrNull();
    if (!name.IsNull() && !IsLocaleName(locale.locale))
        Fail(QStringLiteral("%1: not a locale name (such as ja_JP.UTF-8 or C)").arg(name.Path()));
    locale.origin = ReadOrigin(l["origin"], format);
    locale.language = l["language"].String();
    locale.codePage = l["code_page"].Integer(0, 65535);
    l["buttons"].Each([&](const Field& b) { locale.buttons << ReadButton(b, format); });
    l["desktop"].Each([&](const Field& d) { locale.desktop << ReadDesktop(d); });
    locale.runs = ReadAllRuns(l["runs"]);
    locale.uncovered = ReadUncovered(l["uncovered"]);
    return locale;
}

}  // namespace

namespace {

// A JSON document as it was written. Qt's parser drops a byte-order mark that begins a string
// (as QString::fromUtf8 does), so a value that begins with one, as a locale variable's may,
// would come back without it; escaped, it comes back whole. Outside strings JSON allows the
// mark only before the document, where it is left for the parser to skip.
QJsonDocument Parsed(const QByteArray& json) {
    static const QByteArray mark("\xef\xbb\xbf");
    QByteArray escaped = json;
    for (qsizetype at = escaped.indexOf(mark, 1); at >= 0; at = escaped.indexOf(mark, at + 6)) escaped.replace(at, 3, "\\ufeff");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(escaped, &error);
    if (error.error != QJsonParseError::NoError) {
        (void)QJsonDocument::fromJson(json, &error);  // for the offset in the bytes as they are
        Fail(QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset));
    }
    return document;
}

}  // namespace

bool IsLocaleName(const QString& name) {
    // Compiled once and matched against the whole text, both alternatives included. "ja_JP.UTF-8",
    // "es_419" and "C.UTF-8" pass; "en-US" fails on the hyphen, and "C@x" fails because the first
    // alternative takes no modifier.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        "(C|POSIX)(\\.[A-Za-z0-9_-]+)?|[A-Za-z]{2,3}(_([A-Za-z]{2}|[0-9]{3}))?(\\.[A-Za-z0-9_-]+)?(@[A-Za-z0-9_]+)?"));
    return pattern.match(name).hasMatch();
}

Report ReadReport(const QByteArray& json, ReportSource source) {
    if (json.size() > kMaxReportBytes) TooLarge();
    if (json.trimmed().isEmpty()) Fail(QStringLiteral("empty, not a report"));
    const QJsonDocument document = Parsed(json);
    if (!document.isObject()) Fail(QStringLiteral("not a report: the JSON is not an object"));

    const Field root(document.object(), QString(), source);
    const Field version = root["format_version"];
    if (version.Missing()) Fail(QStringLiteral("not a report: it has no format_version"));
    const int format = version.Integer(0, INT_MAX);
    if (format < kOldestFormatVersion || format > Report::kFormatVersion) {
        Fail(QStringLiteral("format_version %1 is not one this program reads (it reads %2 to %3)")
                 .arg(format)
                 .arg(kOldestFormatVersion)
                 .arg(Report::kFormatVersion));
    }

    Report report;
    report.environment = Environment{root["program"].String(),    root["version"].String(),
                                     root["qt"].String(),         root["fontconfig"].String(),
                                     root["freetype"].String(),   root["window_system"].String(),
                                     root["scale"].Positive()};
    if (const Field text = root["text"]; !text.Missing()) report.text = ReadText(text);
    const Field locales = root["locales"];
    if (locales.Size() == 0) Fail(QStringLiteral("locales: no locale"));
    if (locales.Size() > kMaxReportLocales)
        Fail(QStringLiteral("locales: %1 locales, more than the %2 a report may hold").arg(locales.Size()).arg(kMaxReportLocales));
    locales.Each([&](const Field& l) { report.locales << ReadLocale(l, format); });
    return report;
}

QList<ProgramRuns> ReadProgramRuns(const QByteArray& json, ReportSource source) {
    if (json.size() > kMaxReportBytes) TooLarge();
    const QJsonDocument document = Parsed(json);
    if (!document.isArray()) Fail(QStringLiteral("runs: expected an array"));
    return ReadAllRuns(Field(document.array(), QStringLiteral("runs"), source));
}

QByteArray ReadReportFile(const std::string& path) {
    // By the bytes of its name, which need not be UTF-8.
    const bool input = path == "-";
    const int fd = input ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    const int error = fd < 0 ? errno : ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (error) {
        if (fd >= 0 && !input) ::close(fd);
        Fail(QStringLiteral("cannot open: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    QByteArray bytes;
    for (;;) {
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || bytes.size() + n > kMaxReportBytes) {
            const int why = errno;
            if (!input) ::close(fd);
            if (n < 0) Fail(QStringLiteral("cannot read: %1").arg(QString::fromLocal8Bit(std::strerror(why))));
            TooLarge();
        }
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    if (!input) ::close(fd);
    return bytes;
}

// The writer, as the reader above reads it.

QJsonArray CharacterList(const QList<char32_t>& characters) {
    QJsonArray array;
    for (const char32_t c : characters) array.append(QString::fromUcs4(&c, 1));
    return array;
}

namespace {

QJsonArray Strings(const QStringList& list) { return QJsonArray::fromStringList(list); }

}  // namespace

QJsonValue OrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

namespace {

// What no font has, named: only where something is missing, so that the JSON of a report with
// nothing missing stays as it was before names were given.
QJsonArray MissingByScript(const QStringList& missing) {
    QJsonArray groups;
    for (const ScriptCharacters& group : ByScript(missing)) {
        QJsonArray characters;
        for (const NamedCharacter& c : group.characters)
            characters.append(QJsonObject{{"code_point", CodePoint(c.codePoint)}, {"name", c.name}});
        groups.append(QJsonObject{{"script", group.script}, {"characters", characters}});
    }
    return groups;
}

}  // namespace

QJsonObject Json(const FaceUse& f) {
    return QJsonObject{{"family", f.family},
                       {"style", f.style},
                       {"language", OrNull(f.language)},
                       {"language_source", OrNull(f.languageSource)},
                       {"glyphs", f.glyphs},
                       {"ascii_glyphs", f.asciiGlyphs},
                       {"characters", Strings(f.characters)}};
}

QJsonObject Json(const LanguageNote& n) {
    return QJsonObject{{"script", n.script},
                       {"characters", Strings(n.characters)},
                       {"face_language", n.faceLanguage},
                       {"wanted_language", n.wantedLanguage},
                       {"text", Line(n, l10n::Catalogue::English())}};
}

QJsonObject Json(const CodePageOrigin& o) {
    const auto kind = std::find_if(std::begin(kOriginKinds), std::end(kOriginKinds), [&](const auto& k) { return k.kind == o.kind; });
    return QJsonObject{{"kind", kind->name},
                       {"variable", OrNull(FromUtf8(o.variable))},
                       {"value", OrNull(FromUtf8(o.value))}};
}

QJsonObject Json(const CodePageUse& c) {
    return QJsonObject{{"code_page", c.codePage}, {"origin", Json(c.origin)}, {"unheld", c.unheld}};
}

QJsonObject Json(const ButtonReport& b) {
    QJsonArray faces;
    for (const FaceUse& f : b.faces) faces.append(Json(f));
    QJsonArray notes;
    for (const LanguageNote& n : b.notes) notes.append(Json(n));
    QJsonObject button{{"name", b.name},
                       {"class", b.className},
                       {"caption", b.caption},
                       {"font", b.font},
                       {"installed", b.installed},
                       {"stand_in", OrNull(b.standIn)},
                       {"faces", faces},
                       {"missing", Strings(b.missing)},
                       {"language_notes", notes},
                       {"code_page", b.narrow ? QJsonValue(Json(*b.narrow)) : QJsonValue()},
                       {"lines", Strings(Lines(b, l10n::Catalogue::English()))}};
    if (!b.missing.isEmpty()) button.insert("missing_by_script", MissingByScript(b.missing));
    return button;
}

QJsonObject Json(const FormsFace& f) {
    return QJsonObject{{"family", f.family},
                       {"style", f.style},
                       {"file", f.file},
                       {"index", f.index},
                       {"characters", CharacterList(f.characters)}};
}

namespace {
QJsonArray OwnFaces(const QList<FormsFace>& faces) {
    QJsonArray array;
    for (const FormsFace& f : faces) array.append(Json(f));
    return array;
}
}  // namespace

QJsonObject Json(const DesktopChoice& d) {
    return QJsonObject{{"language", d.language},
                       {"generic", d.generic},
                       {"family", OrNull(d.family)},
                       {"style", OrNull(d.style)},
                       {"file", OrNull(d.file)},
                       {"index", d.index},
                       {"face_language", OrNull(d.faceLanguage)},
                       {"language_source", OrNull(d.languageSource)},
                       {"other_language", d.otherLanguage},
                       {"installed", Strings(d.installed)},
                       {"other_forms", CharacterList(d.otherForms)},
                       {"same_forms", CharacterList(d.sameForms)},
                       {"own_faces", OwnFaces(d.ownFaces)},
                       {"forms_by_script", d.formsByScript},
                       {"cause", d.cause ? QJsonValue(Json(*d.cause)) : QJsonValue()},
                       {"fix", Json(d.mending)},
                       {"lines", Strings(Lines(d, l10n::Catalogue::English()))}};
}

// What a CI job gates on, without walking the report: the characters no installed font has for
// the captions and those other programs draw in another language's forms, each once, and the
// exit status they give.
namespace {
QJsonObject Summary(const Report& report) {
    QStringList missing;
    for (const LocaleReport& l : report.locales)
        for (const ButtonReport& b : l.buttons)
            for (const QString& c : b.missing)
                if (!missing.contains(c)) missing << c;
    return QJsonObject{{"missing", Strings(missing)},
                       {"other_forms", CharacterList(report.InOtherForms())},
                       {"exit_status", report.Problems() ? 1 : 0}};
}
}  // namespace

QJsonValue Json(const std::optional<fonts::Mending>& fix) {
    if (!fix) return QJsonValue();
    const auto named = std::find_if(std::begin(kVerdicts), std::end(kVerdicts), [&](const auto& v) { return v.first == fix->verdict; });
    return QJsonObject{{"verdict", QLatin1String(named->second)}, {"family", OrNull(fix->family)}, {"files", Strings(fix->files)}};
}

QJsonObject Json(const ChoiceCause& c) {
    QJsonArray files;
    for (const RulesFile& f : c.files)
        files.append(QJsonObject{{"file", f.file}, {"package", OrNull(f.package)}, {"user", f.user}});
    return QJsonObject{{"face_file", c.faceFile}, {"face_package", OrNull(c.facePackage)}, {"files", files},
                       {"searched", c.searched}, {"stopped", c.stopped}};
}

QJsonObject Json(const TextRun& r) {
    return QJsonObject{{"text", r.text},
                       {"start", r.start},
                       {"script", r.script},
                       {"language", OrNull(r.language)},
                       {"family", OrNull(r.family)},
                       {"style", OrNull(r.style)},
                       {"file", OrNull(r.file)},
                       {"face_language", OrNull(r.faceLanguage)},
                       {"language_source", OrNull(r.languageSource)},
                       {"missing", CharacterList(r.missing)},
                       {"other_language", fonts::MadeForOtherLanguage(r)},
                       {"other_forms", CharacterList(r.otherForms)},
                       {"same_forms", CharacterList(r.sameForms)},
                       {"own_faces", OwnFaces(r.ownFaces)},
                       {"forms_by_script", r.formsByScript},
                       {"index", r.index},
                       {"fix", Json(r.mending)}};
}

QJsonObject Json(const ProgramRuns& g) {
    const auto array = [](const QList<TextRun>& runs) {
        QJsonArray array;
        for (const TextRun& r : runs) array.append(Json(r));
        return array;
    };
    return QJsonObject{{"generic", g.generic},
                       {"runs", array(g.runs)},
                       {"without_locale", g.withoutLocale ? QJsonValue(array(*g.withoutLocale)) : QJsonValue()},
                       {"lines", Strings(Lines(g, l10n::Catalogue::English()))}};
}

QJsonObject Json(const Uncovered& u) {
    return QJsonObject{{"language", OrNull(u.language)}, {"script", OrNull(u.script)}, {"packages", Strings(u.packages)}};
}

QJsonObject Json(const Report& report) {
    const Environment& e = report.environment;
    QJsonArray locales;
    for (const LocaleReport& l : report.locales) {
        QJsonArray buttons;
        for (const ButtonReport& b : l.buttons) buttons.append(Json(b));
        QJsonArray desktop;
        for (const DesktopChoice& d : l.desktop) desktop.append(Json(d));
        QJsonArray runs;
        for (const ProgramRuns& r : l.runs) runs.append(Json(r));
        QJsonArray uncovered;
        for (const Uncovered& u : l.uncovered) uncovered.append(Json(u));
        locales.append(QJsonObject{{"locale", OrNull(l.locale)},
                                   {"origin", Json(l.origin)},
                                   {"language", l.language},
                                   {"code_page", l.codePage},
                                   {"buttons", buttons},
                                   {"desktop", desktop},
                                   {"runs", runs},
                                   {"uncovered", uncovered}});
    }
    QJsonObject json{{"format_version", Report::kFormatVersion},
                     {"program", e.program},       {"version", e.version},
                     {"qt", e.qt},                 {"fontconfig", e.fontconfig},
                     {"freetype", e.freetype},     {"window_system", e.windowSystem},
                     {"scale", e.scale},           {"missing_characters", report.Missing()},
                     {"summary", Summary(report)},  {"locales", locales}};
    // None for the sample, as a report made before texts could be given has none.
    if (report.text) json.insert("text", *report.text);
    return json;
}

}  // namespace pf::report
