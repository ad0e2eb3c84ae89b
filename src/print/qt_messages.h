#pragma once
// Qt's messages for the programs that make a Qt application (the window and
// scenario-tool's drawing; print/ is the Qt library both link).

namespace printing {

// Qt warns "XDG_RUNTIME_DIR not set" when the session gives no runtime
// folder (a cron job, ssh, a container) and then makes its own private one,
// which serves: nothing for the user to act on, so it is not shown. Every
// other message passes on to the handler there was. Call before the Qt
// application is made.
void quietenRuntimeFolderNotice();

}  // namespace printing
