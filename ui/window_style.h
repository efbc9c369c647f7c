// The widget style of the program's windows. The main window places every
// control at a fixed pixel size; a desktop style with wider margins (as some
// dark themes bring) would cut the numbers in its narrow fields and hide the
// list's arrow. So the windows use the toolkit's Fusion style, whose margins
// the layout is made for, whatever style the desktop or QT_STYLE_OVERRIDE
// chooses, and keep the colours the desktop gave.
#pragma once

namespace polar {

// Switches the running application to the Fusion style, keeping the palette
// it had (a dark theme stays dark). Call once the application exists, before
// any window is made.
void useFixedLayoutStyle();

}  // namespace polar
