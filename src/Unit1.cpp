/*
 * Registers the form's components by name and, in Loaded, rewrites each button's caption to show
 * its class, old text and font. Unicode buttons go through a narrow rewrite and then a wide one.
 */
#include "Unit1.h"

#include "system/CodePage.h"

TForm1* Form1 = nullptr;

const TClassInfo& TForm1::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TForm1, TForm>("TForm1")
                                       .Field("Button1", &TForm1::Button1)
                                       .Field("TntButton1", &TForm1::TntButton1)
                                       .Field("TntButton2", &TForm1::TntButton2)
                                       .Field("TntButton3", &TForm1::TntButton3)
                                       .Field("TntButton4", &TForm1::TntButton4)
                                       .Field("TntButton5", &TForm1::TntButton5)
                                       .Field("TntMainMenu1", &TForm1::TntMainMenu1)
                                       .Field("ThemeManager1", &TForm1::ThemeManager1);
    return info;
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

TForm1::TForm1(TComponent* Owner, int Dummy) : TForm(Owner, Dummy) {}

TForm1::~TForm1() {}

// Labels every button with its class name and font name.
void TForm1::Loaded() {
    for (int i = 0; i < ComponentCount(); i++) {
        TComponent* C = Components(i);
        if (auto* B = dynamic_cast<TButton*>(C)) {
            AnsiString F = B->Font().Name();
            AnsiString T = B->Caption();
            AnsiString K = B->ClassName();
            B->SetCaption(K + " - " + T + "  (" + F + ")");
        }
        // A TTntButton is a TButton too, so the narrow branch has already relabelled it. While
        // there is no window, a wide caption stored earlier is untouched by that write, so "abc"
        // in font Sans becomes "TTntButton - abc  (Sans)", with the label added once.
        if (auto* U = dynamic_cast<TTntButton*>(C)) {
            WideString F = pf::Widen(U->Font().Name());
            WideString W = U->Caption();
            WideString K = pf::Widen(U->ClassName());
            U->SetCaption(K + u" - " + W + u"  (" + F + u")");
        }
    }
}
