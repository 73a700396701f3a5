#pragma once
// Controls: visual components with a parent, bounds, a font and a caption. Their state lives
// here; a windowed control gets its native window only when it is first shown.
#include <functional>
#include <memory>
#include <vector>

#include "controls/Backend.h"
#include "controls/Graphics.h"

class TWinControl;

class TControl : public TComponent {
    PF_CLASS_INFO()

public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* container) override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    virtual void SetBounds(int left, int top, int width, int height);

    // The font the control draws with. While ParentFont is true it follows the parent's font;
    // changing it makes the font the control's own.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The narrow caption; published by the controls that show one.
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);

    // Raised when the user activates the control; nothing by default.
    std::function<void(TObject* sender)> OnClick;
    virtual void Click();

protected:
    // Called after the caption, font, colour or visibility changed.
    virtual void CaptionChanged() {}
    virtual void FontChanged() {}
    virtual void ColorChanged() {}
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void BoundsChanged() {}

private:
    friend class TWinControl;
    void ParentFontChanged();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TFont font_;
    bool parentFont_ = true;
    bool syncingFont_ = false;
    TColor color_ = TColor::clBtnFace;
    bool visible_ = true;
    bool enabled_ = true;
    AnsiString caption_;
};

class TWinControl : public TControl {
    PF_CLASS_INFO()

public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    bool HandleAllocated() const { return handle_ != nullptr; }
    // Creates the native window (and those of its windowed children) if there is none yet.
    void HandleNeeded();
    pf::NativeWindow* Handle() const { return handle_.get(); }
    void DestroyHandle();
    // Redraws the window in the current visual style and system colours.
    void RefreshTheme();

protected:
    // Makes the native window for this control inside the parent's one (nullptr for a
    // top-level window).
    virtual std::unique_ptr<pf::NativeWindow> CreateWindowHandle(pf::NativeWindow* parent) = 0;
    // Sends the control's text to a new or changed window; narrow by default.
    virtual void UpdateWindowText();
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void EnabledChanged() override;
    void BoundsChanged() override;

private:
    friend class TControl;
    void NotifyChildrenFontChanged();
    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
    std::unique_ptr<pf::NativeWindow> handle_;
};
