/*
 * Gathers component captions from the form streams among the program's raw data resources into one
 * text, built on first use, which both accessors share: one wraps all of it, the other keeps its
 * first line.
 */
#include "qt/ProgramSample.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <string>

#include "classes/FormStream.h"
#include "classes/TypeInfo.h"
#include "system/Resources.h"

namespace pf::qt {
namespace {

// Reads captions from the node's children only, so the root passed in never adds its own; depth
// first, a child's caption precedes those of its descendants.
void AddCaptions(const FormNode& node, QString& text) {
    for (const FormNode& child : node.children) {
        for (const FormProperty& property : child.properties)
            if (property.name == "Caption") text += QString::fromStdU16String(ToWide(property.value)) + QLatin1Char('\n');
        AddCaptions(child, text);
    }
}

// The forms' captions, one a line.
const QString& Captions() {
    static const QString text = [] {
        QString text;
        for (const auto bytes : ResourcesOf(ResType::RcData)) {
            // A form's stream begins with its signature; the other data (font rules) is not one.
            if (bytes.size() < 4 || std::memcmp(bytes.data(), "TPF0", 4) != 0) continue;
            AddCaptions(ReadFormStream(std::span<const std::uint8_t>(bytes.data(), bytes.size())), text);
        }
        return text;
    }();
    return text;
}

}  // namespace

const fonts::Sample& ProgramSample() {
    static const fonts::Sample sample(Captions());
    return sample;
}

const QString& ProgramSampleText() {
    // Each caption was ended with a newline, so "Go\nGo\n" gives "Go", and an empty text gives an
    // empty string.
    static const QString text = Captions().section(QLatin1Char('\n'), 0, 0);
    return text;
}

}  // namespace pf::qt
