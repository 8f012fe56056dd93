#pragma once
// The application object of a GUI test program: a plain wxApp unless the program defines its own.

class wxApp;
wxApp* CreateTestApp();
