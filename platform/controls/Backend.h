#pragma once
// The controls reach the window system only through this interface. The Qt backend implements
// it; without one, a headless backend keeps each window's state in memory, so forms load, show
// and label themselves without a display.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/Graphics.h"
#include "system/Text.h"

class TForm;
class TButton;
class TMainMenu;
class TWinControl;

namespace pf {

// How a top-level window is first shown.
enum class ShowCommand { Hide = 0, Normal = 1, Minimized = 2, Maximized = 3 };

// One native window. Text reaches it either wide (the Unicode window interface) or narrow
// (the code-page interface, which widens through the ANSI code page of the process).
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    virtual void SetText(const WideString& text) = 0;
    // The narrow path; unless a window wants to know its text came narrow, the text is widened
    // through the ANSI code page and set as wide text.
    virtual void SetTextA(const AnsiString& text);
    virtual WideString Text() const = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetColor(TColor color) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Show(ShowCommand command) = 0;
    virtual void Hide() = 0;
    // Takes on the current visual style and system colours anew.
    virtual void RefreshTheme() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Connects to the window system; throws EDisplayError when none can be reached.
    virtual void Initialize() = 0;
    virtual std::unique_ptr<NativeWindow> CreateFormWindow(TForm& form) = 0;
    virtual std::unique_ptr<NativeWindow> CreateButton(NativeWindow& parent, TButton& button) = 0;
    // Gives the form window a menu bar for the menu, or removes it for nullptr.
    virtual void SetMainMenu(NativeWindow& form, TMainMenu* menu) = 0;
    // Dispatches events until Terminate.
    virtual void Run() = 0;
    virtual void Terminate() = 0;
    // The application's error box: title, error icon, message, one OK button.
    virtual void ShowError(const AnsiString& title, const AnsiString& message) = 0;

    // Whether controls are drawn in the user's visual style (otherwise the classic one).
    virtual bool VisualStyles() const = 0;
    // The text the forms' components carry as their captions in place of those their stored
    // descriptions give (classes/FormCaptions.h), or nothing: the stored ones.
    virtual std::optional<WideString> Captions() const { return std::nullopt; }
    // Listeners told when the desktop's style or colours change while the program runs.
    void AddThemeListener(const void* key, std::function<void()> listener);
    void RemoveThemeListener(const void* key);

protected:
    void NotifyThemeChanged();

private:
    std::vector<std::pair<const void*, std::function<void()>>> themeListeners_;
};

// The backend in use; the headless one until SetBackend installs another.
Backend& CurrentBackend();
void SetBackend(Backend* backend);

// The headless backend, for tests of the layer above the window system.
class HeadlessBackend : public Backend {
public:
    class Window;
    void Initialize() override {}
    std::unique_ptr<NativeWindow> CreateFormWindow(TForm& form) override;
    std::unique_ptr<NativeWindow> CreateButton(NativeWindow& parent, TButton& button) override;
    void SetMainMenu(NativeWindow& form, TMainMenu* menu) override;
    void Run() override {}
    void Terminate() override {}
    void ShowError(const AnsiString& title, const AnsiString& message) override;
    bool VisualStyles() const override { return visualStyles; }
    std::optional<WideString> Captions() const override { return captions; }
    // Tells the listeners the desktop's theme changed.
    void ChangeTheme() { NotifyThemeChanged(); }

    bool visualStyles = false;
    std::optional<WideString> captions;
    // Every error box shown, as title and message.
    std::vector<std::pair<AnsiString, AnsiString>> errors;
};

}  // namespace pf
