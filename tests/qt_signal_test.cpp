// Termination signals on the real Qt backend (offscreen): they close what is open as the user's
// close does, from whichever event loop runs next, and leave alone a signal ignored at start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

#include "Unit1.h"
#include "qt/QtBackend.h"

namespace {

pf::qt::QtBackend& Backend() { return static_cast<pf::qt::QtBackend&>(pf::CurrentBackend()); }

using Handler = void (*)(int);

Handler Current(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

// Gives a signal a disposition for one test (whatever the test runner left) and restores it.
class Disposition {
public:
    Disposition(int signal, Handler handler) : signal_(signal) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &saved_);
    }
    ~Disposition() { sigaction(signal_, &saved_, nullptr); }

private:
    int signal_;
    struct sigaction saved_ {};
};

class ClosingOnSignals {
public:
    ClosingOnSignals() { Backend().CloseOnSignals(true); }
    ~ClosingOnSignals() { Backend().CloseOnSignals(false); }
};

// Ends a loop that a signal failed to end, and says so.
class Deadline {
public:
    Deadline() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            passed = true;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
            if (Application->MainForm()) Application->MainForm()->Close();
        });
        timer_.start(5000);
    }
    bool passed = false;

private:
    QTimer timer_;
};

// The main form of the test, destroyed at the end; the application is running again.
class MainForm {
public:
    MainForm() {
        Application->Initialize();
        Application->CreateForm(form);
    }
    ~MainForm() { delete form; }
    TForm1* form = nullptr;
};

class SignalCloses : public ::testing::TestWithParam<int> {};

TEST_P(SignalCloses, BeforeTheLoopRunsTheMainFormClosesOnceItRuns) {
    Disposition fresh(GetParam(), SIG_DFL);
    ClosingOnSignals closing;
    MainForm main;
    ASSERT_EQ(Application->MainForm(), main.form);
    std::raise(GetParam());
    std::raise(GetParam());  // a second one while the first is pending changes nothing
    Deadline deadline;
    Application->Run();
    EXPECT_FALSE(deadline.passed);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(main.form->Visible());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalCloses, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST(SignalCloses, TheErrorBoxOfAFailedStart) {
    Disposition fresh(SIGTERM, SIG_DFL);
    ClosingOnSignals closing;
    ASSERT_EQ(Application->MainForm(), nullptr);
    Deadline deadline;
    std::raise(SIGTERM);
    Application->ShowException(Exception("start-up failed"));  // returns once the box is closed
    EXPECT_FALSE(deadline.passed);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(SignalCloses, AnErrorBoxOverTheMainFormAndThenTheForm) {
    Disposition fresh(SIGTERM, SIG_DFL);
    ClosingOnSignals closing;
    MainForm main;
    main.form->Button1->OnClick = [](TObject*) { throw Exception("handler failed"); };
    bool raised = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!raised && qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            raised = true;
            std::raise(SIGTERM);
        }
    });
    watcher.start(10);
    QTimer click;
    click.setSingleShot(true);
    QObject::connect(&click, &QTimer::timeout, [&] { pf::qt::Dispatch([&] { main.form->Button1->Click(); }); });
    click.start(0);
    Deadline deadline;
    Application->Run();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(deadline.passed);
    EXPECT_FALSE(main.form->Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(SignalCloses, ASignalIgnoredAtStartStaysIgnoredAndOffGivesEachBack) {
    Disposition ignored(SIGHUP, SIG_IGN);
    Disposition term(SIGTERM, SIG_DFL);
    {
        ClosingOnSignals closing;
        EXPECT_EQ(Current(SIGHUP), SIG_IGN);
        EXPECT_NE(Current(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(Current(SIGHUP), SIG_IGN);
    EXPECT_EQ(Current(SIGTERM), SIG_DFL);
}

}  // namespace
