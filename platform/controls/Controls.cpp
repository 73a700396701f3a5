/*
 * Keeps the state of controls in plain fields and mirrors it to native windows once those exist.
 * Setters store the value and then call a Changed hook, which TWinControl overrides to forward to
 * its handle. HandleNeeded creates the window and replays the stored state, so properties can be
 * set before there is a window. Parent links carry fonts down the tree but do not own the
 * children.
 */
#include "controls/Controls.h"

#include <algorithm>

const TClassInfo& TControl::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TControl, TComponent>("TControl")
                                       .Property("Left", &TControl::SetLeft)
                                       .Property("Top", &TControl::SetTop)
                                       .Property("Width", &TControl::SetWidth)
                                       .Property("Height", &TControl::SetHeight)
                                       .Object("Font", static_cast<TFont& (TControl::*)()>(&TControl::Font))
                                       .Property("ParentFont", &TControl::SetParentFont)
                                       .Property("Color", &TControl::SetColor)
                                       .Property("Visible", &TControl::SetVisible)
                                       .Property("Enabled", &TControl::SetEnabled);
    return info;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {
    // A font change made from outside ends the link to the parent's font, while one copied from
    // the parent keeps it, and syncingFont_ tells the two apart. The cast is made when the
    // callback runs, because during this constructor the object is not yet a TWinControl.
    font_.OnChange = [this] {
        if (!syncingFont_) parentFont_ = false;
        FontChanged();
        if (auto* self = dynamic_cast<TWinControl*>(this)) self->NotifyChildrenFontChanged();
    };
}

// Leaves the parent's controls_ list, which would otherwise keep a pointer to a destroyed control.
TControl::~TControl() { SetParent(nullptr); }

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) return;
    if (parent_) pf::EraseFromBack(parent_->controls_, this);
    parent_ = parent;
    if (parent_) {
        parent_->controls_.push_back(this);
        if (parentFont_) ParentFontChanged();
    }
}

// A container that is not a TWinControl leaves the current parent unchanged.
void TControl::SetParentComponent(TComponent* container) {
    if (auto* parent = dynamic_cast<TWinControl*>(container)) SetParent(parent);
}

// The flag covers only the Assign call, so OnChange has to fire within it for parentFont_ to
// survive.
void TControl::ParentFontChanged() {
    if (!parent_) return;
    syncingFont_ = true;
    font_.Assign(parent_->Font());
    syncingFont_ = false;
}

// Turning the link on copies the parent's font at once, or on the next SetParent if there is no
// parent yet. Turning it off keeps the current font.
void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
    if (parentFont_) ParentFontChanged();
}

// All four fields are set before the one notification, so the window moves and resizes in a single
// step.
void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    ColorChanged();
}

void TControl::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    EnabledChanged();
}

void TControl::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    CaptionChanged();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

const TClassInfo& TWinControl::StaticClass() {
    static const TClassInfo info =
        pf::ClassBuilder<TWinControl, TControl>("TWinControl").Property("TabOrder", &TWinControl::SetTabOrder);
    return info;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

// Each SetParent(nullptr) erases that child from controls_, which is what lets the loop end.
TWinControl::~TWinControl() {
    // Native windows go first, children before their parent; then children that outlive their
    // parent (they belong to an owner, not to the parent) lose it.
    DestroyHandle();
    while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

void TWinControl::HandleNeeded() {
    if (handle_) return;
    pf::NativeWindow* parentWindow = nullptr;
    if (Parent()) {
        Parent()->HandleNeeded();
        parentWindow = Parent()->Handle();
    }
    handle_ = CreateWindowHandle(parentWindow);
    // Earlier setter calls reached only the fields, so the new window is given all of them here.
    handle_->SetBounds(Left(), Top(), Width(), Height());
    handle_->SetFont(Font());
    handle_->SetColor(Color());
    handle_->SetEnabled(Enabled());
    UpdateWindowText();
    // handle_ is already set, so a child asking its parent for a window gets this one. Only
    // visible children are shown; showing this window is left to the caller.
    for (TControl* child : controls_) {
        if (auto* win = dynamic_cast<TWinControl*>(child)) {
            win->HandleNeeded();
            if (win->Visible()) win->Handle()->Show(pf::ShowCommand::Normal);
        }
    }
}

// The stored properties stay, so HandleNeeded can build the window again later.
void TWinControl::DestroyHandle() {
    for (TControl* child : controls_) {
        if (auto* win = dynamic_cast<TWinControl*>(child)) win->DestroyHandle();
    }
    handle_.reset();
}

void TWinControl::RefreshTheme() {
    if (!handle_) return;
    handle_->RefreshTheme();
    handle_->SetFont(Font());  // system colours resolve anew
    handle_->SetColor(Color());
}

// A child that takes the font passes it on through its own OnChange, so the change moves down
// level by level and stops at a control with its own font.
void TWinControl::NotifyChildrenFontChanged() {
    for (TControl* child : controls_) {
        if (child->parentFont_) child->ParentFontChanged();
    }
}

void TWinControl::UpdateWindowText() {
    // Captions are AnsiString, hence the narrow path, which by default widens them through the
    // code page.
    if (handle_) handle_->SetTextA(Caption());
}

void TWinControl::CaptionChanged() { UpdateWindowText(); }
void TWinControl::FontChanged() {
    if (handle_) handle_->SetFont(Font());
}
void TWinControl::ColorChanged() {
    if (handle_) handle_->SetColor(Color());
}
void TWinControl::EnabledChanged() {
    if (handle_) handle_->SetEnabled(Enabled());
}
void TWinControl::BoundsChanged() {
    if (handle_) handle_->SetBounds(Left(), Top(), Width(), Height());
}
