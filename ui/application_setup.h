// What the program tells the toolkit before it opens a window: its name and
// version, how the desktop knows its windows, their style and font.
#pragma once

namespace polar {

// The desktop entry the windows belong to, for docks and task switchers (on
// Wayland their application id).
inline constexpr const char* kDesktopFileName = "org.glimra.Glimra";

// The class of the program's X11 windows (WM_CLASS), whichever name it was
// started under ("glimra", or "glimra-home" from the menu); the desktop
// entry's StartupWMClass names it.
inline constexpr const char* kWindowClass = "glimra";

// Sets the application's name (which gives its windows their class),
// version and desktop file name, the Fusion style (window_style.h) and the
// window's font. Call once the application exists, before any window.
void setUpApplication();

}  // namespace polar
