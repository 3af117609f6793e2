/*
 * Window switching: the window being left is unloaded and then hidden before the target is shown;
 * the name overloads look both up in the global registry first.
 */
#include "shell/Navegacao.h"

#include "toolkit/Form.h"

namespace shell {

void MudarDeJanela(tk::Form& w, tk::Form& t) {
    w.Unload();
    w.Hide();
    t.Show();
}

void MudarDeJanela(const QString& w, const QString& t) {
    auto& registo = tk::Registo::Global();
    MudarDeJanela(registo.Obter(w), registo.Obter(t));
}

void FecharJanela(const QString& w) {
    tk::Form& forma = tk::Registo::Global().Obter(w);
    forma.Unload();
    forma.Hide();
}

void MostrarJanela(const QString& t) { tk::Registo::Global().Obter(t).Show(); }

}  // namespace shell
