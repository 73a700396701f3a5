// The main form as it loads from its embedded description and labels itself, per code page.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "classes/FormBuilder.h"
#include "system/CodePage.h"

namespace {

// One string mixes Hangul, ASCII letters, Han characters and hiragana, so that each code page
// under test can hold a different part of it.
const WideString kSample = u"한글 English 漢字 あずまんが";

// The parameter is the ANSI code page. Tests reach the form through the global Form1, so it is
// made anew for each test and cleared afterwards.
class Form1Test : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The code page has to be set before the form is created: narrow captions are made while
        // the form loads, and characters the page lacks become question marks then.
        pf::SetAnsiCodePage(GetParam());
        app_ = new TApplication(nullptr);
        Application = app_;
        app_->CreateForm(Form1);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use Form1
        // without a null check. TearDown still runs.
        ASSERT_NE(Form1, nullptr);
    }
    void TearDown() override {
        // The form has no delete of its own here. Both globals are cleared afterwards so that the
        // next parameter does not start with dangling pointers, and the code page is reset so that
        // it does not carry over.
        delete app_;
        Application = nullptr;
        Form1 = nullptr;
        pf::SetAnsiCodePage(std::nullopt);
    }
    int CodePage() const { return GetParam(); }
    TApplication* app_ = nullptr;
};

// The sample as the code page holds it: what a narrow caption reads back as when widened.
WideString SampleThroughCodePage(int codePage) {
    // Each character the page cannot hold turns into one question mark. Page 949 holds the whole
    // sample, 932 lacks only the two Hangul syllables, and 1252 keeps just the English word, which
    // leaves 2 + 2 + 5 question marks.
    switch (codePage) {
        case 949: return kSample;
        case 932: return u"?? English 漢字 あずまんが";
        default: return u"?? English ?? ?????";
    }
}

TEST_P(Form1Test, EveryButtonIsLabelledWithItsClassAndFont) {
    // Font names are narrow strings, so this Korean name survives only under page 949, even inside
    // a caption that is otherwise wide.
    const WideString gulim = CodePage() == 949 ? u"굴림" : u"??";
    EXPECT_EQ(pf::Widen(Form1->Button1->Caption(), CodePage()),
              u"TButton - " + SampleThroughCodePage(CodePage()) + u"  (Tahoma)");
    // Wide captions carry the sample itself under every page, while the narrow one above has to be
    // compared after its trip through the page.
    EXPECT_EQ(Form1->TntButton1->Caption(), u"TTntButton - " + kSample + u"  (Tahoma)");
    EXPECT_EQ(Form1->TntButton2->Caption(), u"TTntButton - " + kSample + u"  (Arial)");
    EXPECT_EQ(Form1->TntButton3->Caption(), u"TTntButton - " + kSample + u"  (MS UI Gothic)");
    EXPECT_EQ(Form1->TntButton4->Caption(), u"TTntButton - " + kSample + u"  (MS Sans Serif)");
    EXPECT_EQ(Form1->TntButton5->Caption(), u"TTntButton - " + kSample + u"  (" + gulim + u")");

    // The narrow view of each Unicode button is the narrow conversion of its wide caption.
    for (TTntButton* b : {Form1->TntButton1, Form1->TntButton2, Form1->TntButton3, Form1->TntButton4,
                          Form1->TntButton5}) {
        // The cast picks the narrow Caption of the base class, which the wide one of TTntButton
        // hides.
        EXPECT_EQ(static_cast<TButton*>(b)->Caption(), pf::Narrow(b->Caption(), CodePage()));
    }
}

// The generator gives names such as cp949, since GoogleTest accepts only letters, digits and
// underscores in a parameter's name.
INSTANTIATE_TEST_SUITE_P(CodePages, Form1Test, ::testing::Values(1252, 949, 932),
                         [](const auto& info) { return "cp" + std::to_string(info.param); });

// The captions as the labelling pass finds them, before it labels them.
class TCaptionProbeForm : public TForm1 {
public:
    using TForm1::TForm1;
    AnsiString narrow;
    std::vector<WideString> wide;

protected:
    void Loaded() override {
        narrow = Button1->Caption();
        for (TTntButton* b : {TntButton1, TntButton2, TntButton3, TntButton4, TntButton5}) wide.push_back(b->Caption());
        TForm1::Loaded();
    }
};

std::string Hex(std::string_view bytes) {
    std::string hex;
    char digits[3];
    for (unsigned char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    return hex;
}

// The text (UTF-8) in the code page by Python's tables (tests/data/narrow_reference.py), made
// apart from the layer's conversion.
AnsiString ReferenceNarrow(const std::string& utf8, int codePage) {
    const std::string command = "python3 " NARROW_REFERENCE " " + std::to_string(codePage) + " " + Hex(utf8);
    struct Closer {
        void operator()(std::FILE* f) const { pclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> pipe(popen(command.c_str(), "r"));
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string hex;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) hex += buffer;
    if (hex.empty() || hex.size() % 2) ADD_FAILURE() << command << " printed '" << hex << "'";
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return AnsiString(bytes);
}

// Texts in the scripts of the code pages below and beyond them: each code page holds some
// exactly and turns the rest into '?'.
const char* const kTexts[] = {
    "ภาษาไทย ๑๒๓",                                    // Thai, 874
    "Српски језик, Русский",                          // Cyrillic, 1251
    "Ελληνικά",                                       // Greek, 1253
    "שָׁלוֹם עולם",                                   // Hebrew with points, 1255
    "مرحبا بالعالم",                                  // Arabic, 1256
    "Tiếng Vie\xCC\xA3\xCC\x82t, Tie\xCC\x81ng",      // Vietnamese, precomposed and combining, 1258
    "हिन्दी",                                         // Devanagari: no code page's
    "直骨画写 \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", // ideographs, an emoji sequence
};

// With a backend's text, the six buttons carry it in place of the sample before the labelling
// pass, the standard one converted to the code page as an independent converter converts it, and
// the pass labels them as ever; the window's title stays.
class Form1TextTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { pf::SetAnsiCodePage(GetParam()); }
    void TearDown() override { pf::SetAnsiCodePage(std::nullopt); }
};

TEST_P(Form1TextTest, TheButtonsCarryTheTextAsTheFormCarriesIt) {
    const int codePage = GetParam();
    const char* fonts[] = {"Tahoma", "Arial", "MS UI Gothic", "MS Sans Serif"};
    for (const char* utf8 : kTexts) {
        SCOPED_TRACE(utf8);
        const WideString text = pf::Utf8ToWide(utf8);
        const AnsiString narrow = ReferenceNarrow(utf8, codePage);
        pf::HeadlessBackend backend;  // the form's theme manager holds it until the form goes
        backend.captions = text;
        TApplication app(nullptr);
        pf::SetBackend(&backend);
        TCaptionProbeForm* form = pf::New<TCaptionProbeForm>(&app);
        pf::SetBackend(nullptr);
        EXPECT_EQ(form->narrow, narrow);
        ASSERT_EQ(form->wide.size(), 5u);
        for (const WideString& caption : form->wide) EXPECT_EQ(caption, text);

        EXPECT_EQ(form->Button1->Caption(), "TButton - " + narrow + "  (Tahoma)");
        TTntButton* unicode[] = {form->TntButton1, form->TntButton2, form->TntButton3, form->TntButton4};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(unicode[i]->Caption(), u"TTntButton - " + text + u"  (" + pf::Utf8ToWide(fonts[i]) + u")");
        EXPECT_EQ(form->TntButton5->Caption().substr(0, 13 + text.size()), u"TTntButton - " + text);
        EXPECT_EQ(form->Caption(), AnsiString("Form1"));
    }
    // On a backend without one, the form carries its sample.
    TApplication app(nullptr);
    auto* form = pf::New<TCaptionProbeForm>(&app);
    ASSERT_EQ(form->wide.size(), 5u);
    EXPECT_EQ(form->wide[0], kSample);
}

INSTANTIATE_TEST_SUITE_P(CodePages, Form1TextTest, ::testing::Values(874, 1251, 1253, 1255, 1256, 1258),
                         [](const auto& info) { return "cp" + std::to_string(info.param); });

// The main form loaded under a code page, with an application object of its own.
struct LoadedForm {
    explicit LoadedForm(int codePage) {
        // The member app already exists when this body runs, but the form does not, so the page is
        // in force before any caption is made.
        pf::SetAnsiCodePage(codePage);
        app.CreateForm(form);
    }
    // A destructor's body runs before the members are destroyed, so the page is reset while app is
    // still alive.
    ~LoadedForm() { pf::SetAnsiCodePage(std::nullopt); }
    TApplication app{nullptr};
    TForm1* form = nullptr;
};

TEST(Form1, WesternCaptionsAreExactBytes) {
    LoadedForm loaded(1252);
    TForm1* form = loaded.form;
    EXPECT_EQ(form->Button1->Caption(), AnsiString("TButton - ?? English ?? ?????  (Tahoma)"));
    EXPECT_EQ(form->TntButton5->Font().Name(), AnsiString("??"));
    // The backslash in (?\?) keeps the two question marks and the parenthesis from forming a
    // trigraph, which would turn them into a closing square bracket.
    EXPECT_EQ(static_cast<TButton*>(form->TntButton5)->Caption(),
              AnsiString("TTntButton - ?? English ?? ?????  (?\?)"));
}

TEST(Form1, LayoutAndComponentsFollowTheDescription) {
    LoadedForm loaded(1252);
    TForm1* form = loaded.form;

    EXPECT_EQ(loaded.app.MainForm(), form);
    EXPECT_EQ(form->Name(), AnsiString("Form1"));
    EXPECT_EQ(form->Caption(), AnsiString("Form1"));
    EXPECT_EQ(form->Left(), 311);
    EXPECT_EQ(form->Top(), 118);
    EXPECT_EQ(form->Width(), 475);
    EXPECT_EQ(form->Height(), 293);
    EXPECT_EQ(form->Color(), TColor::clBtnFace);
    EXPECT_EQ(form->Font().Name(), AnsiString("Tahoma"));
    EXPECT_EQ(form->Font().Height(), -12);
    EXPECT_EQ(form->Font().Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 14);
    EXPECT_EQ(form->Menu(), form->TntMainMenu1);

    const TComponent* expected[] = {form->Button1,    form->TntButton1, form->TntButton2,   form->TntButton3,
                                    form->TntButton4, form->TntButton5, form->TntMainMenu1, form->ThemeManager1};
    // The count is asserted because the loops below index up to 7. The order matters as well: the
    // first six components are cast to TButton.
    ASSERT_EQ(form->ComponentCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(form->Components(i), expected[i]) << i;

    // The sixth button is left out, as its font name depends on the code page;
    // WesternCaptionsAreExactBytes checks it.
    const char* fonts[] = {"Tahoma", "Tahoma", "Arial", "MS UI Gothic", "MS Sans Serif"};
    for (int i = 0; i < 6; ++i) {
        auto* b = static_cast<TButton*>(form->Components(i));
        EXPECT_EQ(b->Parent(), form);
        EXPECT_EQ(b->Left(), 8);
        // Buttons are 25 high and 32 apart, so the tops run from 8 to 168.
        EXPECT_EQ(b->Top(), 8 + 32 * i);
        EXPECT_EQ(b->Width(), 361);
        EXPECT_EQ(b->Height(), 25);
        EXPECT_EQ(b->TabOrder(), i);
        // Only the first two buttons take their font from the form, which is why both show Tahoma
        // in the list above.
        EXPECT_EQ(b->ParentFont(), i < 2) << i;
        if (i < 5) {
            EXPECT_EQ(b->Font().Name(), AnsiString(fonts[i])) << i;
        }
        EXPECT_EQ(b->Font().Height(), -12);
    }
    // The description sets no options: every one but toSubclassAnimate and toAlternateTabSheetDraw.
    EXPECT_EQ(form->ThemeManager1->Options(),
              (TThemeOptions{TThemeOption::toAllowNonClientArea, TThemeOption::toAllowControls,
                             TThemeOption::toAllowWebContent, TThemeOption::toSubclassButtons,
                             TThemeOption::toSubclassCheckListbox, TThemeOption::toSubclassDBLookup,
                             TThemeOption::toSubclassFrame, TThemeOption::toSubclassGroupBox,
                             TThemeOption::toSubclassListView, TThemeOption::toSubclassPanel,
                             TThemeOption::toSubclassTabSheet, TThemeOption::toSubclassSpeedButtons,
                             TThemeOption::toSubclassStatusBar, TThemeOption::toSubclassTrackBar,
                             TThemeOption::toSubclassWinControl, TThemeOption::toResetMouseCapture,
                             TThemeOption::toSetTransparency}));
    EXPECT_FALSE(form->ThemeManager1->Options().Contains(TThemeOption::toSubclassAnimate));
    EXPECT_TRUE(form->ThemeManager1->Options().Contains(TThemeOption::toSubclassButtons));
    EXPECT_EQ(form->TntMainMenu1->DesignLeft(), 384);
    EXPECT_EQ(form->ThemeManager1->DesignTop(), 40);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(form->Components(i)->Loading());
    EXPECT_FALSE(form->Loading());
}

TEST(Form1, ShowingHidingAndRecreatingWindowsDoNotLabelAgain) {
    LoadedForm loaded(949);
    TForm1* form = loaded.form;
    // Labelling puts a prefix and a suffix around the existing caption, so a second pass would
    // show up as a doubled label against these copies.
    const WideString before = form->TntButton3->Caption();
    const AnsiString narrowBefore = form->Button1->Caption();
    form->Show();
    form->Hide();
    form->Show(pf::ShowCommand::Maximized);
    // Destroying the handle makes the next Show create new windows, which have to get their text
    // from the captions already stored.
    form->DestroyHandle();
    form->Show();
    EXPECT_EQ(form->TntButton3->Caption(), before);
    EXPECT_EQ(form->Button1->Caption(), narrowBefore);
    // The windows show the captions: the wide one exactly, the narrow one widened.
    EXPECT_EQ(form->TntButton3->Handle()->Text(), before);
    EXPECT_EQ(form->Button1->Handle()->Text(), pf::Widen(narrowBefore, 949));
    EXPECT_EQ(form->Handle()->Text(), u"Form1");
}

// A form class of its own, to look at the labelling pass on other contents.
class TProbeForm1 : public TForm1 {
public:
    using TForm1::TForm1;
    using TForm1::Loaded;
};

TEST(Form1, LabellingLeavesAFormWithoutButtonsAndNonButtonsAlone) {
    TApplication app(nullptr);
    TProbeForm1 form(&app, 0);
    form.SetCaption("Form1");
    auto* menu = pf::New<TTntMainMenu>(&form);
    auto* themes = pf::New<TThemeManager>(&form);
    // A set of one option differs from the default set, so a reset by the labelling pass would be
    // noticed.
    themes->SetOptions({TThemeOption::toAllowControls});
    // Loaded is called directly, which runs the labelling on just the components made here.
    form.Loaded();
    EXPECT_EQ(form.Caption(), AnsiString("Form1"));
    EXPECT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(menu->Name(), AnsiString(""));
    EXPECT_EQ(themes->Options(), TThemeOptions({TThemeOption::toAllowControls}));
}

TEST(Form1, LabelsAButtonOfAFurtherSubclassWithItsOwnClassName) {
    struct TMyButton : TTntButton {
        using TTntButton::TTntButton;
        // The label has to come from this virtual call. Taking the name from the static type would
        // give TTntButton instead.
        const TClassInfo& ClassType() const override {
            // The function returns a reference, so the class information is a static that outlives
            // the call.
            static const TClassInfo info = pf::ClassBuilder<TMyButton, TTntButton>("TMyButton");
            return info;
        }
    };
    TApplication app(nullptr);
    TProbeForm1 form(&app, 0);
    form.Font().SetName("Tahoma");
    auto* button = pf::New<TMyButton>(&form);
    button->SetParent(&form);
    button->SetCaption(u"x");
    form.Loaded();
    EXPECT_EQ(button->Caption(), u"TMyButton - x  (Tahoma)");
}

}  // namespace
