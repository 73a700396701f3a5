/*
 * Loads forms from their stored descriptions, ties their visibility to native windows and runs the
 * application around one main form. Construction only sets defaults; AfterConstruction reads the
 * description once the derived class is complete. Show records its command and makes the window
 * before visibility changes, since VisibleChanged needs both. A form reports its destruction to
 * its application, which then forgets it as the main form.
 */
#include "controls/Forms.h"

#include <cctype>

#include "classes/FormBuilder.h"
#include "classes/FormCaptions.h"
#include "system/Resources.h"

TApplication* Application = nullptr;

const TClassInfo& TForm::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TForm, TWinControl>("TForm")
                                       .Property("Caption", &TForm::SetCaption)
                                       .Property("Menu", &TForm::SetMenu)
                                       .Property("PixelsPerInch", &TForm::SetPixelsPerInch)
                                       .Property("TextHeight", &TForm::SetTextHeight)
                                       .Property("OldCreateOrder", &TForm::SetOldCreateOrder);
    return info;
}

// The flag is set after the delegated constructor, which leaves it false for forms built without a
// description.
TForm::TForm(TComponent* owner) : TForm(owner, 0) { readDescription_ = true; }

TForm::TForm(TComponent* owner, int) : TWinControl(owner), readDescription_(false) {
    SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    if (TApplication* app = OwningApplication()) app->FormDestroying(this);
}

TApplication* TForm::OwningApplication() const {
    if (auto* app = dynamic_cast<TApplication*>(Owner())) return app;
    return Application;
}

void TForm::AfterConstruction() {
    TWinControl::AfterConstruction();
    // A plain TForm has no description of its own; only derived classes name a resource, so TForm1
    // reads "TFORM1".
    if (!readDescription_ || ClassType().Name() == "TForm") return;
    std::string resource = ClassType().Name();
    // Through unsigned char, because toupper is undefined for negative char values.
    for (char& c : resource) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    pf::FormNode description = pf::ReadFormStream(pf::FindResource(pf::ResType::RcData, resource.c_str()));
    if (const std::optional<WideString> captions = pf::CurrentBackend().Captions())
        description = pf::WithCaptions(std::move(description), *captions);
    pf::LoadDescription(*this, description);
}

void TForm::Notification(TComponent* component) {
    // Drops the pointer to a menu that is going away, and the window's menu bar with it.
    if (component == menu_) SetMenu(nullptr);
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    if (HandleAllocated()) pf::CurrentBackend().SetMainMenu(*Handle(), menu_);
}

void TForm::Show(pf::ShowCommand command) {
    showCommand_ = command;
    HandleNeeded();
    // A visible form takes the command directly; a hidden one gets it through VisibleChanged, from
    // showCommand_.
    if (Visible()) {
        Handle()->Show(command);
    } else {
        SetVisible(true);
    }
}

void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
    Hide();
    TApplication* app = OwningApplication();
    if (app && app->MainForm() == this) app->Terminate();
}

std::unique_ptr<pf::NativeWindow> TForm::CreateWindowHandle(pf::NativeWindow*) {
    auto window = pf::CurrentBackend().CreateFormWindow(*this);
    // SetMenu reaches the backend only once a handle exists, so a menu assigned earlier is
    // attached here.
    pf::CurrentBackend().SetMainMenu(*window, menu_);
    return window;
}

void TForm::VisibleChanged() {
    if (!HandleAllocated()) return;
    if (Visible()) {
        Handle()->Show(showCommand_);
    } else {
        Handle()->Hide();
    }
}

const TClassInfo& TApplication::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TApplication, TComponent>("TApplication");
    return info;
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() {
    // Forms go while the application is still whole, so they can leave it cleanly.
    while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

void TApplication::Initialize() {
    terminated_ = false;
    pf::CurrentBackend().Initialize();
}

void TApplication::Run() {
    if (mainForm_) mainForm_->Show(showCommand_);
    // Showing the main form can already terminate the application, by closing it for instance; the
    // event loop must not start then.
    if (!terminated_) pf::CurrentBackend().Run();
}

void TApplication::Terminate() {
    terminated_ = true;
    pf::CurrentBackend().Terminate();
}

void TApplication::ShowException(const Exception& e) { pf::CurrentBackend().ShowError(title_, e.Message()); }

void TApplication::HandleException() noexcept {
    try {
        try {
            // Rethrows the exception being handled to sort it by type, so this must be called from
            // within a catch block: with none in flight, it ends the process.
            throw;
        } catch (const Exception& e) {
            ShowException(e);
        } catch (...) {
            ShowException(Exception(""));
        }
    } catch (...) {
        // The error box itself failed; there is nowhere left to report to.
    }
}

void TApplication::FormDestroying(TForm* form) {
    // Otherwise MainForm and Run would use a destroyed form.
    if (mainForm_ == form) mainForm_ = nullptr;
}
