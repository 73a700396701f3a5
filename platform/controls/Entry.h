#pragma once
// The program's entry point, in the shape of a GUI entry point: the module instance, the
// previous instance (always null), the command line and the show command the process was
// started with. The layer's own main() calls it with the application object in place and
// returns its result as the exit code.
struct InstanceHandle;
using HINSTANCE = InstanceHandle*;
using LPSTR = char*;

int GuiMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
