#pragma once
// Forms and the application object.
#include <exception>
#include <new>

#include "controls/Controls.h"
#include "controls/Menus.h"
#include "system/Exception.h"

class TApplication;

// A top-level window. Constructed with an owner, a form of a derived class fills itself from
// the description stored as the RCDATA resource named after its class in upper case ("TFORM1"),
// with the backend's captions in place of its components' stored ones when it has some.
// C++ runs base constructors before the derived part exists, so that happens in
// AfterConstruction, which every creation path (TApplication::CreateForm, pf::New, the class
// registry's factories) calls once the most derived constructor has returned.
class TForm : public TWinControl {
    PF_CLASS_INFO()

public:
    explicit TForm(TComponent* owner);
    // Creates a form without reading any description.
    TForm(TComponent* owner, int dummy);
    ~TForm() override;

    void AfterConstruction() override;
    void Notification(TComponent* component) override;

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int height) { textHeight_ = height; }
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool old) { oldCreateOrder_ = old; }

    // Creates the native windows if needed and shows the form.
    void Show(pf::ShowCommand command = pf::ShowCommand::Normal);
    void Hide();
    // Closes the form; closing the main form terminates the application.
    void Close();

protected:
    std::unique_ptr<pf::NativeWindow> CreateWindowHandle(pf::NativeWindow* parent) override;
    void VisibleChanged() override;

private:
    // The application the form belongs to: its owner, or else the process's.
    TApplication* OwningApplication() const;

    bool readDescription_;
    pf::ShowCommand showCommand_ = pf::ShowCommand::Normal;
    TMainMenu* menu_ = nullptr;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool oldCreateOrder_ = false;
};

class TApplication : public TComponent {
    PF_CLASS_INFO()

public:
    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    void Initialize();

    // Allocates an instance of T, stores it into ref, then constructs it with the application
    // as owner. If construction fails ref is null again and the failure passes on. The first
    // form created becomes the main form.
    template <class T>
    void CreateForm(T*& ref);

    // Shows the main form with the show command and dispatches events until the application
    // terminates (closing the main form terminates it).
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Presents an exception in the error box.
    void ShowException(const Exception& e);
    // Shows whatever exception is being handled; anything that is not an Exception shows as
    // an empty message. For the dispatch boundary of the event loop.
    void HandleException() noexcept;

    TForm* MainForm() const { return mainForm_; }
    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title) { title_ = title; }
    pf::ShowCommand ShowCommand() const { return showCommand_; }
    void SetShowCommand(pf::ShowCommand command) { showCommand_ = command; }

private:
    friend class TForm;
    void FormDestroying(TForm* form);

    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    AnsiString title_;
    pf::ShowCommand showCommand_ = pf::ShowCommand::Normal;
};

// The process's application object.
extern TApplication* Application;

template <class T>
void TApplication::CreateForm(T*& ref) {
    void* memory = ::operator new(sizeof(T));
    ref = static_cast<T*>(memory);
    T* form = nullptr;
    try {
        form = new (memory) T(this);
    } catch (...) {
        ref = nullptr;
        ::operator delete(memory);
        throw;
    }
    try {
        form->AfterConstruction();
    } catch (...) {
        ref = nullptr;
        delete form;
        throw;
    }
    if (!mainForm_) mainForm_ = form;
}
