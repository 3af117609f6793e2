#pragma once
namespace tk {
// Installs the program's translation of Qt's own texts (dialog buttons, the
// save and colour dialogs, context menus) into European Portuguese. The
// translation is compiled into the program.
void InstalarTraduções();
}  // namespace tk
