#include "l10n/LanguageNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace pf::l10n {

QString LanguageName(const QString& language, const Catalogue& m) {
    static const struct {
        const char* code;
        const char* name;
    } names[] = {//: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (Japanese)", "Japanese sans-serif: ...".
                 {"ja", QT_TRANSLATE_NOOP("Language", "Japanese")},
                 //: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (Korean)", "Korean sans-serif: ...".
                 {"ko", QT_TRANSLATE_NOOP("Language", "Korean")},
                 //: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (Chinese)", "Chinese sans-serif: ...".
                 {"zh", QT_TRANSLATE_NOOP("Language", "Chinese")},
                 //: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (Simplified Chinese)", "Simplified Chinese sans-serif: ...".
                 {"zh-Hans", QT_TRANSLATE_NOOP("Language", "Simplified Chinese")},
                 //: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (Traditional Chinese)", "Traditional Chinese sans-serif: ...".
                 {"zh-Hant", QT_TRANSLATE_NOOP("Language", "Traditional Chinese")},
                 //: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (Hong Kong Chinese)", "Hong Kong Chinese sans-serif: ...".
                 {"zh-HK", QT_TRANSLATE_NOOP("Language", "Hong Kong Chinese")},
                 {"zh-cn", QT_TRANSLATE_NOOP("Language", "Simplified Chinese")},
                 //: A language's name, in the report's lines on what other programs draw and in the
                 //: font fix's: "Singapore Chinese sans-serif: ...", told apart from China's
                 //: Simplified Chinese, which fontconfig's rules may choose other faces for.
                 {"zh-sg", QT_TRANSLATE_NOOP("Language", "Singapore Chinese")},
                 {"zh-tw", QT_TRANSLATE_NOOP("Language", "Traditional Chinese")},
                 {"zh-hk", QT_TRANSLATE_NOOP("Language", "Hong Kong Chinese")},
                 //: A language's name, in the report's lines on what other programs draw and in the
                 //: font fix's: "Macau Chinese sans-serif: ...", told apart from Hong Kong Chinese,
                 //: which fontconfig's rules may choose other faces for.
                 {"zh-mo", QT_TRANSLATE_NOOP("Language", "Macau Chinese")},
                 //: A language's name, in the report's lines on faces and on what other programs draw:
                 //: "Noto Sans CJK JP Regular (English)", "English sans-serif: ...".
                 {"en", QT_TRANSLATE_NOOP("Language", "English")}};
    for (const auto& n : names)
        if (language == QLatin1String(n.code)) return m.Translate("Language", n.name);
    // Any other language by its name in the catalogue's language, as the locale data has it
    // ("de": German, ドイツ語); a code it does not know as it is.
    icu::UnicodeString name;
    icu::Locale(language.toStdString().c_str())
        .getDisplayLanguage(icu::Locale(m.Language().empty() ? "en" : m.Language().c_str()), name);
    return name.isEmpty() ? language : QString::fromUtf16(reinterpret_cast<const char16_t*>(name.getBuffer()), name.length());
}

}  // namespace pf::l10n
