#pragma once
// Where a face made for another language draws some of a language's characters in other forms
// (Forms.h), the face made for the language that stands for its forms of them: the one the
// judgement compared against, by its names and its place, so that a reader can be shown both.
#include <QList>
#include <QString>

namespace pf::fonts {

struct FormsFace {
    QString family, style;  // by their English names
    QString file;           // its font file
    int index = 0;          // its index there
    QList<char32_t> characters;  // those it stands for, once each, in the text's order

    friend bool operator==(const FormsFace&, const FormsFace&) = default;
};

}  // namespace pf::fonts
