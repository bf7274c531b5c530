#include "app/OptionDialogCommand.h"

#include <memory>

#include "app/MainWindowTarget.h"
#include "app/frmMain.h"
#include "options/frmOption.h"

namespace rv {

frmOption* showOptionDialog(Module1& m, Platform& platform, frmMain& window) {
    frmOption* dialog = nullptr;
    // A hidden one has been unloaded and only waits to be deleted.
    for (frmOption* open : window.findChildren<frmOption*>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible()) dialog = open;
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
        return dialog;
    }
    dialog = new frmOption(m, platform, std::make_unique<MainWindowTarget>(m, window), &window);
    dialog->show();
    return dialog;
}

}  // namespace rv
