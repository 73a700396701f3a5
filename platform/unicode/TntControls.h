#pragma once
// Unicode controls: a push button whose caption is wide text, shown through the Unicode window
// interface, and a main menu whose item captions are wide text.
#include "controls/Menus.h"
#include "controls/StdCtrls.h"

// The narrow Caption inherited from TButton stays a second, narrow view of the caption:
// - writing the narrow caption changes only the narrow text (while there is no window);
// - reading the wide caption returns the wide text last stored through it, or the widening of
//   the narrow caption if none was ever stored;
// - writing the wide caption stores it and sets the narrow caption to its narrow conversion.
// Once the window exists it shows the wide caption; a narrow write then replaces the wide
// caption with the widening of the narrow one, as a window holds one text.
class TTntButton : public TButton {
    PF_CLASS_INFO()

public:
    explicit TTntButton(TComponent* owner) : TButton(owner) {}

    WideString Caption() const;
    void SetCaption(const WideString& caption);
    WideString FormCaption() const override;

protected:
    void CaptionChanged() override;
    void UpdateWindowText() override;

private:
    void SetFormCaption(const WideString& caption);

    WideString formCaption_;
    bool hasFormCaption_ = false;
    WideString wideCaption_;
    bool hasWideCaption_ = false;
    bool writingWide_ = false;
};

class TTntMainMenu : public TMainMenu {
    PF_CLASS_INFO()

public:
    using TMainMenu::TMainMenu;
};
