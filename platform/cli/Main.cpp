// The process entry of a program built on the layer: reads the command line and either opens the
// window or runs the job it asks for. Either way the program's GuiMain runs on a Qt backend (the
// display's, or a job's offscreen one), between the application object's making and its
// teardown in order (the forms and their windows first, Qt last).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "controls/Entry.h"
#include "controls/Forms.h"
#include "l10n/Translations.h"
#include "qt/QtBackend.h"
#include "cli/CommandLine.h"
#include "cli/Reporting.h"
#include "qt/StartupProbe.h"
#include "system/Exception.h"

namespace {

// The show command comes from whoever launches the program, never from its command line:
// PF_SHOW_COMMAND=normal|maximized|minimized (or the numbers 1, 3, 2). Anything else is normal.
pf::ShowCommand ShowCommandFromEnvironment() {
    const char* value = std::getenv("PF_SHOW_COMMAND");
    if (!value) return pf::ShowCommand::Normal;
    if (strcasecmp(value, "maximized") == 0 || std::strcmp(value, "3") == 0) return pf::ShowCommand::Maximized;
    if (strcasecmp(value, "minimized") == 0 || std::strcmp(value, "2") == 0 || std::strcmp(value, "7") == 0) {
        return pf::ShowCommand::Minimized;
    }
    return pf::ShowCommand::Normal;
}

std::string ProgramName(const char* argv0) {
    std::string path = argv0 ? argv0 : "";
    std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? "application" : name;
}

// The program on a backend: the application object, the program's entry, and the teardown.
int RunProgram(pf::qt::QtBackend& backend, const std::string& name, pf::ShowCommand show) {
    pf::SetBackend(&backend);
    Application = new TApplication(nullptr);
    Application->SetTitle(AnsiString(name));
    Application->SetShowCommand(show);
    char empty[] = "";
    const int code = GuiMain(nullptr, nullptr, empty, static_cast<int>(show));
    delete Application;
    Application = nullptr;
    pf::SetBackend(nullptr);
    return code;
}

// The window, on a display.
int RunWindow(const std::string& name) {
    pf::qt::QtBackend backend(name);
    backend.SetOwnReportSource([name] { return pf::cli::OwnReport(name); });
    // First, so that a signal during start-up waits for the event loop instead of ending the
    // process. Without it the program still runs; signals then end it as they would.
    try {
        backend.CloseOnSignals(true);
    } catch (const Exception& e) {
        backend.ShowError(AnsiString(name), e.Message());
    }
    return RunProgram(backend, name, ShowCommandFromEnvironment());
}

}  // namespace

int main(int argc, char** argv) {
    pf::qt::StartupProbe::Mark("main");
    const std::string name = ProgramName(argc > 0 ? argv[0] : nullptr);
    pf::cli::CommandLine command;
    try {
        // The messages' language, from the environment as it was given: the report command sets
        // the locale it reports on, which must not change the language it speaks.
        pf::l10n::InstallTranslations();
        command = pf::cli::CommandLine::Parse(argc, argv);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
        return 2;
    }
    if (command.kind == pf::cli::CommandLine::Kind::Window) return RunWindow(name);
    return pf::cli::RunCommand(command, name, [&](pf::qt::QtBackend& backend) {
        return RunProgram(backend, name, pf::ShowCommand::Normal);
    });
}
