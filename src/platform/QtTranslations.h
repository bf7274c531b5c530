// Qt's own texts (the buttons of message boxes, the file dialogs) in Japanese, to match the rest
// of the program whatever the user's language.
#pragma once

#include <QTranslator>
#include <memory>

namespace rv {

// Loads Qt's Japanese translations from where Qt keeps them and installs them in the application;
// they stay installed while the result lives. Nothing when they are not installed on the system
// (Qt's own English texts are shown then).
std::unique_ptr<QTranslator> installQtJapanese();

}  // namespace rv
