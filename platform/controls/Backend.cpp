#include "controls/Backend.h"

#include "system/CodePage.h"

namespace pf {

void NativeWindow::SetTextA(const AnsiString& text) { SetText(Widen(text)); }

// A key may be added more than once; RemoveThemeListener then drops all of its entries together.
void Backend::AddThemeListener(const void* key, std::function<void()> listener) {
    themeListeners_.emplace_back(key, std::move(listener));
}

void Backend::RemoveThemeListener(const void* key) {
    std::erase_if(themeListeners_, [key](const auto& entry) { return entry.first == key; });
}

void Backend::NotifyThemeChanged() {
    // A listener may come or go while being told; tell those present at the start.
    const auto listeners = themeListeners_;
    // Running over the copy keeps the loop valid when a listener changes themeListeners_; one
    // added meanwhile first hears of the next change.
    for (const auto& [key, listener] : listeners) listener();
}

namespace {

HeadlessBackend& Headless() {
    static HeadlessBackend backend;
    return backend;
}

Backend* g_backend = nullptr;

}  // namespace

Backend& CurrentBackend() { return g_backend ? *g_backend : Headless(); }
// The pointer is not owned, so the backend must live as long as it is installed. Null brings the
// headless one back.
void SetBackend(Backend* backend) { g_backend = backend; }

class HeadlessBackend::Window : public NativeWindow {
public:
    void SetBounds(int, int, int, int) override {}
    void SetText(const WideString& text) override { text_ = text; }
    WideString Text() const override { return text_; }
    void SetFont(const TFont&) override {}
    void SetColor(TColor) override {}
    void SetEnabled(bool) override {}
    void Show(ShowCommand) override {}
    void Hide() override {}
    void RefreshTheme() override {}

private:
    WideString text_;
};

std::unique_ptr<NativeWindow> HeadlessBackend::CreateFormWindow(TForm&) { return std::make_unique<Window>(); }
std::unique_ptr<NativeWindow> HeadlessBackend::CreateButton(NativeWindow&, TButton&) {
    return std::make_unique<Window>();
}
void HeadlessBackend::SetMainMenu(NativeWindow&, TMainMenu*) {}
void HeadlessBackend::ShowError(const AnsiString& title, const AnsiString& message) {
    errors.emplace_back(title, message);
}

}  // namespace pf
