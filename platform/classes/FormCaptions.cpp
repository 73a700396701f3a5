/*
 * Overwrites every Caption found below the root, recursing through the children of each component.
 * WithCaptions works on its own by-value copy; a component without a Caption gains none.
 */
#include "classes/FormCaptions.h"

#include <algorithm>

namespace pf {
namespace {

void ReplaceCaptions(std::vector<FormNode>& components, const WideString& text) {
    for (FormNode& component : components) {
        std::vector<FormProperty>& properties = component.properties;
        const auto caption = std::find_if(properties.begin(), properties.end(), [](const FormProperty& p) { return p.name == "Caption"; });
        if (caption != properties.end()) {
            caption->value = FormValue{ValueType::WString, caption->value.offset, text};
            // Erasing can invalidate the caption iterator, so the new value is assigned first.
            std::erase_if(properties, [](const FormProperty& p) { return p.name == "Caption_UTF7"; });
        }
        ReplaceCaptions(component.children, text);
    }
}

}  // namespace

FormNode WithCaptions(FormNode form, const WideString& text) {
    ReplaceCaptions(form.children, text);
    return form;
}

}  // namespace pf
