/*
 * Runs the GUI application and shows exceptions that escape it, returning 0 even then.
 */
#include "Unit1.h"
#include "controls/Entry.h"

int GuiMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        // ShowException takes an Exception, so one stands in for the unknown type.
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(exception);
        }
    }
    return 0;
}
