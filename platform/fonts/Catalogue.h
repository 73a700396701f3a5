#pragma once
// What the system's software catalogue says of its font packages: the package of each font
// component and the languages it covers. The catalogue is AppStream's, as Debian lays it out:
// the DEP-11 YAML that apt downloads beside the package lists (linked into
// /var/lib/swcatalog/yaml; /var/lib/app-info/yaml on Debian 12) and collection XML that
// packages install (/usr/share/swcatalog/xml; /usr/share/app-info/xmls before), each file plain
// or compressed with gzip. It is read here rather than through libappstream, whose pool is
// another API on Debian 12 (0.16) than on 13 (1.0), loads every component there is, and keeps
// a cache of them in the user's home, which a report never writes to. Of the YAML only the
// documents that name a font at all are parsed (libyaml), and of those only their type, package
// and languages are taken: a desktop's catalogue of tens of thousands of components reads in a
// small part of a second (bench/catalogue_bench).
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace pf::fonts {

// A file of the catalogue that could not be read, and why (in English, as the libraries say it,
// with the line where it is damaged): it is left out whole, the other files read.
struct CatalogueProblem {
    QString file;
    QString reason;

    friend bool operator==(const CatalogueProblem&, const CatalogueProblem&) = default;
};

// The largest catalogue file read, uncompressed: Debian's main archive's YAML is some 50 MiB.
inline constexpr qsizetype kMaxCatalogueFileBytes = 256 * 1024 * 1024;

// The catalogue's files in the system's tree rooted at root (SystemRoot.h): those of its
// catalogue directories whose names end in .yml, .yaml or .xml, each maybe with .gz after it,
// opened as that system would (InRoot), each once however many of its directories link to it.
// Listed only: none is opened.
QStringList CatalogueFiles(const QString& root);

class FontCatalogue {
public:
    FontCatalogue() = default;  // no component
    // The font components of the files (CatalogueFiles). A file that cannot be read whole (not
    // there, no regular file, damaged gzip data, not the YAML or XML its name says, larger than
    // kMaxCatalogueFileBytes) is left out and named in Problems().
    explicit FontCatalogue(const QStringList& files);

    // The packages whose font components cover a language as fontconfig names it ("th",
    // "zh-tw"): a component's language covers it when the two are the same, or the same language
    // where one names no territory ("zh" and "zh_TW.UTF-8" cover "zh-tw", "th_TH" covers "th",
    // "zh_CN" does not cover "zh-tw"). Sorted, each once; none for a language no font component
    // covers.
    QStringList PackagesFor(const std::string& language) const;

    const QList<CatalogueProblem>& Problems() const { return problems_; }

private:
    struct Component {
        QStringList packages;
        std::vector<std::string> languages;  // as fontconfig writes them: "zh-tw", "th"
    };
    std::vector<Component> components_;
    QList<CatalogueProblem> problems_;
};

}  // namespace pf::fonts
