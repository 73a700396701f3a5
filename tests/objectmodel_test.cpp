// Run-time classes, components, the Unicode button's two captions and loading descriptions.
#include <gtest/gtest.h>

#include "classes/FormBuilder.h"
#include "controls/Forms.h"
#include "system/CodePage.h"
#include "themes/ThemeMgr.h"
#include "unicode/TntControls.h"

namespace {

// A form with one field, loaded from descriptions given in the tests.
class TFieldForm : public TForm {
    PF_CLASS_INFO()

public:
    using TForm::TForm;
    TButton* Button1 = nullptr;
};

// The info object is built once, on the first call, and shared from then on. Field ties the
// published name "Button1" to the member of that name, which is how a load can fill the pointer
// and how the rows below about "field Button1 of TFieldForm" come to fail.
const TClassInfo& TFieldForm::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TFieldForm, TForm>("TFieldForm").Field("Button1", &TFieldForm::Button1);
    return info;
}

TEST(ClassInfo, NamesTestsAndRegistry) {
    TApplication app(nullptr);
    // Both components are owned by app, so nothing here deletes them.
    auto* tnt = pf::New<TTntButton>(&app);
    auto* menu = pf::New<TTntMainMenu>(&app);
    EXPECT_EQ(tnt->ClassName(), AnsiString("TTntButton"));
    // The static type of the pointer must not matter: asked through TComponent, the object still
    // names the class it was created as.
    EXPECT_EQ(static_cast<TComponent*>(tnt)->ClassName(), AnsiString("TTntButton"));
    EXPECT_TRUE(tnt->InheritsFrom(TButton::StaticClass()));
    EXPECT_TRUE(tnt->InheritsFrom(TControl::StaticClass()));
    EXPECT_FALSE(tnt->InheritsFrom(TMenu::StaticClass()));
    EXPECT_TRUE(menu->InheritsFrom(TMainMenu::StaticClass()));
    EXPECT_FALSE(TButton::StaticClass().InheritsFrom(TTntButton::StaticClass()));

    for (const char* name : {"TButton", "TTntButton", "TTntMainMenu", "TThemeManager", "TMainMenu", "TForm"}) {
        const TClassInfo* info = pf::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->Name(), name);
        ASSERT_NE(info->Create(), nullptr) << name;
    }
    EXPECT_EQ(TWinControl::StaticClass().Create(), nullptr);  // abstract
    EXPECT_EQ(pf::FindClass("TControl"), nullptr);         // and not one a description may name
    EXPECT_EQ(pf::FindClass("TNoSuchClass"), nullptr);
    // Properties are found along the parent chain, the most derived first.
    EXPECT_NE(TTntButton::StaticClass().FindProperty("TabOrder"), nullptr);
    // Both classes answer to "Caption", but with different entries: the search starts at
    // TTntButton and stops at its own before it reaches TButton's.
    EXPECT_NE(TTntButton::StaticClass().FindProperty("Caption"), TButton::StaticClass().FindProperty("Caption"));
}

TEST(Component, OwnerIndexesAndDestroysInCreationOrder) {
    auto* owner = new TComponent(nullptr);
    auto* a = new TComponent(owner);
    auto* b = new TComponent(owner);
    auto* c = new TComponent(owner);
    a->SetName("A");
    EXPECT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components(1), b);
    EXPECT_EQ(owner->FindComponent("a"), a);  // names ignore case
    // "A" is taken by a, which has the same owner, and "1x" begins with a digit; both are refused
    // with an exception.
    EXPECT_THROW(b->SetName("A"), Exception);
    EXPECT_THROW(b->SetName("1x"), Exception);
    // Three components have indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(owner->Components(3), Exception);
    delete b;  // leaves its owner's list
    EXPECT_EQ(owner->ComponentCount(), 2);
    // The list closes up after a removal: c moves from index 2 to index 1, so an index is not a
    // lasting handle to a component.
    EXPECT_EQ(owner->Components(1), c);
    delete owner;  // and the rest go with the owner (sanitizer builds check nothing leaks)
}

TEST(Control, ParentFontFollowsTheParentUntilTheControlHasItsOwn) {
    TApplication app(nullptr);
    // The form lives on the stack although app owns it. It must be declared after app, so that it
    // is destroyed first and has left app's list by the time app destroys what it still owns.
    TForm form(&app, 0);
    form.Font().SetName("Tahoma");
    auto* button = pf::New<TButton>(&form);
    button->SetParent(&form);
    EXPECT_EQ(button->Font().Name(), AnsiString("Tahoma"));
    // The link stays live after SetParent: a later change to the form's font reaches the button as
    // well.
    form.Font().SetHeight(-20);
    EXPECT_EQ(button->Font().Height(), -20);
    EXPECT_TRUE(button->ParentFont());
    // Writing to the button's own font is enough to end the following; nobody sets ParentFont to
    // false.
    button->Font().SetName("Arial");
    EXPECT_FALSE(button->ParentFont());
    form.Font().SetName("Verdana");
    EXPECT_EQ(button->Font().Name(), AnsiString("Arial"));
    // Following again drops Arial and takes what the form has now, Verdana, not the Tahoma the
    // button had when it stopped following.
    button->SetParentFont(true);
    EXPECT_EQ(button->Font().Name(), AnsiString("Verdana"));
}

TEST(TntButton, NarrowAndWideCaptionsKeepTheirRelation) {
    // The narrow conversions below depend on this process-wide setting: code page 1252 has no
    // Hangul, so that character becomes "?" while " x" survives. The last line puts the setting
    // back for the tests that follow.
    pf::SetAnsiCodePage(1252);
    TApplication app(nullptr);
    TForm form(&app, 0);
    auto* button = pf::New<TTntButton>(&form);
    button->SetParent(&form);
    // The same object seen as its base class. The two Caption pairs differ in text type, so the
    // pointer's static type decides whether a call reaches the narrow or the wide one.
    TButton* narrow = button;

    narrow->SetCaption("abc");  // never stored wide: the wide caption is the widening
    EXPECT_EQ(button->Caption(), u"abc");

    button->SetCaption(u"한 x");  // a wide write sets the narrow view to its narrow conversion
    EXPECT_EQ(narrow->Caption(), AnsiString("? x"));

    narrow->SetCaption("label");  // a narrow write changes only the narrow text
    EXPECT_EQ(narrow->Caption(), AnsiString("label"));
    EXPECT_EQ(button->Caption(), u"한 x");

    // At this point the two texts disagree, "label" narrow and "한 x" wide, so the window's text
    // shows which of them wins.
    form.Show();  // the window shows the wide caption
    EXPECT_EQ(button->Handle()->Text(), u"한 x");
    button->SetCaption(u"漢");
    EXPECT_EQ(button->Handle()->Text(), u"漢");
    // Before the window existed a narrow write left the wide caption alone; now it replaces it,
    // and both views read "plain".
    narrow->SetCaption("plain");  // with a window there is one text
    EXPECT_EQ(button->Caption(), u"plain");
    EXPECT_EQ(button->Handle()->Text(), u"plain");
    pf::SetAnsiCodePage(std::nullopt);
}

TEST(ThemeManager, AdaptsItsFormOnlyWithVisualStyles) {
    for (bool visualStyles : {false, true}) {
        pf::HeadlessBackend backend;
        // The flag is set before the backend is installed and before the application and form
        // exist, so all of them run under one setting from the start.
        backend.visualStyles = visualStyles;
        pf::SetBackend(&backend);
        {
            // The inner scope ends the form and the application while their backend is still
            // installed; only then is it taken out, before it goes out of scope itself.
            TApplication app(nullptr);
            TForm form(&app, 0);
            auto* manager = pf::New<TThemeManager>(&form);
            auto* button = pf::New<TButton>(&form);
            button->SetParent(&form);
            std::vector<TComponent*> asked;
            int changes = 0;
            // The handler only records who was asked and leaves the bool& as it came, so the
            // manager's own default decides.
            manager->OnAllowSubclassing = [&](TObject*, TComponent* control, bool&) { asked.push_back(control); };
            manager->OnThemeChange = [&](TObject*) { ++changes; };
            form.Show();
            backend.ChangeTheme();
            EXPECT_EQ(changes, visualStyles ? 1 : 0);
            // The form comes before the button on it. The manager is also owned by the form, yet
            // it is not in the list.
            const std::vector<TComponent*> adapted = visualStyles ? std::vector<TComponent*>{&form, button}
                                                                  : std::vector<TComponent*>{};
            EXPECT_EQ(asked, adapted);
            // With styles on, the second theme change raises changes from 1 to 2, while asked
            // stays at the two entries of the first round.
            manager->SetOptions({});  // nothing to adapt, but still told
            backend.ChangeTheme();
            EXPECT_EQ(changes, visualStyles ? 2 : 0);
            EXPECT_EQ(asked.size(), visualStyles ? 2u : 0u);
        }
        pf::SetBackend(nullptr);
    }
}

// One row of the table. The message is searched for as a substring, so a row may give as much or
// as little of it as matters; what also becomes the test's name.
struct BadDescription {
    const char* what;
    const char* text;
    const char* message;  // a part of the error's message
};

class LoadErrors : public ::testing::TestWithParam<BadDescription> {};

TEST_P(LoadErrors, AreReportedWithPlaceAndLeaveNothingBehind) {
    const BadDescription& row = GetParam();
    pf::SetAnsiCodePage(1252);
    // The row's text is turned into the binary stream first, so the offsets in the messages count
    // bytes of that stream, not characters of the text. This happens outside the try block: a row
    // must be well-formed text, and its error must come from loading.
    auto stream = pf::WriteFormStream(pf::ParseFormText(row.text));
    TApplication app(nullptr);
    TFieldForm form(&app, 0);
    try {
        pf::LoadDescription(form, std::span<const unsigned char>(stream.data(), stream.size()));
        // ADD_FAILURE does not leave the function, so the checks on what is left behind run in
        // either case.
        ADD_FAILURE() << "no error for " << row.what;
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(" at offset "), std::string::npos) << e.what();
    }
    // These hold for a load that fails late too. In the last row Menu refers to Menu1 and the
    // error comes only at Button1.X, yet neither component nor the reference may remain.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.Button1, nullptr);
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_FALSE(form.Loading());
    pf::SetAnsiCodePage(std::nullopt);
}

// The pieces are joined as adjacent string literals, so body has to be a literal; an empty one
// gives a form with nothing in it.
#define FORM(body) "object Form: TFieldForm\n" body "end\n"
// Rows about other errors include this object, because a form without it fails anyway: its field
// Button1 would have no component.
#define BUTTON1 "  object Button1: TButton\n  end\n"

// Offsets can be worked out by hand. The signature takes 4 bytes, "TFieldForm" with its length
// byte 11 and "Form" 5, so the form's first property is at 20. With no properties, one end byte
// leads to 21; "TButton" and "Button1" take 8 each, which puts Button1's first property at 37. Two
// more end bytes, for its properties and its children, put the next object at 39.
INSTANTIATE_TEST_SUITE_P(
    Table, LoadErrors,
    ::testing::Values(
        BadDescription{"unknown class", FORM(BUTTON1 "  object X: TNoSuchClass\n  end\n"),
                       "Form.X at offset 39: class TNoSuchClass not found"},
        BadDescription{"unknown property", FORM("  object Button1: TButton\n    Bogus = 1\n  end\n"),
                       "Form.Button1.Bogus at offset 37: unknown property of TButton"},
        BadDescription{"wrong type", FORM("  Left = 'x'\n" BUTTON1), "Form.Left at offset 20: expected an integer, found string"},
        BadDescription{"out of range", FORM("  Font.Charset = 300\n" BUTTON1), "Form.Font.Charset at offset"},
        BadDescription{"unknown identifier", FORM("  Color = clNoSuch\n" BUTTON1), "unknown identifier 'clNoSuch'"},
        BadDescription{"unknown set member", FORM("  Font.Style = [fsBold, fsBogus]\n" BUTTON1),
                       "unknown identifier 'fsBogus'"},
        BadDescription{"not an object", FORM("  Left.X = 1\n" BUTTON1), "has no sub-properties"},
        BadDescription{"object without value", FORM("  Font = 1\n" BUTTON1), "takes sub-properties"},
        BadDescription{"dangling reference", FORM("  Menu = NoMenu\n" BUTTON1), "Form.Menu at offset 20: no component named NoMenu"},
        BadDescription{"reference of the wrong class", FORM("  Menu = Button1\n" BUTTON1), "Button1 is a TButton, not a TMainMenu"},
        BadDescription{"field of the wrong class", FORM("  object Button1: TMainMenu\n  end\n"),
                       "field Button1 of TFieldForm is a TButton, the component is a TMainMenu"},
        BadDescription{"field without component", FORM(""), "field Button1 of TFieldForm has no component"},
        BadDescription{"duplicate name", FORM(BUTTON1 BUTTON1), "a component named Button1 already exists"},
        BadDescription{"root of another class", "object Form: TButton\nend\n", "the description is of class TButton"},
        BadDescription{"bad UTF-7", FORM("  object Button1: TTntButton\n    Caption_UTF7 = '+2AA-'\n  end\n"),
                       "Form.Button1.Caption_UTF7 at offset"},
        BadDescription{"failure after a reference was set",
                       FORM("  Menu = Menu1\n  object Menu1: TMainMenu\n  end\n  object Button1: TButton\n    X = 1\n  end\n"),
                       "Form.Button1.X"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "bad UTF-7" becomes
        // "bad_UTF_7". Two rows must not end up with the same name. The cast is needed because
        // isalnum is undefined for negative char values.
        std::string name = info.param.what;
        for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A form class whose description is missing from the executable.
class TMissingForm : public TForm {
    PF_CLASS_INFO()

public:
    using TForm::TForm;
};

// The class name registered here comes back in upper case as the resource name in the error the
// test below expects.
const TClassInfo& TMissingForm::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TMissingForm, TForm>("TMissingForm");
    return info;
}

TEST(Application, CreateFormClearsTheVariableWhenConstructionFails) {
    TApplication app(nullptr);
    // The pointer is never followed. It only has to start as something other than null, or the
    // check at the end would pass even if CreateForm left the variable untouched.
    TMissingForm* form = reinterpret_cast<TMissingForm*>(&app);  // anything but null
    try {
        app.CreateForm(form);
        ADD_FAILURE();
    } catch (const EResNotFound& e) {
        EXPECT_STREQ(e.what(), "resource not found: RCDATA TMISSINGFORM");
    }
    EXPECT_EQ(form, nullptr);
    // The failed form must also be gone from the application's list and must not have become the
    // main form.
    EXPECT_EQ(app.ComponentCount(), 0);
    EXPECT_EQ(app.MainForm(), nullptr);
}

// A form that notes, while it loads, where the variable it is created into points.
class TProbeForm : public TForm {
    PF_CLASS_INFO()

public:
    using TForm::TForm;
    // Plays the part of a form's global variable: CreateForm gets it by reference, so Loaded can
    // look at it while the call is still running.
    static TProbeForm* Instance;
    bool variableSetWhileLoading = false;
    bool hadNoWindowWhileLoading = false;

protected:
    // The findings are kept in members for the test to read after CreateForm returns. The cast is
    // unchecked, so the form's first component has to be a TWinControl.
    void Loaded() override {
        variableSetWhileLoading = Instance == this;
        hadNoWindowWhileLoading = !HandleAllocated() && !static_cast<TWinControl*>(Components(0))->HandleAllocated();
    }
};

TProbeForm* TProbeForm::Instance = nullptr;

const TClassInfo& TProbeForm::StaticClass() {
    static const TClassInfo info = pf::ClassBuilder<TProbeForm, TForm>("TProbeForm");
    return info;
}

TEST(Application, CreateFormStoresTheInstanceBeforeLoadingAndMakesTheFirstFormMain) {
    TApplication app(nullptr);
    app.CreateForm(TProbeForm::Instance);
    ASSERT_NE(TProbeForm::Instance, nullptr);
    EXPECT_TRUE(TProbeForm::Instance->variableSetWhileLoading);
    EXPECT_TRUE(TProbeForm::Instance->hadNoWindowWhileLoading);
    EXPECT_EQ(app.MainForm(), TProbeForm::Instance);
    // Loaded compares with Instance, which still points to the first form, so
    // variableSetWhileLoading means nothing for this one and is not read.
    TProbeForm* second = nullptr;
    app.CreateForm(second);
    EXPECT_EQ(app.MainForm(), TProbeForm::Instance);
    EXPECT_EQ(app.ComponentCount(), 2);
    // Both forms are loaded from the same description under one owner, where names must be unique,
    // so the second gets a suffix.
    EXPECT_EQ(second->Name(), AnsiString("ProbeForm_1"));
    delete TProbeForm::Instance;  // the next form does not take over as main form
    EXPECT_EQ(app.MainForm(), nullptr);
    // The static outlives the test and would otherwise keep pointing to the deleted form; second
    // is left to app.
    TProbeForm::Instance = nullptr;
}

TEST(Application, HandleExceptionShowsExceptionsAndEmptyMessagesForOtherObjects) {
    pf::HeadlessBackend backend;
    pf::SetBackend(&backend);
    TApplication app(nullptr);
    app.SetTitle("captiontest");
    try {
        throw EReadError("broken");
    } catch (...) {
        // HandleException takes no argument and works on the exception being handled, so it has to
        // be called inside the catch block.
        app.HandleException();
    }
    try {
        // An int has no message to show, but it must still be reported, with an empty text.
        throw 42;
    } catch (...) {
        app.HandleException();
    }
    pf::SetBackend(nullptr);
    // An ASSERT, because the next lines index into the list.
    ASSERT_EQ(backend.errors.size(), 2u);
    EXPECT_EQ(backend.errors[0], std::make_pair(AnsiString("captiontest"), AnsiString("broken")));
    EXPECT_EQ(backend.errors[1].second, AnsiString(""));
}

}  // namespace
