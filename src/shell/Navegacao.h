#pragma once
// Moving between windows and ending the program.

#include <QString>

namespace tk {
class Form;
}

namespace shell {

// Unloads w, which loads it again at once, hidden, with its set-up run, and
// shows t.
void MudarDeJanela(tk::Form& w, tk::Form& t);
void MudarDeJanela(const QString& w, const QString& t);
// Closes w: the first two steps of the switch.
void FecharJanela(const QString& w);
void MostrarJanela(const QString& t);

// Makes every window of the program reachable by its name.
void RegistarJanelas();

}  // namespace shell
