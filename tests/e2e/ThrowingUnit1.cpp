// The main form of captiontest_throw: TForm1 as the program declares it, except that loading
// its description ends by throwing something that is not an Exception.
#include "Unit1.h"

TForm1* Form1 = nullptr;

const TClassInfo& TForm1::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TForm1, TForm>("TForm1");
    return info;
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

TForm1::TForm1(TComponent* Owner, int Dummy) : TForm(Owner, Dummy) {}

TForm1::~TForm1() {}

void TForm1::Loaded() { throw 42; }
