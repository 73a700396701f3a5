#pragma once
// The language of the program's messages and its catalogues of them. Every sentence the program
// shows or prints is English in the source and looked up in the catalogue of the user's language
// where it is rendered; the data it tells of (the report, its JSON) stays language-free.
//
// A message is written as
//     catalogue.Translate("Context", "source text with %1 and %n", nullptr, n)
// and lupdate finds it there (the update_translations target, cmake/Translations.cmake); the
// catalogues are res/translations/captiontest_LANGUAGE.ts, compiled and embedded at build time.
#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QTranslator;

namespace pf::l10n {

// The languages with a catalogue, besides English: "ja", "ko", "zh_CN", "zh_TW".
std::span<const char* const> Languages();

// The messages' language as GNU programs choose it, from the environment variables getenv
// answers (null for an unset one): the locale of messages is the first non-empty of LC_ALL,
// LC_MESSAGES and LANG. When it is C or POSIX (or unset), English. Otherwise each entry of
// LANGUAGE (a colon-separated list), when set, or else that locale, in order: the first with a
// catalogue wins; C, POSIX and English (en...) mean English; zh_TW, zh_HK and zh_MO mean
// Traditional Chinese, zh_CN, zh_SG and plain zh Simplified. Returns one of Languages(), or ""
// for English.
std::string MessageLanguage(const std::function<const char*(const char*)>& getenv);

// The program's messages in one language. A message its catalogue lacks (one added since the
// catalogue's last translation) is English; English has a catalogue too, for its plural forms.
class Catalogue {
public:
    // The catalogue of a language of Languages(), or of English for "". Throws Exception for
    // any other language.
    static const Catalogue& Of(const std::string& language);
    static const Catalogue& English() { return Of(""); }

    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::string& Language() const { return language_; }

    // The message in this language, "%n" replaced by n when n is not negative (n also chooses
    // the plural form). The arguments are as QCoreApplication::translate's, so that lupdate
    // reads them: context and source text as literals, a disambiguation or nullptr.
    QString Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const;

private:
    explicit Catalogue(std::string language);
    QString Find(const char* context, const char* source, const char* disambiguation, int n) const;

    std::string language_;
    std::unique_ptr<QTranslator> translator_;
    const Catalogue* fallback_ = nullptr;  // English, under another language
};

// The catalogue of the language the messages are in: English until InstallTranslations.
const Catalogue& Messages();

// Chooses the messages' language from the process's environment the first time it is called;
// later calls keep that language (the report command sets the locale it reports on, never the
// language it speaks). Then, when there is an application object, installs Qt's own
// translations of that language into it (its standard buttons, the names of keys), where
// they are installed (qt6-translations-l10n); without them Qt's own words stay English.
void InstallTranslations();

}  // namespace pf::l10n
