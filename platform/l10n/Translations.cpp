/*
 * Settles which language the process speaks and looks its messages up in Qt catalogues embedded in
 * the program. InstallTranslations passes the environment through MessageLanguage, has
 * Catalogue::Of load the result, and publishes it in an atomic pointer that Messages reads. A
 * catalogue is built on first request and then kept, so references to it stay good while the
 * program runs. A lookup tries the language's own catalogue, then English, then gives the source
 * text itself.
 */
#include "l10n/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "system/Exception.h"
#include "system/LocaleName.h"

namespace pf::l10n {
namespace {

// The languages with a catalogue, besides English.
constexpr const char* kLanguages[] = {"ja", "ko", "zh_CN", "zh_TW"};

// The catalogue of a locale name or LANGUAGE entry: one of kLanguages, "" for English (C and
// POSIX included), none for a language without one.
std::optional<std::string> CatalogueOf(std::string_view name) {
    const LocaleName locale = ParseLocaleName(name);
    // "" and nullopt differ to MessageLanguage: "" is a match that ends its search through
    // LANGUAGE, nullopt lets it go on to the next entry.
    if (locale.IsC() || locale.language == "en") return "";
    if (locale.language == "ja" || locale.language == "ko") return locale.language;
    if (locale.language == "zh")
        return locale.territory == "TW" || locale.territory == "HK" || locale.territory == "MO" ? "zh_TW" : "zh_CN";
    return std::nullopt;
}

std::atomic<const Catalogue*> chosen{nullptr};

}  // namespace

std::span<const char* const> Languages() { return kLanguages; }

std::string MessageLanguage(const std::function<const char*(const char*)>& getenv) {
    // Null becomes an empty view, since a string_view cannot be made from null. The views point
    // into the strings getenv returned, which must stay valid until this function returns.
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = getenv(name);
        return v ? v : "";
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    if (ParseLocaleName(locale).IsC()) return "";
    std::string_view languages = value("LANGUAGE");
    if (languages.empty()) return CatalogueOf(locale).value_or("");
    while (!languages.empty()) {
        // For "de::ja" the entries are "de", "" (skipped) and "ja"; with no colon left, substr
        // takes the whole rest and the emptied list ends the loop.
        const std::size_t colon = languages.find(':');
        const std::string_view entry = languages.substr(0, colon);
        languages = colon == std::string_view::npos ? std::string_view() : languages.substr(colon + 1);
        if (entry.empty()) continue;
        if (auto catalogue = CatalogueOf(entry)) return *catalogue;
    }
    return "";  // no entry has a catalogue: the messages as written
}

const Catalogue& Catalogue::Of(const std::string& language) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<Catalogue>> loaded;
    if (!language.empty() && std::find(std::begin(kLanguages), std::end(kLanguages), language) == std::end(kLanguages))
        throw Exception(AnsiString("no message catalogue for the language '" + language + "'"));
    // Fetched before the lock is taken: English() calls Of again, which would deadlock on this
    // non-recursive mutex. The nested call is for "", so it goes no deeper.
    const Catalogue* fallback = language.empty() ? nullptr : &English();
    std::lock_guard lock(mutex);
    std::unique_ptr<Catalogue>& catalogue = loaded[language];
    // If the constructor throws, the entry stays null and the next request tries the load again.
    if (!catalogue) {
        catalogue.reset(new Catalogue(language));
        catalogue->fallback_ = fallback;
    }
    return *catalogue;
}

Catalogue::Catalogue(std::string language) : language_(std::move(language)), translator_(std::make_unique<QTranslator>()) {
    const QString file = QStringLiteral(":/translations/captiontest_%1.qm")
                             .arg(language_.empty() ? QStringLiteral("en") : QString::fromStdString(language_));
    if (!translator_->load(file))
        throw Exception(AnsiString("the message catalogue " + file.toStdString() + " is missing from the program"));
}

Catalogue::~Catalogue() = default;

QString Catalogue::Find(const char* context, const char* source, const char* disambiguation, int n) const {
    QString text = translator_->translate(context, source, disambiguation, n);
    if (!text.isEmpty()) return text;
    // The same n goes along, so English picks its own plural form; "%n" is still in the text here
    // and Translate replaces it.
    return fallback_ ? fallback_->Find(context, source, disambiguation, n) : QString::fromUtf8(source);
}

QString Catalogue::Translate(const char* context, const char* source, const char* disambiguation, int n) const {
    QString text = Find(context, source, disambiguation, n);
    if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

const Catalogue& Messages() {
    const Catalogue* catalogue = chosen.load();
    return catalogue ? *catalogue : Catalogue::English();
}

void InstallTranslations() {
    static const std::string language = MessageLanguage([](const char* name) { return std::getenv(name); });
    static const Catalogue& messages = Catalogue::Of(language);
    chosen = &messages;

    // Qt's own words: its catalogue of the same language, once, into each application object.
    static QTranslator qt;
    static const bool qtLoaded =
        !messages.Language().empty() &&
        qt.load(QStringLiteral("qtbase_") + QString::fromStdString(messages.Language()),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Becomes null when the application object is destroyed, so a later one gets the translator
    // too, while repeated calls under one application install it once.
    static QPointer<QCoreApplication> installedIn;
    QCoreApplication* application = QCoreApplication::instance();
    if (qtLoaded && application && installedIn != application) {
        QCoreApplication::installTranslator(&qt);
        installedIn = application;
    }
}

}  // namespace pf::l10n
