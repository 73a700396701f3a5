// Binary descriptions loaded onto a scratch form through the real class registry, with the
// headless backend. Refusing a description with an Exception is fine, as long as the form is
// left without components, out of its loading state and without a menu. A description that
// loads must also show. A stream the reader accepts must print as text that compiles back to a
// stream printing the same text. Anything else is a finding: a crash, a sanitizer report, a
// leak, another exception type escaping (std::terminate), a hang.
#include <span>

#include "FuzzCheck.h"
#include "classes/FormBuilder.h"
#include "controls/Forms.h"
#include "system/CodePage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pf::SetAnsiCodePage(1252);  // independent of the environment the fuzzer runs in
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    {
        TApplication app(nullptr);
        TForm form(&app, 0);
        try {
            pf::LoadDescription(form, bytes);
            form.Show();
        } catch (const Exception& e) {
            if (form.ComponentCount() != 0 || form.Loading() || form.Menu() != nullptr)
                fuzz::Finding("a failed load leaves the form half-built", e.what());
        }
    }
    pf::FormNode node;
    try {
        node = pf::ReadFormStream(bytes);
    } catch (const EReadError&) {
        return 0;
    }
    fuzz::CheckTextForm(node);
    return 0;
}
