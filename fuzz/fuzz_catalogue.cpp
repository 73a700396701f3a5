// A file of the system's software catalogue as outside input. The first byte chooses the kind of
// file the rest is (bit 0: XML or YAML, bit 1: gzip-compressed or plain); the rest is written to
// a file of that name and read as the catalogue's one file. Reading it either gives components
// or leaves the file out, named once as a problem whose reason is one line; the packages it gives
// a language are sorted, each once, each a name a package may have.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Finding.h"
#include "fonts/Catalogue.h"

namespace {

using pf::fonts::FontCatalogue;

// A directory of the run's own for the file, made once.
const std::string& Directory() {
    static const std::string directory = [] {
        std::string pattern = "/tmp/fuzz_catalogue.XXXXXX";
        if (!mkdtemp(pattern.data())) fuzz::Finding("no directory for the catalogue file");
        return pattern;
    }();
    return directory;
}

void CheckPackages(const QStringList& packages, const char* language) {
    for (qsizetype i = 0; i < packages.size(); ++i) {
        for (const QChar c : packages[i])
            if (!c.isLetterOrNumber() && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('.'))
                fuzz::Finding("a package name that no package has", packages[i].toStdString());
        if (packages[i].isEmpty()) fuzz::Finding("an empty package name", language);
        if (i > 0 && packages[i - 1] >= packages[i]) fuzz::Finding("packages not sorted, or one twice", language);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool xml = data[0] & 1, gzip = data[0] & 2;
    const std::string file = Directory() + (xml ? "/fonts.xml" : "/fonts.yml") + (gzip ? ".gz" : "");
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) fuzz::Finding("cannot write the catalogue file", file);
    if (size > 1) std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);

    const FontCatalogue catalogue(QStringList{QString::fromStdString(file)});
    const auto& problems = catalogue.Problems();
    if (problems.size() > 1) fuzz::Finding("one file named as a problem more than once");
    for (const auto& problem : problems) {
        if (problem.file != QString::fromStdString(file)) fuzz::Finding("a problem of another file", problem.file.toStdString());
        if (problem.reason.isEmpty() || problem.reason.contains(QLatin1Char('\n')))
            fuzz::Finding("a problem's reason not one line", problem.reason.toStdString());
    }
    for (const char* language : {"th", "ja", "zh-tw", "ko", "und"}) {
        const QStringList packages = catalogue.PackagesFor(language);
        if (!problems.isEmpty() && !packages.isEmpty()) fuzz::Finding("a file left out still gives packages", language);
        CheckPackages(packages, language);
    }
    std::remove(file.c_str());
    return 0;
}
